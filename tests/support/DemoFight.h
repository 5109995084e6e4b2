#pragma once
// The stand-in world's side of a fight: each attack on a demo monster takes a fixed number of hit
// points and the monster strikes back, the last hit kills it and drops an item where the hero
// stands (followed through the hero's moves), the hero may pick that up, and a dead monster
// comes back at full health a while later.
// Header only, so the stand-in server builds without GoogleTest.
#include <cstdint>
#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

#include "device/ByteReader.h"
#include "support/WireBytes.h"

namespace tsupport {

class DemoFight {
public:
    using Reply = std::pair<int8_t, Bytes>;
    static constexpr int8_t kAttackMonsters = 54, kAttackBoth = -4, kMove = -7, kPickUp = -20, kTravel = -105;
    static constexpr int8_t kMobHp = -9, kMobAttackMe = -11, kMobDie = -12, kMobLive = -13;
    static constexpr int32_t kDamage = 30, kCounterDamage = 20;
    static constexpr int64_t kRespawnMs = 3000;
    static constexpr int16_t kDropTemplate = 2;   // the item template a kill drops

    // The monsters' full hit points in map order (their index is their place); the hero's place
    // on the map until it moves.
    explicit DemoFight(const std::vector<int32_t>& maxHp, int16_t heroX = 0, int16_t heroY = 0)
        : heroX_(heroX), heroY_(heroY) {
        for (int32_t hp : maxHp) monsters_.push_back({hp, hp, -1});
    }

    // What answers the client's word that a trip has arrived: the map again, and who stands on it.
    void setArrival(std::vector<Reply> replies) { arrival_ = std::move(replies); }

    // The replies to one client frame at time nowMs; frames other than attacks, pick-ups and
    // arrivals get none.
    std::vector<Reply> answer(int8_t command, const Bytes& payload, int64_t nowMs) {
        std::vector<Reply> out;
        ByteReader r(payload);
        try {
            if (command == kMove) {
                // on the ground or in the air, x, and y when it changed
                r.readByte();
                heroX_ = r.readShort();
                if (r.available() >= 2) heroY_ = r.readShort();
            } else if (command == kPickUp) {
                const int16_t id = r.readShort();
                for (size_t i = 0; i < drops_.size(); ++i) {
                    if (drops_[i] != id) continue;
                    drops_.erase(drops_.begin() + static_cast<std::ptrdiff_t>(i));
                    // no text of its own, one of it
                    out.push_back({kPickUp, int16(id) + utf("") + int16(1)});
                    break;
                }
            } else if (command == kTravel) {
                out = arrival_;
            } else if (command == kAttackBoth) {
                const int32_t n = r.readUnsignedByte();
                for (int32_t k = 0; k < n; ++k) hit(r.readUnsignedByte(), nowMs, out);
            } else if (command == kAttackMonsters) {
                while (r.available() > 0) {
                    const int8_t id = r.readByte();
                    // a pet's full id: no demo monster is one
                    if (id == -1) {
                        r.readInt();
                        continue;
                    }
                    hit(static_cast<uint8_t>(id), nowMs, out);
                }
            }
        } catch (const std::exception&) {
            // a short request: answer what was read
        }
        return out;
    }

    // The respawns due by nowMs.
    std::vector<Reply> due(int64_t nowMs) {
        std::vector<Reply> out;
        for (size_t i = 0; i < monsters_.size(); ++i) {
            State& m = monsters_[i];
            if (m.hp > 0 || nowMs < m.respawnAt) continue;
            m.hp = m.maxHp;
            m.respawnAt = -1;
            out.push_back({kMobLive, b(static_cast<int32_t>(i)) + b(0) + b(0) + int32(m.maxHp)});
        }
        return out;
    }

    int32_t hp(size_t index) const { return index < monsters_.size() ? monsters_[index].hp : -1; }
    // The items dropped and not picked up yet.
    const std::vector<int16_t>& drops() const { return drops_; }

private:
    struct State {
        int32_t hp, maxHp;
        int64_t respawnAt;
    };
    static Bytes b(int32_t v) { return {static_cast<int8_t>(v)}; }

    std::vector<State> monsters_;
    int16_t heroX_, heroY_;
    int16_t nextDrop_ = 1;
    std::vector<int16_t> drops_;
    std::vector<Reply> arrival_;

    void hit(int32_t index, int64_t nowMs, std::vector<Reply>& out) {
        if (index < 0 || static_cast<size_t>(index) >= monsters_.size()) return;
        State& m = monsters_[static_cast<size_t>(index)];
        if (m.hp <= 0) return;   // already dead: the client may still be swinging
        const int32_t damage = m.hp < kDamage ? m.hp : kDamage;
        m.hp -= damage;
        if (m.hp > 0) {
            out.push_back({kMobHp, b(index) + int32(m.hp) + int32(damage) + b(0) + b(-1)});
            // the hero's hit points and no KI
            out.push_back({kMobAttackMe, b(index) + int32(kCounterDamage) + int32(0)});
        } else {
            // one drop, landing by the hero, for anyone to take
            const int16_t id = nextDrop_++;
            drops_.push_back(id);
            out.push_back({kMobDie, b(index) + int32(damage) + b(0) + b(1) + int16(id) + int16(kDropTemplate) +
                                        int16(heroX_ + 12) + int16(heroY_) + int32(-1)});
            m.respawnAt = nowMs + kRespawnMs;
        }
    }
};

}  // namespace tsupport
