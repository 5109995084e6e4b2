/*
 * Builds framed text boxes and carries them from creation through paging, scrolling and closing.
 * createPage makes a box, registers it as Char::npcSpeech and puts it on the effect list; from
 * then on update places and ages it and paint draws it. A key or click in updateKey performs a
 * command, whose shared listener leads to act and from there to nextPage, closeNotice or openLink.
 * Speech lives in current with one waiting text behind it, a notice in notice with its
 * noticeScroll. Both set Char::isBusy on starting; nextPage after the last page, or closeNotice,
 * clears it.
 */
#include "ui/ChatPopup.h"

#include <algorithm>
#include <exception>

#include "device/GameMath.h"
#include "device/MainPlatform.h"
#include "device/SysUtil.h"
#include "device/TextUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/DrawConstants.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "panel/GamePanel.h"
#include "ui/BubbleManager.h"
#include "ui/ChatBubble.h"
#include "ui/Command.h"
#include "ui/CommandMenu.h"
#include "ui/GameApp.h"
#include "ui/GameCanvas.h"
#include "ui/GameScreen.h"
#include "ui/PopupBox.h"
#include "ui/ScrollList.h"
#include "ui/SoftKeyBar.h"
#include "ui/SoundManager.h"
#include "ui/TextPopup.h"
#include "ui/UiText.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/Npc.h"

// Nested so that it can reach the private act. It holds no popup, so a command stays usable after
// the page that made it is gone.
class ChatPopup::Actions : public ActionListener {
public:
    void perform(int32_t actionId, const std::any& param) override { ChatPopup::act(actionId, param); }
};

std::shared_ptr<ChatPopup> ChatPopup::notice;
std::shared_ptr<ChatPopup> ChatPopup::current;
// Whether a speech waits is decided by this optional alone; pendingNpc may be null for a queued
// speech without a speaker.
std::optional<std::string> ChatPopup::pendingText;
std::shared_ptr<Npc> ChatPopup::pendingNpc;
// Set by showNotice and cleared by closeNotice. While it is set, update hides the guide bubble and
// updateKey handles scrolling.
std::shared_ptr<ScrollList> ChatPopup::noticeScroll;
// Recomputed by createPage, so it describes the latest page and tells the closing code whether
// guide entries must be expired.
bool ChatPopup::guideTalking = false;
int32_t ChatPopup::nextGuard = 0;
int64_t ChatPopup::lastCountdownTime = 0;

namespace {

// The world screen's loading state: both flags of its summon start set.
bool worldLoading() {
    const std::shared_ptr<WorldScreen> w = WorldScreen::instance;
    return w && w->capCamera && w->summonAfterFlash;
}


// rfind with position 0 can match only at the very start, so the rest of the string is not
// searched. An empty line gives false.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool menuShowing() { return GameCanvas::menu && GameCanvas::menu->showing; }

bool panelShowing() { return GameCanvas::panel && GameCanvas::panel->isShown; }

bool isGuide(const std::shared_ptr<Npc>& npc) { return npc && npc->charId == ChatPopup::kGuideNpcId; }

// The world screen's guide bubble, which steps aside for the popups.
std::shared_ptr<BubbleManager> guideBubble() { return WorldScreen::infoBubbles; }

void showGuide(bool visible) {
    if (const std::shared_ptr<BubbleManager> guide = guideBubble()) guide->isVisible = visible;
}

// The shown entry expires soon, or (all) the permanent entries do.
void expireGuide(bool permanentOnly) {
    const std::shared_ptr<BubbleManager> guide = guideBubble();
    if (!guide || !guide->bubble) return;
    const std::shared_ptr<ChatBubble> bubble = guide->bubble;
    bubble->tickCount = 0;
    if (!permanentOnly) {
        if (bubble->current) bubble->current->life = 10;
        return;
    }
    for (const std::shared_ptr<TextPopup>& entry : bubble->queue) {
        if (entry && entry->life == ChatBubble::kPermanentLife) entry->life = 10;
    }
}

// Fonts of the colour codes in the white palette of paintLines.
std::shared_ptr<BitmapFont> whiteFontForCode(int32_t code) {
    // Any other code, including the -1 that drawLines starts with, falls to the regular white
    // font.
    switch (code) {
        case 0: return BitmapFont::boldWhite;
        case 1: return BitmapFont::boldGreen;
        case 2: return BitmapFont::boldRed;
        default: return BitmapFont::regularWhite;
    }
}

}  // namespace

