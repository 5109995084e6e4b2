// Skill use and attack of a character: the checks and costs of the own hero, the animation
// variant, the cast states, the per-tick animation step, thrown effects and hit cursors.
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "gfx/EffectParams.h"
#include "panel/EffectObjectB.h"
#include "sound/AudioPlayer.h"
#include "ui/FlyingEffect.h"
#include "ui/GameCanvas.h"
#include "world/RequestSender.h"
#include "world/TileMap.h"
#include "world/WorldScreen.h"
#include "world/objects/IconRecord.h"
#include "world/objects/IconTemplate.h"
#include "world/objects/WorldRecordA.h"
#include "world/objects/chars/Char.h"
#include "world/objects/chars/DirectedEffect.h"
#include "world/objects/effects/EffectCursor.h"
#include "world/objects/effects/EffectDef.h"
#include "world/objects/effects/EffectTable.h"
#include "world/objects/effects/EffectTemplate.h"
#include "world/objects/effects/IntRecord13.h"
#include "world/objects/monsters/BigMonster.h"
#include "world/objects/monsters/EffectMonster.h"
#include "world/objects/monsters/Monster.h"
#include "world/objects/monsters/MonsterVariantB.h"
#include "world/objects/monsters/MonsterVariantC.h"

// Takes a skill from its use to the hit. useSkill checks and charges the own hero, informs the
// server and passes the animation to setSkillAnimation. updateSkillAnimation then acts on the
// frame that skillFrame points at: it starts cast effects, launches thrown ones and calls doAttack
// on the last frame. doAttack fills targetCursors, and updateHitCursors lands each hit once. For
// the own hero the target is the current focus; other characters use attackedMonsters and
// attackedChars.
bool Char::skill6Flag = false;

namespace {

bool ground(int32_t px, int32_t py) { return TileMap::tileTypeAt(px, py, TileMap::T_TOP); }

template <typename T>
std::shared_ptr<T> entryAt(const std::vector<std::shared_ptr<T>>& table, int64_t index) {
    // The range test runs on 64 bits, so ids shifted by a base are compared before any narrowing.
    if (index < 0 || index >= static_cast<int64_t>(table.size())) return nullptr;
    return table[static_cast<size_t>(index)];
}

// Ids come from server data: outside the table there is no animation.
std::shared_ptr<WorldRecordA> skillPaintAt(int64_t id) { return entryAt(WorldScreen::skillPaints, id); }
// Effect ids count from 1: id 1 reads entry 0, and id 0 becomes -1, which yields no effect.
std::shared_ptr<EffectDef> effectDefAt(int64_t id) { return entryAt(WorldScreen::effectDefs, id - 1); }

void sound(int32_t id, float volume) { AudioPlayer::playSound(id, volume); }

void request(int32_t step) { RequestSender::getInstance()->requestCommandNeg45(step); }

void resetAttackRepeat() { WorldScreen::getInstance()->attackRepeat = 0; }

bool deadStatus(int32_t status) { return status == Char::STATUS_DYING || status == Char::STATUS_DEAD; }

// The end of the interval is already free: used at 1000 with a cooldown of 500, a skill is refused
// at 1499 and allowed at 1500.
bool inCoolDown(const IconRecord& r, int64_t now) { return now - r.lastUseTime < static_cast<int64_t>(r.coolDown); }

// Without a skill or template the answer is -1, which matches none of the ids compared in this
// file, so callers need no null test.
int32_t templateIdOf(const std::shared_ptr<IconRecord>& skill) {
    return skill && skill->template_ ? skill->template_->id : -1;
}
int32_t templateTypeOf(const std::shared_ptr<IconRecord>& skill) {
    return skill && skill->template_ ? skill->template_->type : -1;
}

// How far above its foot point a monster takes its hit marker.
int32_t markerRaise(const Monster& m) {
    // The first matching type wins, so a class derived from another one listed here must be tested
    // before its base.
    if (dynamic_cast<const EffectMonster*>(&m)) return 60;
    if (dynamic_cast<const MonsterVariantC*>(&m)) return 50;
    if (dynamic_cast<const BigMonster*>(&m)) return 40;
    return m.h / 2;
}

void addMarker(int32_t x, int32_t y, int32_t dir) { WorldScreen::addMarker(x, y, dir); }

}  // namespace

