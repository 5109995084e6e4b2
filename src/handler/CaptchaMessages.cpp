// -85: the captcha's picture, the figure's dive and its end.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/ByteReader.h"
#include "gfx/Image.h"
#include "handler/CountedRead.h"
#include "handler/MessageHandlerTable.h"
#include "net/NetMessage.h"
#include "world/WorldScreen.h"
#include "world/objects/CaptchaPanel.h"
#include "world/objects/monsters/Monster.h"

namespace {

void show(ByteReader& r) {
    // A picture cut short is a failed message, not a half image.
    const int32_t length = counted::checkedCount(r, r.readUnsignedShort(), 1, "captcha picture byte");
    // The length has passed its check here, so the buffer is no larger than what the message still
    // holds.
    std::vector<int8_t> png(static_cast<size_t>(length));
    r.read(png, 0, length);
    WorldScreen::captchaPicture = Image::createImage(png, 0, length);
    const std::shared_ptr<WorldScreen> w = WorldScreen::getInstance();
    WorldScreen::captchaInput = "-----";
    w->captchaLetters = r.readUTF();
    // One zero for each byte of the letters, so this must follow the line that reads them: five
    // one-byte letters give five zeros.
    w->captchaHighlight.assign(w->captchaLetters.size(), 0);
    w->heldMonster = std::make_shared<Monster>();
    // The world's right key is taken away while the captcha is up; case 2 puts it back.
    w->right = nullptr;
}

void captcha(NetMessage& message) {
    ByteReader& r = message.reader();
    switch (r.readByte()) {
        case 0:
            show(r);
            break;
        case 1:
            CaptchaPanel::diving = true;
            break;
        case 2: {
            // Only a request is set here; this function does not hide the panel itself.
            CaptchaPanel::hideRequested = true;
            const std::shared_ptr<WorldScreen> w = WorldScreen::getInstance();
            w->right = w->cmdFocus;   // the world's own right key
            break;
        }
        default:
            break;
    }
}

// One command number serves all three steps; the first payload byte tells them apart.
const MessageHandlerTable::Rows rows{{-85, &captcha}};

}  // namespace
