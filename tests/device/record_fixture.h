#pragma once
// Records in a temporary data folder, keys in a temporary config folder, the error log in a
// temporary file, and the test itself on the thread named "Main".
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "device/RecordStore.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Threads.h"
#include "support/Harness.h"

class RecordFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setCurrentThreadName("Main");
        engine::files::setDataFolder(dataDir());
        engine::files::setConfigFolder(configDir());
        engine::log::setTarget(logs.file("error.log"));
        engine::log::setEnabled(true);
    }

    void TearDown() override {
        RecordStore::setPollWait(nullptr);
        engine::log::setTarget("");
        engine::files::setDataFolder("");
        engine::files::setConfigFolder("");
    }

    std::string dataDir() const { return root.file("data"); }
    std::string configDir() const { return root.file("config"); }
    std::string keyFile() const { return configDir() + "/records.key"; }
    std::string recordsDir() const { return dataDir() + "/records"; }
    // The files of the records folder but its marker.
    std::vector<std::string> recordFiles() const {
        std::vector<std::string> files;
        for (const std::string& f : engine::files::listFiles(recordsDir()))
            if (f != RecordStore::kMarkerName) files.push_back(f);
        return files;
    }

    std::vector<uint8_t> fileBytes(const std::string& record) const {
        auto bytes = engine::files::readFile(RecordStore::pathOf(record));
        return bytes ? *bytes : std::vector<uint8_t>{};
    }

    std::string logText() const {
        std::ifstream in(logs.file("error.log"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    tsupport::TempDir root{"tessera-records"};   // holds data/ and config/
    tsupport::TempDir logs{"tessera-records-log"};
};