void Char::useSkill(const std::shared_ptr<WorldRecordA>& animIn, int32_t inAir) {
    // Lets doAttack send again; it sends at most one attack until the next call of useSkill.
    attackSent = false;
    if (actionsLocked) return;
    const int32_t templateId = templateIdOf(mySkill);
    if (isMe) {
        // Refused at a tenth of the maximum health or less: with maxHp 1000, hp 100 is too low and
        // 101 is enough.
        if (templateId == 9 && maxHp / 10 >= hp) return;
        const bool noTarget = (!mobFocus && !charFocus) || (mobFocus && mobFocus->status < 2) ||
                              (charFocus && deadStatus(charFocus->status));
        // A missing or finished target resets the state but does not end the call; a skill that
        // needs no target still goes on.
        if (noTarget) clearState();
        if (templateId == 23) {
            // a monster's hold shows as its holdEffectId
            if ((charFocus && charFocus->heldBySkill != 0) || (mobFocus && mobFocus->holdEffectId != 0) ||
                heldBySkill != 0) {
                return;
            }
        }
        if (skillState41 || skillState40) return;
    }
    // The own hero waits until the previous thrown effect is gone before using another skill.
    if (isMe && flyingEffect) return;
    if (TileMap::isCurrentMapInList()) return;
    if (isMe) {
        const int64_t now = SysUtil::currentTimeMillis();
        // Tested before the cooldown and mana lines, so a type 2 skill without a character in
        // focus costs nothing.
        if (templateTypeOf(mySkill) == 2 && !charFocus) return;
        if (mySkill) {
            if (inCoolDown(*mySkill, now)) {
                mySkill->blocked = true;
                return;
            }
            // The cooldown starts and mana is paid before the animation is looked at, so a skill
            // with no animation, or one that returns in the switch below, is charged as well.
            mySkill->lastUseTime = now;
            const int32_t manaUseType = mySkill->template_ ? mySkill->template_->manaUseType : 0;
            int64_t left = mp;
            if (manaUseType == 2) {
                // This type ignores manaUse and leaves exactly 1 mana.
                left = 1;
            } else if (manaUseType == 1) {
                // A percentage of the maximum: manaUse 10 with maxMp 2500 costs 250. The 64-bit
                // product cannot overflow before the division.
                left -= static_cast<int64_t>(mySkill->manaUse) * maxMp / 100;
            } else {
                left -= mySkill->manaUse;
            }
            --skillCounter;
            const std::shared_ptr<WorldScreen> world = WorldScreen::getInstance();
            world->mpFlash = true;
            world->mpFlashTicks = 0;
            // Too little mana does not refuse the skill here: 30 mana and a cost of 50 end at 0.
            mp = static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
        }
        switch (templateId) {
            case 7:
                sound(22, 0.5f);
                break;
            case 6:
                request(0);
                skill6Flag = true;
                sound(21, 0.5f);
                break;
            case 8:
                // Template 8 is a toggle: request 3 ends the recovery, request 1 begins it and
                // starts both timers from the same moment.
                if (recovering) {
                    request(3);
                    recovering = false;
                } else {
                    request(1);
                    recovering = true;
                    stateStartMs = stateCheckMs = now;
                }
                break;
            case 13:
                if (transform != 0) {
                    resetAttackRepeat();
                } else if (!skipPaint) {
                    sound(23, 0.2f);
                    request(6);
                    meditating = true;
                    stateTicks = 0;
                }
                // Returns on each path, so this skill never reaches the animation code below.
                // Templates 21 and 19 likewise end with their request.
                return;
            case 14:
                sound(23, 0.2f);
                request(7);
                // The hold starts first, and then the break lets the normal animation follow.
                startCast(true);
                break;
            case 21:
                request(10);
                return;
            case 12:
                request(8);
                break;
            case 19:
                request(9);
                return;
            default:
                break;
        }
    }
    // The requests above go out even for a skill without paint; only the animation needs one.
    std::shared_ptr<WorldRecordA> anim = animIn;
    if (!anim) return;
    // Must come before the range tests below, since they look at the id of the replacement: a
    // record carrying id 110 is also caught by the 107 to 113 case.
    if (transform == 1 && anim->id >= 35 && anim->id <= 41) {
        anim = skillPaintAt(110);
        if (!anim) return;
    }
    if (anim->id >= 128 && anim->id <= 134) {
        // Maps 128 to 134 onto entries 67 to 73.
        anim = skillPaintAt(anim->id - 61);
        if (!anim) return;
        // The character is moved onto its target at once. With both kinds of focus set, the
        // monster's position wins because it is written last.
        if (charFocus) {
            x = charFocus->x;
            y = charFocus->y;
        }
        if (mobFocus) {
            x = mobFocus->x;
            y = mobFocus->y;
        }
        // A walking target chosen before the jump no longer fits the new position.
        moveTarget = nullptr;
        EffectObjectB::createEffect(60, x, y, 1);
        dashedToTarget = true;
    }
    if (anim->id >= 107 && anim->id <= 113) {
        const int32_t ex = x, ey = y + height / 2;
        // Maps 107 to 113 onto entries 67 to 73, the same ones as the dash above, but with an
        // effect at the character's position instead of a jump.
        anim = skillPaintAt(anim->id - 40);
        if (!anim) return;
        EffectTable::addEffect(std::make_shared<EffectTemplate>(23, ex, ey, 3, 2, 1));
    }
    setSkillAnimation(anim, inAir);
}

