/*
 * Keeps a queue of text entries and draws the current one. showChat builds an entry with its
 * lifetime and queues it, layout turns current into wrapped lines and box sizes, and paint only
 * reads those results, so layout must follow each change of current. Entries expire either through
 * update here or through BubbleManager::expireCurrent; both advance the same tickCount and queue,
 * so one bubble should be driven by one of them.
 */
#include "ui/ChatBubble.h"

#include <algorithm>

#include "device/SysUtil.h"
#include "device/TextUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GraphicsContext.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/ChatInput.h"
#include "ui/Command.h"
#include "ui/GameCanvas.h"
#include "ui/MarqueeText.h"
#include "ui/PopupBox.h"
#include "ui/TextPopup.h"
#include "ui/TranslationGuard.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/chars/Char.h"

std::shared_ptr<Image> ChatBubble::tailImage;
bool ChatBubble::tailLoaded = false;

const std::shared_ptr<Image>& ChatBubble::getTailImage() {
    // The flag records the attempt, not the success, so a missing image is not looked up again on
    // every frame.
    if (!tailLoaded) {
        tailLoaded = true;
        tailImage = GameCanvas::loadImage("/mainImage/myTexture2dgocnhon.png");
    }
    return tailImage;
}

ChatBubble::ChatBubble() = default;

bool ChatBubble::isTimed(const TextPopup& entry) { return entry.totalSteps > 0; }

// Long lines get two and a half steps, or 250 ms, per UTF-16 unit. 100 units give 1000 / 4 = 250
// steps, or 25 seconds; 59 units or fewer get the 150-step minimum.
int32_t ChatBubble::stepsFor(const std::string& text) {
    const int32_t tenths = TextUtil::utf16Length(text) * 10;
    return tenths < 599 ? kMinChatSteps : tenths / 4;
}

int32_t ChatBubble::lifeFor(int32_t type, const std::string& text) {
    switch (type) {
        case TYPE_TEXT: return std::max(kMinLife, TextUtil::utf16Length(text));
        case TYPE_MARKER: return kPermanentLife;
        case TYPE_CHAT: return kChatLineLife;
        default: return kMinLife;
    }
}

void ChatBubble::showChat(const std::string& text, int32_t newType, const std::shared_ptr<Char>& speaker,
                          bool isPrivate) {
    type = newType;
    if (queue.size() > kQueueLimit) queue.removeElementAt(0);
    if (queue.size() > 0 && text == queue.lastElement()->text) return;

    auto entry = std::make_shared<TextPopup>(text, BitmapFont::regularGreen2, lifeFor(newType, text));
    if (newType == TYPE_CHAT) {
        // Equal values make the time bar start full. A nonzero totalSteps is also what isTimed
        // looks for, so this assignment moves the entry from the tick clock to the step clock.
        entry->steps = entry->totalSteps = stepsFor(text);
        entry->lastStepTime = SysUtil::currentTimeMillis();
    }

    const std::shared_ptr<BubbleManager> chatManager = WorldScreen::chatBubbles;
    const std::shared_ptr<GamePanel> panel = GameCanvas::panel;
    // With world chat switched off, a speaker's line still goes to the panel's log but not into
    // the queue, and no reply command is made for it.
    const bool shown = !speaker || !panel || panel->showWorldChat;
    if (speaker) {
        entry->speaker = speaker;
        entry->isPrivate = isPrivate;
        if (panel) panel->addLogLineAt(entry);
        if (shown) {
            queue.addElement(entry);
            if (chatManager) {
                // weak_from_this().lock() gives null when no shared pointer owns this bubble,
                // where shared_from_this() would throw.
                chatManager->replyCommand =
                    std::make_shared<Command>(UiText::chat, weak_from_this().lock(), kReplyAction, std::any(entry));
            }
        }
    } else {
        queue.addElement(entry);
    }

    // Only an entry that finds the queue empty is shown at once; others wait until expiry makes
    // them current.
    if (queue.size() == 1) {
        current = queue.elementAt(0);
        layout();
    }
    const int32_t w = GameCanvas::width;
    // The same width test as in BubbleManager::update, so the command appears only with the
    // wide-screen placement. With boxW 132 the screen must be wider than 337; at 400 the command's
    // x is 218.
    if (speaker && shown && chatManager && chatManager->replyCommand && boxW + 155 < w - 50) {
        chatManager->replyCommand->x = w - boxW - 50;
        chatManager->replyCommand->y = 35;
    }
}

void ChatBubble::layout() {
    wrapWidth = GameCanvas::width == 128 ? 128 : 100;
    lines.clear();
    int32_t n = 0;
    const std::shared_ptr<TextPopup> entry = current;
    const bool withSpeaker = entry && entry->speaker;
    if (entry) {
        if (withSpeaker) {
            // A chat line stays whole in lines, because zoom level 1 shows it as one marquee row.
            // n counts the rows only to size the box at higher zoom levels.
            lines.push_back(entry->text);
            n = 1;
            if (GraphicsContext::zoomLevel != 1 && BitmapFont::regularWhite) {
                n = static_cast<int32_t>(BitmapFont::regularWhite->splitToWidth(entry->text, 120).size());
            }
        } else if (BitmapFont::regular) {
            lines = BitmapFont::regular->splitToWidth(entry->text, wrapWidth - 10);
            n = static_cast<int32_t>(lines.size());
        }
    }
    // Server texts carry the line codes; a line the reader cannot take apart shows as it came.
    painted_.clear();
    chatWrapped_.clear();
    int32_t code = -1;
    // code lives outside the loop, so each line is read with the value left by the one before.
    for (const std::string& line : lines) {
        std::string text = BitmapFont::readLineMarkup(line, code).text;
        painted_.push_back({std::move(text), code});
    }
    if (withSpeaker && !painted_.empty() && BitmapFont::regularWhite) {
        chatWrapped_ = BitmapFont::regularWhite->splitToWidth(painted_.front().text, 120);
    }
    // The box grows upwards from a fixed bottom edge, 10 pixels above the origin for plain texts
    // and 5 for chat lines. Three plain lines at wrap 100 give boxY -59 and boxH 49.
    textTop = 7;
    boxX = -(wrapWidth / 2) - 1;
    boxY = -kLineHeight * n - 23;
    boxW = withSpeaker ? wrapWidth + 32 : wrapWidth + 2;
    boxH = withSpeaker ? kLineHeight * n + 18 : kLineHeight * n + 13;
}

