// The detail popup's texts: one builder per kind of row, written in the popup's line mark-up
// ("--" a rule, "|c|" a font code, "|c|a|" a code and an alignment), and the layout step that
// wraps a text and places the box above the row's command menu.
#include <string>
#include <vector>

#include "device/FormatUtil.h"
#include "device/GameMath.h"
#include "gfx/BitmapFont.h"
#include "panel/GamePanel.h"
#include "ui/ChatPopup.h"
#include "ui/CommandMenu.h"
#include "ui/GameCanvas.h"
#include "ui/TextPopup.h"
#include "ui/UiText.h"
#include "world/objects/EffectFrameSet.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/InfoRecord.h"
#include "world/objects/LabelLookup.h"
#include "world/objects/PanelTextEntry.h"
#include "world/objects/TextRecord.h"
#include "world/objects/chars/Char.h"
#include "world/objects/items/ItemInstance.h"
#include "world/objects/items/ItemOption.h"
#include "world/objects/items/ItemOptionTemplate.h"
#include "world/objects/items/ItemTemplate.h"

namespace {

// Turns one game record into the marked-up text of the detail popup and sets the panel fields that
// go with it, such as detailIconId, detailParts, detailChar and detailItem. A builder that gets a
// null record clears detailPopup and returns with those fields untouched. Otherwise it stores a
// fresh ChatPopup in detailPopup, appends its lines to one string and hands that string to
// layoutDetailPopup, which wraps it and works out the box. The command menu must have its position
// by then, because the box is stacked on menuY and may push the menu down. Later,
// setBeansReceivedLine can rewrite the last wrapped line in place.
constexpr int32_t kPopupWidth = 160;
constexpr int32_t kPopupTop = 10;   // the popup never rises above this
constexpr int32_t kLife = 10000000;
constexpr int32_t kTextDrop = 7, kTextLift = 10;
// Ids of the item options that are not printed as ordinary lines: the first goes into the title as
// a suffix, the other two become the popup's star counts.
constexpr int32_t kUpgradeOption = 72, kStarsOption = 102, kStarSlotsOption = 107;

std::string str(int64_t v) { return std::to_string(v); }

// Lines at each line feed, a blank last line dropped: the wrap without a font to measure with.
std::vector<std::string> splitAtLineFeeds(const std::string& text) {
    // Used when no font is loaded, so long lines stay unwrapped here. At most one trailing line is
    // dropped, and only if it is empty or made of spaces.
    std::vector<std::string> lines = GameMath::split(text, "\n", 0);
    if (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos) lines.pop_back();
    return lines;
}

// Gives an empty string for a race value outside 0 to 2, which describeItem reads as no
// restriction to show.
std::string raceLine(int32_t race) {
    switch (race) {
        case 0: return UiText::forEarthOnly;
        case 1: return UiText::forVelarianOnly;
        case 2: return UiText::forKharanOnly;
        default: return "";
    }
}

// The member's capsule and bean lines, shared by the member and the clan message.
std::string capsuleAndBeanLines(const LabelLookup& m) {
    // The block starts with a line feed and ends without one, so a caller appends it straight
    // after its last line and begins its own next line with a feed.
    return "\n|5|" + UiText::capsuleDonate + ": " + str(m.clanCapsules) + "\n|5|" + UiText::personalCapsule + ": " +
           str(m.personalCapsules) + "\n|4|" + UiText::giveBean + ": " + str(m.beansGiven) + UiText::time +
           "\n|4|" + UiText::receiveBean + ": " + str(m.beansReceived) + UiText::time;
}

std::string effectText(const IconTemplate& skill, const IconRecord& level) {
    // The template text carries a # where the level's percentage goes: "Deals #% damage" at 120
    // becomes "Deals 120% damage".
    return FormatUtil::replace(skill.damageInfo, "#", str(level.effectPercent));
}

std::string kiUse(const IconTemplate& skill, const IconRecord& level) {
    // Type 1 means the cost is a share and not a fixed amount, so a manaUse of 10 reads as 10% for
    // that type and as plain 10 for any other. No space is added here; one has to be part of the
    // label.
    return UiText::kiConsume + str(level.manaUse) + (skill.manaUseType == 1 ? "%" : "");
}

std::string costLine(const std::string& lead, const IconRecord& level) {
    // Shared by the learnt and the not learnt case of describeSkill, which differ only in the lead
    // text.
    return lead + GameMath::formatMoney(level.powerRequired) + " " + UiText::potential;
}

}  // namespace

