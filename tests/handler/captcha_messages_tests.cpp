// -85: the captcha's picture and keys, the figure's dive and the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "handler/hero_fixture.h"
#include "ui/Command.h"
#include "world/objects/CaptchaPanel.h"

namespace {

using herotest::Bytes;
using herotest::Payload;

// Feeds hand-built -85 payloads to the handler and checks what they leave in the world screen and
// in the captcha panel. The first byte picks the action: 0 shows a picture, 1 starts the dive, 2
// ends the captcha. Much of the state involved is static, so SetUp and TearDown both reset it
// around the base fixture's own steps. The same command object sits in cmdFocus and in right,
// which lets the tests see it taken away and given back.
class CaptchaMessagesTest : public herotest::HeroHandlerTest {
protected:
    void SetUp() override {
        HeroHandlerTest::SetUp();
        GraphicsContext::zoomLevel = 1;   // the picture's size is read at scale 1
        CaptchaPanel::reset();
        WorldScreen::captchaPicture = nullptr;
        WorldScreen::captchaInput.clear();
        world->captchaLetters.clear();
        world->captchaHighlight.clear();
        own = std::make_shared<Command>();
        world->cmdFocus = own;
        world->right = own;
    }
    void TearDown() override {
        CaptchaPanel::reset();
        WorldScreen::captchaPicture = nullptr;
        HeroHandlerTest::TearDown();
    }
    // Lays out action 0: the action byte, a 16-bit picture length, the picture bytes, then the
    // keys as a string.
    static Bytes show(const std::vector<uint8_t>& png, const std::string& keys) {
        Payload p;
        p.byte(0).shortv(static_cast<int32_t>(png.size()));
        for (uint8_t b : png) p.byte(b);
        return p.utf(keys).bytes();
    }
    std::shared_ptr<Command> own;
};

TEST_F(CaptchaMessagesTest, ShowStoresThePictureAndKeysAndHidesTheRightKey) {
    for (const std::string keys : {"abc", ""}) {
        // The previous round cleared right and set heldMonster, so both are put back or the second
        // round would prove nothing.
        world->right = own;
        world->heldMonster = nullptr;
        dispatch(-85, show(engine::Texture::create(3, 2)->encodePng(), keys));
        ASSERT_TRUE(WorldScreen::captchaPicture) << keys;
        EXPECT_EQ(WorldScreen::captchaPicture->getWidth(), 3);
        // Five dashes in both rounds: the input mask does not follow the number of keys, while the
        // highlights do, with three zeros for "abc".
        EXPECT_EQ(WorldScreen::captchaInput, "-----");
        EXPECT_EQ(world->captchaLetters, keys);
        EXPECT_EQ(world->captchaHighlight, std::vector<int32_t>(keys.size(), 0));
        EXPECT_TRUE(world->heldMonster);
        EXPECT_EQ(world->right, nullptr);
    }
}

TEST_F(CaptchaMessagesTest, DiveEndAndOtherActions) {
    dispatch(-85, Payload().byte(1).bytes());
    EXPECT_TRUE(CaptchaPanel::diving);
    EXPECT_FALSE(CaptchaPanel::hideRequested);
    world->right = nullptr;
    dispatch(-85, Payload().byte(2).bytes());   // also without a picture shown before
    EXPECT_TRUE(CaptchaPanel::hideRequested);
    // right was null just before, so the command has to come back from where the fixture left it,
    // in cmdFocus.
    EXPECT_EQ(world->right, own);
    // Clears the flags set by actions 1 and 2; otherwise the check that 3 and -1 do nothing would
    // fail on old values.
    CaptchaPanel::reset();
    world->right = nullptr;
    dispatch(-85, Payload().byte(3).bytes());
    dispatch(-85, Payload().byte(-1).bytes());
    EXPECT_FALSE(CaptchaPanel::diving || CaptchaPanel::hideRequested);
    EXPECT_EQ(world->right, nullptr);
}

TEST_F(CaptchaMessagesTest, APictureCutShortChangesNothing) {
    const std::vector<uint8_t> png = engine::Texture::create(3, 2)->encodePng();
    Bytes cut = show(png, "ab");
    // Keeps the action byte, the two length bytes and half the picture, so the length field
    // promises more bytes than follow.
    cut.resize(3 + png.size() / 2);
    EXPECT_NO_THROW(dispatch(-85, cut));
    EXPECT_EQ(WorldScreen::captchaPicture, nullptr);
    EXPECT_EQ(world->heldMonster, nullptr);
    EXPECT_EQ(world->right, own);
    // An empty payload lacks even the action byte and must still not throw.
    EXPECT_NO_THROW(dispatch(-85, Bytes{}));
}

}  // namespace