// Uses the selected skill with the animation stored under its skillId, choosing the air version
// when there is no ground underfoot. If the animation is missing, useSkill still runs its checks,
// costs and requests.
void Char::applyItemAction() {
    resetAttackRepeat();
    const std::shared_ptr<WorldRecordA> anim = mySkill ? skillPaintAt(mySkill->skillId) : nullptr;
    useSkill(anim, ground(x, y) ? 0 : 1);
}

// Keeps two records: skillInUse is the animation asked for, skillAnim the variant that is played.
// Both are needed, as getSkillFrames returns nothing when either is empty. A null animation
// therefore stops the current one.
void Char::setSkillAnimation(const std::shared_ptr<WorldRecordA>& anim, int32_t inAir) {
    skillInUse = anim;
    std::shared_ptr<WorldRecordA> played = anim;
    if (anim) {
        const int32_t id = anim->id;
        // r in [0, n), then the variant base + min(max(r - 1, 0), 6)
        auto variant = [&](int32_t base, int32_t n) {
            // Higher ids in a group reach more variants. Id 3 draws r from 0 to 6 and plays
            // entries 0 to 5; id 6 draws 0 to 9, where 7, 8 and 9 all end at entry 6. The lowest
            // entry comes from both r = 0 and r = 1.
            const int32_t r = GameMath::random(0, n);
            const std::shared_ptr<WorldRecordA> v = skillPaintAt(base + std::min(std::max(r - 1, 0), 6));
            return v ? v : anim;   // a missing variant plays the animation asked for
        };
        if (id >= 0 && id <= 6) {
            played = variant(0, id + 4);
        } else if (id >= 14 && id <= 20) {
            played = variant(14, id - 10);
        } else if (id >= 28 && id <= 34) {
            // In this transform the group has one fixed animation, with no random choice.
            if (transform == 1) {
                const std::shared_ptr<WorldRecordA> t = skillPaintAt(105);
                played = t ? t : anim;
            } else {
                played = variant(28, id - 24);
            }
        } else if (id >= 63 && id <= 69) {
            played = variant(63, id - 59);
        } else if (id >= 107 && id <= 109) {
            played = variant(107, id - 103);
        }
    }
    skillAnim = played;
    skillAnimAlt = inAir;
    skillFrame = 0;
    // Effects left from the previous skill would otherwise go on playing over the new one.
    castEffect1Frame = castEffect1X = castEffect1Y = 0;
    castEffect2Frame = castEffect2X = castEffect2Y = 0;
    castEffect3Frame = castEffect3X = castEffect3Y = 0;
    castEffect1 = castEffect2 = castEffect3 = nullptr;
    vy = 0;
}

// Begins one of two cast states, the hold or the rise. Each has its own guard, so a repeated call
// does not restart a running timer. Locking movement and sending requests are for the own hero
// only.
void Char::startCast(bool hold) {
    if (skipPaint) return;
    resetAttackRepeat();
    if (hold) {
        if (castHold) return;
        holdMs = 50000;
        holdTicks = 0;
        stateTicks = 0;
        stateStartMs = SysUtil::currentTimeMillis();
        if (isMe) {
            lockMove = true;
            // In the hold only race 1 reports to the server, while the rise below reports for
            // every race.
            if (race == 1) request(4);
        }
        if (race == 1) sound(27, 0.3f);
        castHold = true;
        return;
    }
    if (castRise) return;
    if (isMe) {
        resetAttackRepeat();
        lockMove = true;
        request(4);
    }
    // Cleared so that hasTemplate10or11 can answer true again for the new cast.
    castDone = false;
    castRise = true;
    holdTicks = 0;
    stateTicks = 0;
    holdMs = 50000;
    // Remembers where the cast began, as the character may have left the ground later.
    castOnGround = ground(x, y);
}