std::shared_ptr<ActionListener> ChatPopup::actions() {
    // Created on the first call and then kept, so commands made at different times get the same
    // listener.
    static const std::shared_ptr<ActionListener> shared = std::make_shared<Actions>();
    return shared;
}

// --- building ------------------------------------------------------------------------------------

std::shared_ptr<ChatPopup> ChatPopup::createPage(const std::string& text, int32_t life,
                                                 const std::shared_ptr<Npc>& npc) {
    const int32_t canvasWidth = GameCanvas::width;
    // Restarts the guard for every page, so one quick series of presses cannot run through several
    // pages.
    nextGuard = kNextGuardTicks;
    auto popup = std::make_shared<ChatPopup>();
    const int32_t menuOffset = menuShowing() ? GameCanvas::menu->menuX : 0;
    // On a 320 wide canvas without a menu this gives min(290, 320) = 290; a menu at menuX 60
    // narrows it to 230. The two checks below may replace the result, the 128 canvas having the
    // last word.
    popup->width = std::min(canvasWidth - 30 - menuOffset, kMaxWidth);
    if (TextUtil::utf16Length(text) < 10) popup->width = 64;
    if (canvasWidth == 128) popup->width = 128;
    if (BitmapFont::regularRed) {
        // The lines wrap 10 narrower than the box: width 290 wraps at 280. Without the font the
        // text stays one unwrapped line.
        popup->lines = BitmapFont::regularRed->splitToWidth(text, popup->width - 10);
    } else {
        popup->lines = {text};
    }
    popup->npc = npc;
    popup->life = life;
    // Takes the place of the previous speaker's popup, which notices this in its own update and
    // leaves the effect lists.
    Char::npcSpeech = popup;
    const int32_t lineCount = static_cast<int32_t>(popup->lines.size());
    // textOffsetY is still 0 here, so three lines give 3 * 12 + 25 = 61. On a 240 high canvas the
    // box stops growing at 160.
    popup->height = std::min(lineCount * kLineHeight - popup->textOffsetY + 25, GameCanvas::height - 80);
    EffectObject::effects.addElement(popup);
    // Cleared first so that a page by another speaker ends the guide state left by an earlier one.
    guideTalking = false;
    if (isGuide(npc)) {
        guideTalking = true;
        // An empty permanent entry keeps the guide on screen without a bubble.
        if (const std::shared_ptr<BubbleManager> guide = guideBubble()) guide->showChat("", ChatBubble::TYPE_MARKER);
    }
    // The first countdown step is measured from the making of the page, not from an earlier
    // popup's last step.
    lastCountdownTime = SysUtil::currentTimeMillis();
    return popup;
}

std::shared_ptr<ChatPopup> ChatPopup::createPageWithIcon(const std::string& text, int32_t life,
                                                         const std::shared_ptr<Npc>& npc, int32_t icon) {
    std::shared_ptr<ChatPopup> popup = createPage(text, life, npc);
    popup->iconId = icon;
    // Added after createPage has capped the height, to make room for the icon that paint centres
    // 15 above the bottom edge.
    popup->height += 15;
    return popup;
}