// Fills in a popup that a builder has already stored in detailPopup. The height follows from the
// number of wrapped lines and the y position from the height, so the text must be complete when it
// gets here.
void GamePanel::layoutDetailPopup(const std::shared_ptr<ChatPopup>& popup, const std::string& text) {
    if (!popup) return;
    popup->width = kPopupWidth;
    popup->x = x + 3;
    const std::shared_ptr<BitmapFont> font = BitmapFont::regularRed;
    // The wrap width is 10 less than the box, 150 of 160, which leaves a margin for the text.
    popup->lines = font ? font->splitToWidth(text, popup->width - 10) : splitAtLineFeeds(text);
    popup->npc = nullptr;
    popup->life = kLife;
    popup->textOffsetY = kTextDrop;
    popup->textShiftY = kTextLift;
    // The 18 is added once for the whole box, on top of the lines: 5 lines make 5 times
    // kLineHeight plus 18.
    popup->height = ChatPopup::kLineHeight * static_cast<int32_t>(popup->lines.size()) + 18;
    const std::shared_ptr<CommandMenu> menu = GameCanvas::menu;
    // The bottom edge of the box sits on the top of the menu. Without a menu y comes out negative,
    // and the clamp below then puts the box at kPopupTop.
    popup->y = (menu ? menu->menuY : 0) - popup->height;
    if (popup->y < kPopupTop) {
        // The menu moves down by exactly the distance the box is pushed, so the two still touch.
        // With menuY 100 and a height of 130, y is -30: the menu goes to 140 and the box covers 10
        // to 140. This has to run before y is overwritten, as the shift is computed from it.
        if (menu) menu->menuY += kPopupTop - popup->y;
        popup->y = kPopupTop;
    }
}

void GamePanel::describeItem(const std::shared_ptr<ItemInstance>& item) {
    // An item without a template has no name, icon or description to show, so it is treated like
    // no item.
    if (!item || !item->template_) {
        detailPopup = nullptr;
        return;
    }
    auto popup = std::make_shared<ChatPopup>();
    // The popup is published first and filled afterwards through the shared pointer, so the star
    // counts set below land in the same object.
    detailPopup = popup;
    const ItemTemplate& t = *item->template_;
    const std::shared_ptr<Char> hero = Char::getMyChar();

    std::string text;
    if (t.race != hero->race) {
        const std::string race = raceLine(t.race);
        if (!race.empty()) text += "\n|7|1|" + race;
    }
    // The upgrade level has to be found before the name is written, hence a separate pass over the
    // options. A param of 5 gives the suffix " [+5]"; if the option occurs twice, the later one
    // wins.
    std::string suffix;
    if (item->options) {
        for (const std::shared_ptr<ItemOption>& o : *item->options) {
            if (o && o->optionTemplate && o->optionTemplate->id == kUpgradeOption) suffix = " [+" + str(o->param) + "]";
        }
    }
    text += "|0|1|" + t.name + suffix;

    if (item->options) {
        for (const std::shared_ptr<ItemOption>& o : *item->options) {
            if (!o || !o->optionTemplate) continue;
            // Named options work as flags: param 1 prints the name in code 1, param 0 prints it in
            // code 0, and any other value prints nothing. They never reach the switch on ids
            // below.
            if (o->isNamed()) {
                if (o->param == 1) text += "\n|1|1|" + o->getOptionName();
                else if (o->param == 0) text += "\n|0|1|" + o->getOptionName();
                continue;
            }
            const std::string line = o->getOptionText();
            if (line.empty()) continue;
            switch (o->optionTemplate->id) {
                // Already shown in the title, so it gets no line of its own.
                case kUpgradeOption: break;
                // Both star counts are stored as 8-bit values in the popup and produce no text;
                // values above 127 do not fit.
                case kStarsOption: popup->stars = static_cast<int8_t>(o->param); break;
                case kStarSlotsOption: popup->starSlots = static_cast<int8_t>(o->param); break;
                default: text += "\n|1|1|" + line; break;
            }
        }
    }

    // The requirement and the status are of the item the caller marked as described.
    const std::shared_ptr<ItemInstance> described = detailItem ? detailItem : item;
    // This may be a different object from item: name, options and description come from the
    // parameter, while the requirement and statusCode belong to detailItem when one is set.
    const int32_t required = described->template_ ? described->template_->powerRequired : 0;
    // A requirement of 0 or 1 counts as none.
    if (required > 1) {
        const std::string r = UiText::powerRequired + ": " + str(required);
        // Reaching the requirement exactly is enough. For 1500, a hero with 1200 gets two lines in
        // code 3, the requirement and the hero's own value; a hero with 1500 gets the requirement
        // alone in code 6.
        if (hero->exp < required) {
            text += "\n|3|1|" + r + "\n|3|1|" + UiText::power + ": " + str(hero->exp);
        } else {
            text += "\n|6|1|" + r;
        }
    } else {
        // An empty coded line takes the place of the requirement, so the rule after it keeps its
        // distance from the options.
        text += "\n|6|1|";
    }
    // Describing an item also changes it: the status is computed afresh and stored on the item
    // itself.
    described->statusCode = itemStatus(described.get());

    text += "\n--\n|6|" + t.description;
    if (item->info && !item->info->empty()) {
        // The second rule separates description and info, so it is left out when there is no
        // description above it.
        if (!t.description.empty()) text += "\n--";
        text += "\n|2|" + *item->info;
    }
    // Makes room at the bottom for the star slots. It must happen before the layout, because the
    // height is taken from the line count.
    if (popup->starSlots > 0) text += "\n\n";

    layoutDetailPopup(popup, text);
    // detailItem is left as it is, since the caller set it and it was read above.
    detailIconId = t.iconId;
    detailParts.reset();
    detailChar = nullptr;
}