// Starts the cast for templates 10 and 11 and ignores other skills. The cooldown is checked but
// not started: lastUseTime changes only when holdSkillTakesEffect leads through applyItemAction to
// useSkill.
void Char::beginCastSkill() {
    if (isMe && (charging || blockExits)) {
        resetAttackRepeat();
        return;
    }
    if (isMe && mySkill && inCoolDown(*mySkill, SysUtil::currentTimeMillis())) {
        mySkill->blocked = true;
        return;
    }
    const int32_t templateId = templateIdOf(mySkill);
    if (templateId == 10) startCast(false);
    if (templateId == 11) startCast(true);
}

void Char::holdSkillTakesEffect() {
    // a hold that useSkill started has played its animation; the server drives the others
    if (!isMe) return;
    const int32_t templateId = templateIdOf(mySkill);
    if (templateId == 10 || templateId == 11) applyItemAction();
}

// The pointer leads into skillAnim's record and must not be kept past a change of animation. An
// empty skillAnimAlt value of 0 selects the ground frames, anything else the air frames.
const std::vector<std::shared_ptr<IntRecord13>>* Char::getSkillFrames() const {
    if (!skillInUse || !skillAnim) return nullptr;
    return skillAnimAlt != 0 ? &skillAnim->framesB : &skillAnim->framesA;
}

bool Char::hasType2Item() const { return templateTypeOf(mySkill) == 2; }
bool Char::hasType3Item() const { return templateTypeOf(mySkill) == 3; }
// False after the cast is done, even with the same skill still selected.
bool Char::hasTemplate10or11() const {
    if (castDone) return false;
    const int32_t id = templateIdOf(mySkill);
    return id == 10 || id == 11;
}