void ChatPopup::showNpcSay(const std::string& text, int32_t life, const std::shared_ptr<Npc>& npc) {
    // Each piece between line breaks becomes a page; front() needs the split to return at least
    // one piece.
    const std::vector<std::string> split = GameMath::split(text, "\n", 0);
    Char::isBusy = true;
    std::shared_ptr<ChatPopup> popup = createPage(split.front(), life, npc);
    current = popup;
    popup->page = 0;
    popup->pages = split;
    // Chosen once for the whole speech, since nextPage hands this same command on to the later
    // pages.
    const std::string& caption = split.size() == 1 ? UiText::close : UiText::continue2;
    popup->nextCommand = std::make_shared<Command>(caption, actions(), kNextAction, std::any(),
                                                   GameCanvas::width / 2 - 35, GameCanvas::height - 35);
    SoundManager::getInstance()->playSound30();
}

void ChatPopup::queueNpcSay(const std::string& text, const std::shared_ptr<Npc>& npc) {
    // There is a single slot: a second call while a speech is showing replaces the text and
    // speaker already waiting. With nothing showing, the slot is emptied again and the speech
    // starts at once.
    pendingText = text;
    pendingNpc = npc;
    if (!current) {
        pendingText.reset();
        pendingNpc = nullptr;
        showNpcSay(text, kSpeechLife, npc);
    }
}

void ChatPopup::showNotice(const std::string& text, int32_t life, const std::shared_ptr<Npc>& npc) {
    const std::shared_ptr<BubbleManager> guide = guideBubble();
    if (!isGuide(npc) && guide && guide->isLeaving) showGuide(false);
    Char::isBusy = true;
    std::shared_ptr<ChatPopup> popup = createPage(text, life, npc);
    notice = popup;
    popup->pages = {text};
    popup->textShiftY = 5;
    // The position is worked out here, not left to the first update, because the scroll list below
    // is set up from x and y.
    popup->x = GameCanvas::width / 2 - popup->width / 2 - 1;
    popup->y = GameCanvas::height - popup->height - 20;
    popup->page = 0;
    auto scroll = std::make_shared<ScrollList>();
    scroll->setup(static_cast<int32_t>(popup->lines.size()), kLineHeight, popup->x, popup->y + 7, popup->width + 2,
                  popup->height - 25, true, 1);
    noticeScroll = scroll;
    SoundManager::getInstance()->playSound30();
}

// --- actions ---------------------------------------------------------------------------------------

void ChatPopup::perform(int32_t actionId, const std::any& param) { act(actionId, param); }

void ChatPopup::act(int32_t actionId, const std::any& param) {
    switch (actionId) {
        case kLinkAction:
            // A refused link keeps the popup and its buttons.
            if (!openLink(param)) break;
            GameCanvas::endDialog();
            // Desktops close the notice; phones leave it for when the player comes back.
            if (MainPlatform::isPC) closeNotice();
            break;
        case kNextAction:
            // A press during the first ten updates of a page is dropped, as update takes nextGuard
            // down by one each time.
            if (nextGuard <= 0) nextPage();
            break;
        case kCloseNoticeAction:
            closeNotice();
            break;
        default:
            break;
    }
}

bool ChatPopup::openLink(const std::any& param) {
    try {
        // Only http and https reach the browser (GameApp::platformRequest throws for others).
        GameApp::platformRequest(std::any_cast<std::string>(param));
    } catch (const std::exception&) {
        return false;
    }
    // Phones hand over to the browser; with nothing opened there is nothing to hand over to.
    if (!MainPlatform::isPC) GameApp::exitToSystem();
    return true;
}

