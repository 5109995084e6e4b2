#pragma once
// The image names and versions the server announces (message -111) against the list stored
// last time in record "ImageSource": the new and changed names are asked for. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "device/Vector.h"

class ImageSource {
public:
    ImageSource(std::string name, int8_t version);

    int8_t version = 0;
    std::string name;

    static Vector<std::shared_ptr<ImageSource>> serverList;   // the last announcement
    static Vector<std::shared_ptr<ImageSource>> storedList;   // read back from the record

    // Names compare exactly (byte for byte).
    static bool isStored(const std::string& name);
    // The version of the first entry of that name, or -1.
    static int8_t serverVersion(const std::string& name);
    static int8_t storedVersion(const std::string& name);
    // Sends the server's new names, then the stored names whose version differs (also those
    // the server no longer lists); an empty request without a stored record.
    static void requestChanged();
    // Stores the server list as record "ImageSource"; nothing is stored when writing fails.
    static void save();

private:
    static int8_t versionIn(const Vector<std::shared_ptr<ImageSource>>& list, const std::string& name);
};