void GamePanel::describeClan(const std::shared_ptr<InfoRecord>& clan) {
    if (!clan) {
        detailPopup = nullptr;
        return;
    }
    auto popup = std::make_shared<ChatPopup>();
    detailPopup = popup;
    std::string text = "|0|" + clan->name;
    const std::shared_ptr<BitmapFont> font = BitmapFont::regularGreen;
    // The slogan is wrapped here, ahead of the layout, so that every piece can be given its own
    // font code; the layout then wraps the result again to the popup's width.
    const std::vector<std::string> slogan =
        font ? font->splitToWidth(clan->slogan, contentWidth - 60) : splitAtLineFeeds(clan->slogan);
    for (const std::string& line : slogan) text += "\n|2|" + line;
    text += "\n--\n|7|" + UiText::clanLeader + ": " + clan->leaderName;
    text += "\n|1|" + UiText::powerPoints + ": " + clan->powerText;
    text += "\n|4|" + UiText::member + ": " + str(clan->memberCount) + "/" + str(clan->maxMembers);
    text += "\n|4|" + UiText::level2 + ": " + str(clan->level);
    text += "\n|4|" + UiText::clanBirthday + ": " + FormatUtil::formatTimeLeft(clan->birthday);
    layoutDetailPopup(popup, text);
    // Cleared so that an item described earlier does not stay attached to the clan's popup.
    detailItem = nullptr;
    // The emblem by its id as stored, as the clan list finds it; one not loaded yet, or loaded
    // without frames, shows no icon.
    const std::shared_ptr<EffectFrameSet> emblem = EffectFrameSet::getTemplate(clan->emblemId);
    // Only the first frame serves as the icon, and -1 stands for no icon. The checks run left to
    // right, so front() is never called on a missing or empty list.
    detailIconId = emblem && emblem->frames && !emblem->frames->empty() ? emblem->frames->front() : -1;
}