void ChatPopup::nextPage() {
    // The local keeps the old page alive while current is switched to the new one, whose text,
    // life and speaker are copied from it.
    const std::shared_ptr<ChatPopup> speech = current;
    if (!speech) return;
    // With three pages, page 1 gives next 2 and another page is made; page 2 gives next 3, which
    // is past the end, and the speech finishes below.
    const size_t next = static_cast<size_t>(speech->page) + 1;
    if (speech->page >= 0 && next < speech->pages.size()) {
        std::shared_ptr<ChatPopup> popup = createPage(speech->pages[next], speech->life, speech->npc);
        popup->page = static_cast<int32_t>(next);
        popup->pages = speech->pages;
        popup->nextCommand = speech->nextCommand;
        current = popup;
        return;
    }
    Char::npcSpeech = nullptr;
    current = nullptr;
    showGuide(true);
    Char::isBusy = false;
    if (pendingText) {
        // Text and speaker are copied out before the slot is emptied, because showNpcSay takes
        // references and must not be handed the cleared slot.
        const std::string text = *pendingText;
        const std::shared_ptr<Npc> npc = pendingNpc;
        pendingText.reset();
        pendingNpc = nullptr;
        showNpcSay(text, kSpeechLife, npc);
    } else if (guideTalking) {
        expireGuide(true);
    }
}

void ChatPopup::closeNotice() {
    noticeScroll = nullptr;
    Char::npcSpeech = nullptr;
    notice = nullptr;
    showGuide(true);
    Char::isBusy = false;
    // guideTalking is still that of the last page made, so the guide's shown entry is shortened
    // only if the guide was the speaker.
    if (guideTalking) expireGuide(false);
}

// --- per tick ----------------------------------------------------------------------------------------

void ChatPopup::update() {
    if (const std::shared_ptr<ScrollList> scroll = noticeScroll) {
        showGuide(false);
        scroll->update();
    } else {
        showGuide(true);
    }

    const int32_t canvasHeight = GameCanvas::height;
    textShiftY = 0;
    // Centres the frame, which is width + 2 wide: on a 320 canvas a width of 290 gives x = 14 and
    // leaves 14 free on both sides.
    x = GameCanvas::width / 2 - width / 2 - 1;
    if (menuShowing()) {
        // With a menu open the box sits directly on its top edge. Otherwise it keeps 20 free at
        // the bottom when there are commands to show, or 5 when there are none.
        y = GameCanvas::menu->menuY - height;
    } else {
        const std::shared_ptr<WorldScreen> world = WorldScreen::instance;
        const bool worldHasCommands = world && (world->left || world->center || world->right);
        if (worldHasCommands || nextCommand || leftCommand) {
            y = canvasHeight - height - 20;
            textShiftY = 5;
        } else {
            y = canvasHeight - height - 5;
        }
    }

    // Only a positive life counts down, so a negative one never reaches the 0 that ends the popup.
    if (life > 0) --life;
    if (nextGuard > 0) --nextGuard;
    if (textOffsetY > 1) --textOffsetY;

    // A popup with a speaker also ends as soon as Char::npcSpeech points elsewhere, which is how
    // turning a page or closing takes the old box away. Without a speaker only life decides.
    const bool gone = npc ? (Char::npcSpeech.get() != this || life == 0) : life == 0;
    if (gone) leaveEffectLists();
}

void ChatPopup::leaveEffectLists() {
    for (Vector<std::shared_ptr<EffectObject>>* list : {&EffectObject::effects, &EffectObject::overlayEffects}) {
        // Runs backwards so that a removal does not shift entries still to be visited.
        for (int32_t i = list->size() - 1; i >= 0; --i) {
            if (list->elementAt(i).get() == this) list->removeElementAt(i);
        }
    }
}