void ChatBubble::update() {
    const std::shared_ptr<TextPopup> entry = current;
    if (queue.size() == 0 || !entry || isTimed(*entry)) return;
    ++tickCount;
    // At or past the life: the chat popup may shorten a life under a running count.
    if (tickCount < entry->life) return;
    tickCount = 0;
    queue.removeElementAt(0);
    // After the last entry current keeps pointing at it, but paint checks the queue first and
    // draws nothing.
    if (queue.size() > 0) {
        current = queue.firstElement();
        layout();
    }
}

void ChatBubble::paint(GraphicsContext& g, int32_t x, int32_t y, int32_t direction) {
    if (queue.size() == 0) return;
    const TranslationGuard restore(g);
    g.translate(x, y);
    const std::shared_ptr<TextPopup> entry = current;
    if (lines.empty() || type == TYPE_MARKER || !entry) return;

    // Above zoom level 1 the dark box is 10 pixels taller, half of that on each side, and the time
    // bar moves down to match.
    const int32_t a = GraphicsContext::zoomLevel == 1 ? 0 : 10;
    if (entry->speaker) {
        SysUtil::fillArcBox(g, boxX - 23, boxY - a / 2, boxW + 15, a + boxH);
    } else {
        PopupBox::paintFrame(g, boxX, boxY, boxW, boxH, 0xFFFFFF, false);
        g.drawRegion(getTailImage(), 0, 0, 9, 8,
                     direction != 1 ? GraphicsContext::TRANSFORM_MIRROR : GraphicsContext::TRANSFORM_NONE,
                     direction == 1 ? -18 : 17, -11, GraphicsContext::TOP | GraphicsContext::HCENTER);
    }

    const int32_t n = static_cast<int32_t>(painted_.size());
    for (int32_t i = 0; i < n; ++i) {
        const PaintedLine& line = painted_[static_cast<size_t>(i)];
        if (entry->speaker) {
            paintChatLine(g, line.text, a);
        } else if (const std::shared_ptr<BitmapFont> font = BitmapFont::fontForCode(line.code)) {
            // Rows are placed upwards from the origin: with three lines they sit at -53, -41 and
            // -29.
            font->drawString(g, line.text, 0, kLineHeight * (i - n) - 17, BitmapFont::CENTER);
        }
    }
}

void ChatBubble::paintChatLine(GraphicsContext& g, const std::string& text, int32_t a) {
    const std::shared_ptr<TextPopup> entry = current;
    const int32_t barX = boxX - 23;
    const int32_t barY = boxY + boxH + a / 2;
    const int32_t barW = SysUtil::distributor == 1 ? boxW + 28 : boxW + 25;
    g.setColor(0x442211);
    g.fillRect(barX, barY, barW, 2);
    if (entry->totalSteps > 0) {
        // The product is formed in 64 bits so it cannot overflow before the division. A bar of 160
        // with 75 of 150 steps left is 80 pixels wide.
        const int64_t left = static_cast<int64_t>(barW) * entry->steps / entry->totalSteps;
        if (left > 0) {
            g.setColor(0x00AAEE);
            g.fillRect(barX, barY, static_cast<int32_t>(left), 2);
        }
    }
    // Once the time is up, only the box and the empty bar are drawn, without face, name or text.
    if (entry->steps == 0) return;

    const std::shared_ptr<Char> speaker = entry->speaker;
    speaker->paintHeadAt(g, boxX + 10, boxY + boxH / 2, false);
    const bool zoomOne = GraphicsContext::zoomLevel == 1;
    if (const std::shared_ptr<BitmapFont> nameFont = entry->isPrivate ? BitmapFont::regularYellow : BitmapFont::boldGreen) {
        nameFont->drawString(g, speaker->name, boxX + 12, zoomOne ? boxY + 3 : boxY - 3, BitmapFont::LEFT);
    }
    const std::shared_ptr<BitmapFont> textFont = BitmapFont::regularWhite;
    if (zoomOne) {
        if (textFont)
            MarqueeText::paint(g, text, boxX + 14, boxY + boxH / 2 + 2, boxW - 16, textFont->getHeight(), textFont);
    } else if (textFont) {
        for (size_t k = 0; k < chatWrapped_.size(); ++k) {
            textFont->drawString(g, chatWrapped_[k], boxX + 12, boxY + 9 + kLineHeight * static_cast<int32_t>(k),
                                 BitmapFont::LEFT);
        }
    }
    // Lifts any clip left by the marquee, which would otherwise cut off later drawing.
    GameCanvas::resetClip(g);
}

void ChatBubble::perform(int32_t actionId, const std::any& /*param*/) {
    // The world screen, the singleton's listener, sends the answer to the last speaker.
    if (actionId == kReplyAction) ChatInput::getInstance()->open(UiText::chatPlayer);
}