void GamePanel::describeClanMember(const std::shared_ptr<LabelLookup>& member) {
    if (!member) {
        detailPopup = nullptr;
        return;
    }
    auto popup = std::make_shared<ChatPopup>();
    detailPopup = popup;
    const LabelLookup& m = *member;
    // Code 2 is the default and remains for any role other than the three in the switch.
    int32_t code = 2;
    switch (m.role) {
        case LabelLookup::kLeader: code = 7; break;
        case LabelLookup::kCoLeader: code = 1; break;
        case LabelLookup::kMember: code = 0; break;
        default: break;
    }
    std::string text = "|0|1|" + m.name;
    text += "\n|" + str(code) + "|1|" + LabelLookup::getLabel(m.role);
    text += "\n|2|1|" + UiText::power2 + ": " + m.power + "\n--";
    text += capsuleAndBeanLines(m);
    text += "\n|6|" + UiText::joinDate + ": " + m.joinDate;
    layoutDetailPopup(popup, text);
    // The three parts are kept in the order head, body, leg, the same order as in the message and
    // ranking builders.
    detailParts = std::array<int32_t, 3>{m.headPart, m.bodyPart, m.legPart};
    detailItem = nullptr;
    detailChar = nullptr;
}

void GamePanel::describeClanMessage(const std::shared_ptr<PanelTextEntry>& message) {
    if (!message) {
        detailPopup = nullptr;
        return;
    }
    auto popup = std::make_shared<ChatPopup>();
    detailPopup = popup;
    const PanelTextEntry& e = *message;
    std::string text = "|0|" + e.playerName + "\n|1|" + LabelLookup::getLabel(e.senderRole);
    // The local pointer keeps the member list alive during the loop even if the panel's own
    // pointer is replaced.
    if (const auto members = clanMembers) {
        for (int32_t i = 0; i < members->size(); ++i) {
            const std::shared_ptr<LabelLookup> m = members->elementAt(i);
            // The sender is looked up by id among the loaded members and the first match ends the
            // search. For a sender who is not in the list, the capsule and bean lines are left
            // out.
            if (!m || m->memberId != e.playerId) continue;
            text += capsuleAndBeanLines(*m);
            detailParts = std::array<int32_t, 3>{m->headPart, m->bodyPart, m->legPart};
            break;
        }
    }
    text += "\n--";
    for (const std::string& line : e.lines) text += "\n" + line;
    // This has to stay the last line appended, because setBeansReceivedLine overwrites whatever
    // line comes last. With 2 of 5 beans given it ends in "2/5".
    if (e.type == PanelTextEntry::kBeanRequest)
        text += "\n|6|" + UiText::received + " " + str(e.received) + "/" + str(e.requested);
    layoutDetailPopup(popup, text);
    detailChar = nullptr;
}

// Updates the count without a new layout, so the box keeps its size and place. It does not check
// what the popup describes, so it is meant for the time a bean request is on show.
void GamePanel::setBeansReceivedLine(int32_t received, int32_t needed) {
    // A popup without lines has no last line to rewrite.
    const std::shared_ptr<ChatPopup> popup = detailPopup;
    if (!popup || popup->lines.empty()) return;
    popup->lines.back() = UiText::received + " " + str(received) + "/" + str(needed);
}

void GamePanel::describeMessageRow(const std::shared_ptr<TextPopup>& row) {
    if (!row) {
        detailPopup = nullptr;
        return;
    }
    auto popup = std::make_shared<ChatPopup>();
    detailPopup = popup;
    // The row text is "a|b|shown"; a text with fewer parts shows its last, as the list does.
    const std::vector<std::string> parts = GameMath::split(row->text, "|", 0);
    // For "7|3|Hello" this picks "Hello", and so it does for a plain "Hello"; parts after the
    // third are ignored. The reference points into parts, which must outlive its use below.
    const std::string& shown = parts.size() >= 3 ? parts[2] : parts.back();
    // A row without a speaker still gets its popup, with an empty name line and a null detailChar.
    const std::string name = row->speaker ? row->speaker->name : "";
    layoutDetailPopup(popup, "|0|1|" + name + "\n--\n|5|" + shown);
    detailChar = row->speaker;
    detailItem = nullptr;
}

void GamePanel::describeFriend(const std::shared_ptr<TextPopup>& row) {
    if (!row) {
        detailPopup = nullptr;
        return;
    }
    auto popup = std::make_shared<ChatPopup>();
    detailPopup = popup;
    const std::string name = row->speaker ? row->speaker->name : "";
    std::string text = "|0|1|" + name + "\n";
    text += row->isConnected ? "|4|1|" + UiText::onlineStatus : "|3|1|" + UiText::offline;
    // Here the whole row text is the power value; unlike a message row, it is not split at bars.
    text += "\n--\n|5|" + UiText::power2 + ": " + row->text;
    layoutDetailPopup(popup, text);
    detailChar = row->speaker;
    detailItem = nullptr;
}