// Handles one frame in a fixed order: end conditions, cast effects, thrown effect, then the
// attack. The thrown effect has to exist before the attack test, because that test holds back the
// own hero's hit on a character while one is in flight.
void Char::updateSkillAnimation() {
    if (deadStatus(status) || !skillInUse) return;
    auto endSkill = [this](bool dropFocus) {
        // Other characters get a standing or waiting status by the ground below them; the own
        // hero's status is left alone.
        if (!isMe) {
            status = ground(x, y) ? STATUS_STAND : STATUS_WAIT;
            destY = 0;
        }
        skillInUse = skillAnim = nullptr;
        castEffect1 = castEffect2 = castEffect3 = nullptr;
        // Only a monster that is gone costs the focus and the pending cursors. An animation that
        // simply ends keeps them, so hits still in progress can finish.
        if (dropFocus) {
            mobFocus = nullptr;
            charFocus = nullptr;
            targetCursors.clear();
            moveTarget = nullptr;
        }
        directedEffect = nullptr;
        skillFrame = 0;
        castEffect1Frame = castEffect2Frame = castEffect3Frame = 0;
        if (!ground(x, y)) hoverTicks = 5;
    };
    if (mobFocus && mobFocus->status == Monster::STATUS_GONE) {
        endSkill(true);
        return;
    }
    const std::vector<std::shared_ptr<IntRecord13>>* frames = getSkillFrames();
    const int64_t count = frames ? static_cast<int64_t>(frames->size()) : 0;
    // A live directed effect keeps the skill open after the last frame; f is then empty and no
    // frame is acted on.
    if (!directedEffect && skillFrame >= count) {
        endSkill(false);
        return;
    }
    const int32_t k = skillFrame;
    // Holding a copy keeps the frame record alive while the calls below change the animation
    // state.
    const std::shared_ptr<IntRecord13> f = (frames && k >= 0 && k < count) ? (*frames)[static_cast<size_t>(k)] : nullptr;
    if (f) {
        auto castSlot = [](int32_t id, std::shared_ptr<EffectDef>& slot, int32_t& frame, int32_t& sx, int32_t& sy) {
            // Id 0 or an unknown id leaves the slot as it is, so an effect started by an earlier
            // frame plays on.
            if (id == 0) return;
            const std::shared_ptr<EffectDef> def = effectDefAt(id);
            if (!def) return;
            slot = def;
            frame = sx = sy = 0;
        };
        castSlot(f->effect1Id, castEffect1, castEffect1Frame, castEffect1X, castEffect1Y);
        castSlot(f->effect2Id, castEffect2, castEffect2Frame, castEffect2X, castEffect2Y);
        castSlot(f->effect3Id, castEffect3, castEffect3Frame, castEffect3X, castEffect3Y);

        const int32_t t = f->thrownEffect;
        // One number covers two kinds: 100 and above is a dart, numbered from 0, so 103 means dart
        // 3. From 1 to 99 it is an entry of arrowTemplates, counted from 1, so 5 reads entry 4.
        // Zero or less throws nothing.
        if (t >= 100) {
            const std::shared_ptr<MapObject> target =
                mobFocus ? std::shared_ptr<MapObject>(mobFocus) : std::shared_ptr<MapObject>(charFocus);
            if (!target) {
                if (castRise || castDone) clearState();
            } else {
                const int64_t tx = target->getX(), ty = target->getY();
                int32_t dy = 0;
                // The start height shifts only if the target is steep enough, at least a quarter
                // as far vertically as horizontally. At 100 across, 25 down gives 3, 25 up gives
                // -3 and 20 either way leaves 0. The second form of an EffectMonster replaces this
                // with -20.
                if (std::llabs(ty - y) * 4 >= std::llabs(tx - x)) {
                    dy = ty < y ? -3 : 3;
                    if (mobFocus) {
                        const auto* em = dynamic_cast<const EffectMonster*>(mobFocus.get());
                        if (em && em->secondForm) dy = -20;
                    }
                }
                try {
                    // The start point follows the facing: x = 100, dir = -1 and thrownX = 24 give
                    // 86.
                    flyingEffect = std::make_shared<FlyingEffect>(weak_from_this().lock(), t - 100, skillAnim,
                                                                  x + dir * (f->thrownX - 10), y + f->thrownY + dy);
                } catch (const std::out_of_range&) {
                    // no dart of that number: the skill plays on without it
                }
                // Outside the try block, so the sound plays even when no dart could be made.
                switch (templateIdOf(mySkill)) {
                    case 1: sound(19, 1.0f); break;
                    case 3: sound(15, 0.3f); break;
                    case 5: sound(16, 0.3f); break;
                    case 11: sound(26, 0.3f); break;
                    default: break;
                }
            }
        } else if (t >= 1) {
            const std::shared_ptr<EffectParams> params = entryAt(WorldScreen::arrowTemplates, t - 1);
            if (params) {
                directedEffect = std::make_shared<DirectedEffect>(weak_from_this().lock(), params);
                directedEffect->life = 10;
                directedEffect->x = x + f->thrownX;
                directedEffect->y = y + f->thrownY;
            }
        }

        if (k == count - 1) {
            bool attack = false;
            if (mobFocus) {
                attack = true;
            } else if (charFocus) {
                // The own hero strikes a character only if the skill may be used on it or is type
                // 2, and in both cases only with no thrown effect in flight. Other characters skip
                // these tests.
                attack = !isMe || ((canUseOn(charFocus) || hasType2Item()) && !directedEffect && !flyingEffect);
            }
            if (attack) doAttack();
        }
    }
    if (!isMe) {
        const std::shared_ptr<MapObject> target =
            mobFocus ? std::shared_ptr<MapObject>(mobFocus) : std::shared_ptr<MapObject>(charFocus);
        if (target) {
            const int32_t tx = target->getX();
            // Keeps other characters from standing inside their target. At x = 95 with the target
            // at 100, the attacker moves to 85; at equal x it moves 10 to the right. The facing is
            // set afterwards from the new position.
            if (std::llabs(static_cast<int64_t>(tx) - x) <= 9) x += x < tx ? -10 : 10;
            dir = x < tx ? 1 : -1;
        }
    }
}