void ChatPopup::updateKey() {
    auto& pressed = GameCanvas::keysPressed;
    const auto& held = GameCanvas::keysHeld;
    const bool pc = MainPlatform::isPC;
    const int32_t up = pc ? 21 : 2;
    const int32_t down = pc ? 22 : 8;
    const int32_t fire = pc ? 25 : 5;

    if (const std::shared_ptr<ScrollList> scroll = noticeScroll) {
        scroll->pointerEvent();
        // Each update with the key held moves the target one line, kept within 0 and maxScrollY:
        // from 5, going up gives max(0, -7) = 0.
        if (held[up]) scroll->scrollToY = std::max(0, scroll->scrollToY - kLineHeight);
        if (held[down]) {
            scroll->isDown = false;
            scroll->scrollToY = std::min(scroll->maxScrollY, scroll->scrollToY + kLineHeight);
        }
    }

    // Locals keep the commands alive while they act.
    const std::shared_ptr<GameScreen> screen = GameCanvas::currentScreen;
    if (pressed[fire] || GameScreen::isCommandReleased(screen ? screen->center : nullptr)) {
        // Cleared before the command acts, so that the left command's check further down does not
        // take the same press a second time.
        pressed[fire] = false;
        GameScreen::pressedSoftKey = -1;
        std::shared_ptr<Command> c = nextCommand ? nextCommand : leftCommand ? leftCommand : rightCommand;
        if (c) c->perform();
    }

    // The member is read afresh, because the command just performed may have closed the notice.
    // While the list reports isDown, the side commands wait.
    if (noticeScroll && noticeScroll->isDown) return;

    if (const std::shared_ptr<Command> c = leftCommand;
        c && (pressed[12] || pressed[fire] || GameScreen::isCommandReleased(c))) {
        pressed[12] = false;
        pressed[fire] = false;
        GameCanvas::pointerClick = false;
        GameCanvas::pointerUp = false;
        c->perform();
    }
    if (const std::shared_ptr<Command> c = rightCommand; c && (pressed[13] || GameScreen::isCommandReleased(c))) {
        pressed[13] = false;
        GameCanvas::pointerClick = false;
        GameCanvas::pointerUp = false;
        c->perform();
    }
}

// --- painting ---------------------------------------------------------------------------------------

bool ChatPopup::isOnScreen() const { return (x >= 1 && y > 0) || panelShowing(); }

void ChatPopup::paint(GraphicsContext& g) {
    if (worldLoading()) return;
    GameCanvas::resetClip(g);
    if (!isOnScreen()) return;
    PopupBox::paintFrame(g, x, y, width + 2, height, 0xFFFFFF, false);
    if (npc) SmallImageCache::drawIcon(g, npc->avatarIcon, x + 14, y, 0, DrawConstants::BOTTOM_LEFT);
    if (iconId != 0) {
        SmallImageCache::drawIcon(g, iconId, x + (width + 2) / 2, y + height - 15, 0,
                                  DrawConstants::VCENTER_HCENTER);
    }
    if (const std::shared_ptr<ScrollList> scroll = noticeScroll) {
        // The clip is set before the translation, so the window stays fixed while the text moves
        // under it. It ends 16 short of the box height.
        g.setClip(x, y, width + 2, height - 16);
        g.translate(0, -scroll->scrollY);
    }
    drawLines(g, y + textOffsetY + kLineHeight - textShiftY, false);
    drawStarRow(g);
    paintCommands(g);
}

// The empty slots, then the filled stars over the first of them, in one centred row 20 apart.
void ChatPopup::drawStarRow(GraphicsContext& g) {
    if (starSlots <= 0 && stars <= 0) return;
    const std::shared_ptr<Image> filled = GamePanel::imgStar;
    const int32_t starWidth = filled ? filled->getWidth() : 0;
    // Each slot moves the start left by 10, half the step. With x 10, width 100, a star 10 wide
    // and 5 slots, the centres run from 21 to 101 around the box middle 61.
    const int32_t firstX = x + (width + 2) / 2 + starWidth - 10 * starSlots;
    const int32_t rowY = y + height - 13;
    for (int32_t i = 0; i < starSlots; ++i)
        g.drawImage(GamePanel::imgStarEmpty, firstX + 20 * i, rowY, DrawConstants::VCENTER_HCENTER);
    for (int32_t i = 0; i < stars; ++i) g.drawImage(filled, firstX + 20 * i, rowY, DrawConstants::VCENTER_HCENTER);
}

void ChatPopup::paintLines(GraphicsContext& g, int32_t scrollY) {
    g.translate(0, -scrollY);
    if (isOnScreen()) drawLines(g, y + textOffsetY - textShiftY, true);
    g.translate(0, scrollY);
    // Clip coordinates count from the current translation, so negating it puts the clip back on
    // the whole canvas even when the caller has translated g.
    g.setClip(-g.getTranslateX(), -g.getTranslateY(), GameCanvas::width, GameCanvas::height);
}