void GamePanel::describeRankingRow(const std::shared_ptr<TextRecord>& entry) {
    if (!entry) {
        detailPopup = nullptr;
        return;
    }
    auto popup = std::make_shared<ChatPopup>();
    detailPopup = popup;
    const TextRecord& r = *entry;
    layoutDetailPopup(popup,
                      "|0|1|" + r.name + "\n|1|Top " + str(r.rank) + "\n|1|" + r.info + "\n|2|" + r.info2);
    // Ranking rows bring their own part ids, so the avatar needs no Char object and detailChar is
    // cleared below.
    detailParts = std::array<int32_t, 3>{r.headPart, r.bodyPart, r.legPart};
    detailItem = nullptr;
    detailChar = nullptr;
}

void GamePanel::describePotentialCost(int32_t stat) {
    auto popup = std::make_shared<ChatPopup>();
    detailPopup = popup;
    const std::shared_ptr<Char> hero = Char::getMyChar();
    // The cost is calculated in 64 bits: the operands are widened before the addition or
    // multiplication, so a large base value cannot overflow on the way. A baseHp of 200 costs
    // 1200, and a baseDamage of 50 with a factor of 100 costs 5000.
    int64_t points = 0;
    switch (selectedRow) {
        case 0: points = int64_t{hero->baseHp} + 1000; break;
        case 1: points = int64_t{hero->baseMp} + 1000; break;
        case 2: points = int64_t{hero->baseDamage} * hero->upgradeCostFactor; break;
        default: break;
    }
    std::string text = "|5|2|" + UiText::use + " " + str(points) + " " + UiText::potential;
    switch (stat) {
        case 0: text += "\n|5|2|" + UiText::toGain20Hp; break;
        case 1: text += "\n|5|2|" + UiText::toGain20Mp; break;
        case 2: text += "\n|5|2|" + UiText::toGain1Power; break;
        default: break;
    }
    layoutDetailPopup(popup, text);
    detailItem = nullptr;
    detailParts.reset();
    detailChar = nullptr;
    // -1 means no icon, as in describeClan.
    detailIconId = -1;
}

// A null learned means the skill is not learnt yet, and next is then its first level to buy.
// Either record may be null, but without the template there is nothing to describe.
void GamePanel::describeSkill(const std::shared_ptr<IconTemplate>& skill, const std::shared_ptr<IconRecord>& learned,
                              const std::shared_ptr<IconRecord>& next) {
    if (!skill) {
        detailPopup = nullptr;
        return;
    }
    auto popup = std::make_shared<ChatPopup>();
    detailPopup = popup;
    const IconTemplate& s = *skill;
    std::string text = "|0|" + s.name;
    for (const std::string& line : s.description) text += "\n|4|" + line;
    text += "\n--";
    if (learned) {
        const IconRecord& l = *learned;
        text += "\n|2|" + UiText::level3 + ": " + str(l.point);
        text += "\n|5|" + effectText(s, l);
        text += "\n|5|" + kiUse(s, l);
        text += "\n|5|" + UiText::speed + ": " + str(l.coolDown) + UiText::millisecond;
        text += "\n--";
        // The cap is tested before next, so at the highest level the popup says so even if a next
        // record was passed in.
        if (l.point == s.maxPoint) {
            text += "\n|0|" + UiText::maximumLevelReached;
        } else if (next) {
            // A next level past the skill's level list shows no next-level lines.
            text += "\n|1|" + costLine(UiText::nextLevelRequired, *next);
            text += "\n|4|" + effectText(s, *next);
        }
    } else {
        text += "\n|2|" + UiText::notLearnt;
        // Without a next record the popup stops at the not learnt line.
        if (next) {
            const IconRecord& n = *next;
            text += "\n|1|" + costLine(UiText::require, n);
            text += "\n|4|" + effectText(s, n);
            text += "\n|4|" + kiUse(s, n);
            text += "\n|4|" + UiText::speed + ": " + str(n.coolDown) + UiText::millisecond;
        }
    }
    layoutDetailPopup(popup, text);
    detailItem = nullptr;
    detailParts.reset();
    detailChar = nullptr;
    detailIconId = 0;
}