// Builds one cursor per target and replaces the earlier list. The own hero also reports the
// attack, while other characters use up the target lists already stored on them.
void Char::doAttack() {
    // A thrown effect in flight supplies its own record, so the hit matches the skill that
    // launched it even if skillAnim has changed since.
    const std::shared_ptr<WorldRecordA> anim = flyingEffect ? flyingEffect->attackRecord : skillAnim;
    if (!anim) return;
    // a cursor without a hit animation still lands its hit once
    const std::shared_ptr<EffectDef> d = effectDefAt(anim->hitEffectId);
    std::vector<std::shared_ptr<EffectCursor>> cursors;
    auto cursorOn = [&](const std::shared_ptr<Monster>& m, const std::shared_ptr<Char>& c) {
        auto cursor = std::make_shared<EffectCursor>();
        cursor->def = d;
        cursor->monster = m;
        cursor->char_ = c;
        cursors.push_back(cursor);
    };
    if (isMe) {
        Vector<std::shared_ptr<Monster>> monsters;
        Vector<std::shared_ptr<Char>> chars;
        // The own hero has a single target, and a focused character comes before a focused
        // monster.
        if (charFocus) {
            chars.addElement(charFocus);
        } else if (mobFocus) {
            monsters.addElement(mobFocus);
        }
        const bool type3 = hasType3Item();
        // With a type 3 skill the cursor carries no monster: its animation runs, but
        // updateHitCursors has nothing to injure. Such a skill also sends no attack below.
        for (const std::shared_ptr<Monster>& m : monsters) cursorOn(type3 ? nullptr : m, nullptr);
        for (const std::shared_ptr<Char>& c : chars) cursorOn(nullptr, c);
        targetCursors = std::move(cursors);
        if (monsters.size() == 0 && chars.size() == 0) clearState();
        // The last frame can be handled on more than one tick; attackSent keeps that from sending
        // the attack twice.
        if (!type3 && !attackSent) {
            const int32_t kind = mobFocus ? 1 : charFocus ? 2 : 0;
            RequestSender::getInstance()->sendAttack(monsters, chars, kind);
            attackSent = true;
        }
        return;
    }
    if (!attackedMonsters.empty()) {
        for (const std::shared_ptr<Monster>& m : attackedMonsters) cursorOn(m, nullptr);
        // Emptied so that a later attack does not strike the same targets again. If characters are
        // listed too, they wait for the next call.
        attackedMonsters.clear();
    } else if (!attackedChars.empty()) {
        for (const std::shared_ptr<Char>& c : attackedChars) cursorOn(nullptr, c);
        attackedChars.clear();
    }
    targetCursors = std::move(cursors);
}

// Applies the hit on a cursor's first pass and then only counts its animation. The applied flag
// separates the two, so a long animation does not hurt the target repeatedly.
void Char::updateHitCursors() {
    for (std::shared_ptr<EffectCursor>& cursor : targetCursors) {
        if (!cursor) continue;
        if (cursor->char_ && !cursor->applied) {
            Char& t = *cursor->char_;
            // A character with a negative id gets the marker but no hurt state.
            if (t.charId >= 0) t.startHurt();
            addMarker(t.x, t.y - t.height / 2, dir);
            cursor->applied = true;
        }
        if (cursor->monster && !cursor->applied) {
            Monster& m = *cursor->monster;
            m.injure();
            m.injurer = weak_from_this();
            addMarker(m.x, m.y - markerRaise(m), dir);
            cursor->applied = true;
        }
        ++cursor->frame;
        const int64_t count = cursor->def ? static_cast<int64_t>(cursor->def->frames.size()) : 0;
        // The entry is emptied, not erased, because the loop is still walking the list; the null
        // test at the top skips it later. Counting from 0, a three-frame animation ends on the
        // third pass, and a cursor without one ends on its first.
        if (cursor->frame >= count) cursor = nullptr;
    }
    // Cursors advance on every call, the two overlay effects only on even ticks, which halves
    // their speed.
    if (GameCanvas::gameTick % 2 != 0) return;
    auto advance = [](std::shared_ptr<EffectDef>& effect, int32_t& frame) {
        if (frame < 0) return;
        ++frame;
        if (!effect || frame >= static_cast<int64_t>(effect->frames.size())) {
            effect = nullptr;
            // -1 marks the overlay as stopped. The early return above then skips it until its
            // frame is set to 0 or more again.
            frame = -1;
        }
    };
    advance(overlayEffectA, overlayEffectAFrame);
    advance(overlayEffectB, overlayEffectBFrame);
}

// Sets the same states as startCast, mode 1 for the hold and 0 for the rise, but sends no request,
// plays no sound and does not lock movement. Only mode 1 restarts the timers. A state already
// running is left alone, and other modes do nothing.
void Char::enterSkillMode(int32_t mode) {
    constexpr int32_t kModeHoldMs = 50000;
    if (mode == 1) {
        if (castHold) return;
        holdMs = kModeHoldMs;
        stateStartMs = stateCheckMs = SysUtil::currentTimeMillis();
        castHold = true;
    } else if (mode == 0) {
        if (castRise) return;
        castRise = true;
        holdMs = kModeHoldMs;
    }
}
