#pragma once
// A request sender over recording sessions, a fresh own hero and a small tile map:
// 4 x 4 cells of 24 pixels, row 2 (y 48 to 71) solid, the rest air.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "handler/GameMessageHandler.h"
#include "requests_fixture.h"
#include "support/WireBytes.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

namespace requeststest {

using Send = std::function<void(RequestSender&)>;

// One request: what is called, the command expected and its payload (none: nothing is sent).
struct RequestRow {
    std::string name;
    Send send;
    int command;
    std::optional<tsupport::Bytes> payload;
};

class HeroRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        sender_.useSessions(main_, aux_);
        TileMap::tileSize = 24;
        TileMap::tilesWide = 4;
        TileMap::tilesHigh = 4;
        TileMap::tileTypes.assign(16, TileMap::T_EMPTY);
        for (int column = 0; column < 4; ++column) TileMap::tileTypes[2 * 4 + column] = TileMap::T_TOP;
        freshHero();
    }
    void TearDown() override {
        Char::myChar = nullptr;
        WorldScreen::instance = nullptr;
    }

    // The hero and the flags that hold moves back as a new process has them.
    Char& freshHero() {
        Char::myChar = nullptr;
        Char::exitRequested = false;
        Char::inputLocked = false;
        GameMessageHandler::holdMessages = false;
        return *Char::getMyChar();
    }
    void clear() {
        main_->sent.clear();
        aux_->sent.clear();
    }
    // Runs each row on a cleared pair of sessions: the payload on the main session, or nothing.
    void expectRows(const RequestRow* begin, const RequestRow* end) {
        for (const RequestRow* row = begin; row != end; ++row) {
            SCOPED_TRACE(row->name);
            clear();
            row->send(sender_);
            EXPECT_TRUE(aux_->sent.empty());
            if (!row->payload) {
                EXPECT_TRUE(main_->sent.empty());
                continue;
            }
            ASSERT_EQ(main_->sent.size(), 1u);
            EXPECT_EQ(main_->sent[0]->command, row->command);
            EXPECT_EQ(main_->sent[0]->getData(), *row->payload);
        }
    }

    std::shared_ptr<RecordingSession> main_ = std::make_shared<RecordingSession>();
    std::shared_ptr<RecordingSession> aux_ = std::make_shared<RecordingSession>();
    RequestSender sender_;
};

}  // namespace requeststest