void ChatPopup::paintCommands(GraphicsContext& g) {
    GameCanvas::resetClip(g);
    const std::shared_ptr<SoftKeyBar> bar = GameCanvas::softKeyBar;
    if (!bar) return;
    const std::shared_ptr<Command> sideLeft = leftCommand;
    // The right command is passed on only beside a left one.
    const std::shared_ptr<Command> sideRight = leftCommand ? rightCommand : nullptr;
    bar->paintCommands(g, sideLeft, nextCommand, sideRight);
}

void ChatPopup::drawLines(GraphicsContext& g, int32_t firstY, bool whitePalette) {
    // Kept outside the loop so that a colour code read from one marked line goes on to apply to
    // the unmarked lines after it.
    int32_t code = -1;
    const int32_t centreX = x + width / 2;
    const int32_t rightX = x + width - 5;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int32_t ty = firstY + kLineHeight * static_cast<int32_t>(i);
        if (startsWith(line, "--")) {
            g.setColor(whitePalette ? 0xFFFFFF : 0x000000);
            // paint and paintLines have already taken textShiftY off firstY; adding it back keeps
            // the rule at the same height whatever the shift. In the black palette, width - 18
            // leaves 10 free on both sides of the frame.
            g.fillRect(x + 10, ty + textShiftY - 6, width - (whitePalette ? 20 : 18), 1);
            continue;
        }
        if (startsWith(line, "|")) {
            const BitmapFont::LineMarkup markup = BitmapFont::readLineMarkup(line, code);
            // Mark-up without an alignment number is centred; a number other than the two known
            // ones skips the line, though its colour code stays in force.
            const int32_t align = markup.number.value_or(BitmapFont::CENTER);
            if (align != BitmapFont::RIGHT && align != BitmapFont::CENTER) continue;
            const std::shared_ptr<BitmapFont> font =
                whitePalette ? whiteFontForCode(code) : BitmapFont::fontForCode(code);
            if (font) font->drawString(g, markup.text, align == BitmapFont::RIGHT ? rightX : centreX, ty, align);
            continue;
        }
        const std::shared_ptr<BitmapFont> font = whitePalette ? whiteFontForCode(code) : BitmapFont::fontForCode(code);
        if (startsWith(line, "<")) {
            drawCountdownLine(g, line, font, ty);
            continue;
        }
        if (font) font->drawString(g, line, centreX, ty, BitmapFont::CENTER);
    }
}

void ChatPopup::drawCountdownLine(GraphicsContext& g, const std::string& line, const std::shared_ptr<BitmapFont>& font,
                                  int32_t ty) {
    const size_t close = line.find('>');
    // The missing bracket is tested first, so substr never works with npos. For "<3>go" close is
    // 2, the number is "3" and the text drawn is "3 go".
    const std::optional<int32_t> start =
        close == std::string::npos ? std::nullopt : TextUtil::parseInt(line.substr(1, close - 1));
    std::string shown = line;   // not a countdown after all: the line as it stands
    if (start) {
        // Zero means not started, so a countdown that has run down to 0 begins again from the
        // line's number at the next paint.
        if (countdown == 0) {
            // A start below 0 would count down for ever (and wrap): it counts as 0.
            countdown = std::max(0, *start);
        } else {
            const int64_t now = SysUtil::currentTimeMillis();
            // At most one is taken off per paint, even after a long gap. As the time is stored at
            // once, several countdown lines in one popup still lose only one per step between
            // them.
            if (now - lastCountdownTime >= kCountdownStepMs) {
                lastCountdownTime = now;
                --countdown;
            }
        }
        shown = std::to_string(countdown) + " " + line.substr(close + 1);
    }
    if (font) font->drawString(g, shown, x + width / 2, ty, BitmapFont::CENTER);
}
