#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/UserNotice.h"

namespace {

// A notice may carry a server's text: what would steer a terminal never reaches it.
TEST(UserNotice, EachKeyOnceAndNoControlCharacters) {
    std::ostringstream out;
    engine::notice::reset();
    engine::notice::setStream(&out);
    engine::notice::tellOnce("a", "record x\x1b[2Jy\r\n saved");
    engine::notice::tellOnce("a", "again");
    engine::notice::tellOnce("b", "b\x7f\xc2\x9b" "c \xc3\xa2 h\xe1\xbb\x8f");   // DEL, C1 CSI, then Vietnamese letters
    engine::notice::setStream(nullptr);
    engine::notice::reset();
    EXPECT_EQ(out.str(), "tessera: record x?[2Jy?? saved\ntessera: b??c \xc3\xa2 h\xe1\xbb\x8f\n");
}

}  // namespace
