#pragma once
// The stand-in world's pea tree: NPC template 4 on the demo map, its state (3 of 5 peas, a pea
// every 20 seconds), its three-row menu, and what the rows bring: a harvest, a six-card
// collection and a lucky draw whose open request is answered with prizes.
// Header only, so the stand-in server builds without GoogleTest.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "device/ByteReader.h"
#include "support/WireBytes.h"

namespace tsupport {

class DemoTree {
public:
    using Reply = std::pair<int8_t, Bytes>;
    static constexpr int8_t kTree = -34, kMenu = 22, kCards = 127, kDraw = -127;
    static constexpr int8_t kTreeMenuId = 4;   // the tree's rows come back as menu 4
    static constexpr int32_t kTemplate = 4;
    // Beside the hero's start, on the ground row.
    static constexpr int16_t kX = 130, kY = 264;
    static constexpr int16_t kStartPeas = 3, kMaxPeas = 5;
    static constexpr int32_t kSeconds = 20;
    // Small images on sheet 4 of the demo: the tree, six cards (that the draw's tokens and prizes
    // reuse) and the draw's button.
    static constexpr int16_t kTreeIcon = 600, kFirstCardIcon = 601, kCardCount = 6, kPickButtonIcon = 540;
    static constexpr int32_t kTreeW = 40, kTreeH = 56;
    static constexpr int32_t kDrawTokens = 7;

    // Pea spots from the picture's top-left, in filling order.
    static std::vector<std::pair<int8_t, int8_t>> spots() { return {{8, 10}, {26, 8}, {16, 20}, {4, 26}, {28, 24}}; }

    // The map templates' NPC records after the given first ones, up to the tree (4): no parts,
    // no menus.
    static std::vector<Bytes> npcTemplates(std::vector<Bytes> first = {}) {
        for (int32_t i = static_cast<int32_t>(first.size()); i <= kTemplate; ++i)
            first.push_back(utf(i == kTemplate ? "Pea tree" : "Villager " + std::to_string(i)) + int16(-1) +
                            int16(-1) + int16(-1) + b(0));
        return first;
    }
    // The tree's entry in the map info: standing, at kX, kY, no avatar.
    static Bytes mapNpc() { return b(0) + int16(kX) + int16(kY) + b(kTemplate) + int16(0); }

    // The demo's image regions with the tree's small images added after the given ones.
    static Bytes withTreeImages(const Bytes& regions) {
        ByteReader r(regions);
        const int32_t given = r.readShort();
        Bytes out = int16(kFirstCardIcon + kCardCount) + Bytes(regions.begin() + 2, regions.end());
        for (int32_t id = given; id < kFirstCardIcon + kCardCount; ++id) out = out + region(id);
        return out;
    }
    // Where a small image sits on sheet 4: none for ids that are not the tree's.
    static Bytes region(int32_t id) {
        if (id == kTreeIcon) return b(4) + int16(0) + int16(0) + int16(kTreeW) + int16(kTreeH);
        if (id == kPickButtonIcon) return b(4) + int16(kTreeW) + int16(0) + int16(20) + int16(20);
        if (id >= kFirstCardIcon && id < kFirstCardIcon + kCardCount)
            return b(4) + int16(kTreeW + 20 + 20 * (id - kFirstCardIcon)) + int16(0) + int16(20) + int16(20);
        return b(0) + int16(0) + int16(0) + int16(0) + int16(0);
    }

    // The state the client asked for while the map loaded (the road dropped that request).
    std::vector<Reply> atMapLoad() {
        ++asked_;
        return {{kTree, state()}};
    }

    // The replies to one client frame; others get none.
    std::vector<Reply> answer(int8_t command, const Bytes& payload) {
        std::vector<Reply> out;
        ByteReader r(payload);
        try {
            if (command == kTree) {
                const int8_t act = r.readByte();
                if (act == 2) {
                    // the countdown ran out (or the map came): a pea grew, the next one is due
                    if (asked_++ > 0) peas_ = std::min<int16_t>(kMaxPeas, static_cast<int16_t>(peas_ + 1));
                    out.push_back({kTree, state()});
                } else if (act == 1) {
                    out.push_back({kTree, b(1) + utf("Harvest") + utf("Collection") + utf("Lucky draw")});
                }
            } else if (command == kMenu) {
                if (r.readByte() != kTreeMenuId) return out;
                const int8_t row = r.readByte();
                if (row == 0) {
                    peas_ = 0;
                    out.push_back({kTree, b(2) + int16(0) + int32(kSeconds)});
                } else if (row == 1) {
                    out.push_back({kCards, collection()});
                } else if (row == 2) {
                    out.push_back({kDraw, draw()});
                }
            } else if (command == kDraw) {
                const int8_t a = r.readByte();
                if (a == 2) {
                    const int32_t n = std::clamp<int32_t>(r.readByte(), 0, kDrawTokens);
                    Bytes prizes = b(n);
                    for (int32_t k = 0; k < n; ++k) prizes = prizes + int16(kFirstCardIcon + (k * 2 + 1) % kCardCount);
                    out.push_back({kDraw, b(1) + prizes});
                } else {
                    out.push_back({kDraw, draw()});
                }
            } else if (command == kCards) {
                if (r.readByte() != 1) return out;
                const int16_t id = r.readShort();
                if (id < 1 || id > kCardCount) return out;
                equipped_[static_cast<size_t>(id - 1)] = !equipped_[static_cast<size_t>(id - 1)];
                out.push_back({kCards, b(1) + int16(id) + b(equipped_[static_cast<size_t>(id - 1)] ? 1 : 0)});
            }
        } catch (const std::exception&) {
            // a short request: nothing more to answer
        }
        return out;
    }

    int16_t peas() const { return peas_; }

    // -34 [0 ...]: the tree's picture and name, its peas and countdown, its spots, not upgrading.
    Bytes state() const {
        Bytes out = b(0) + int16(kTreeIcon) + utf("Pea tree") + int16(0) + int16(0) + b(1) + int16(peas_) +
                    int16(kMaxPeas) + utf("") + int32(kSeconds) + b(static_cast<int32_t>(spots().size()));
        for (const auto& [x, y] : spots()) out = out + b(x) + b(y);
        return out + b(0);
    }
    // 127 [0 ...]: six monster cards of the demo's two monsters, rarities 0 to 5, two collected
    // and one of them equipped, the third complete (it sparkles).
    Bytes collection() const {
        Bytes out = b(0) + int16(kCardCount);
        for (int32_t k = 0; k < kCardCount; ++k) {
            const bool collected = k < 3;
            out = out + int16(k + 1) + int16(kFirstCardIcon + k) + b(k) + b(k == 2 ? 4 : k) + b(4) + b(0) +
                  int16(k % 2) + utf(k % 2 ? "Lamp moth" : "Moss slug") +
                  utf("A card of the demo's world: collect it to learn more of it.") + b(collected ? k + 1 : 0) +
                  b(equipped_[static_cast<size_t>(k)] ? 1 : 0) + b(0);
        }
        return out;
    }
    // -127 [0 ...]: seven hidden tokens, paid in gold at no price, no ticket item.
    static Bytes draw() {
        Bytes out = b(0) + b(kDrawTokens);
        for (int32_t k = 0; k < kDrawTokens; ++k) out = out + int16(kFirstCardIcon + k % kCardCount);
        return out + b(0) + int32(0) + int16(-1);
    }

private:
    static Bytes b(int32_t v) { return {static_cast<int8_t>(v)}; }

    int16_t peas_ = kStartPeas;
    int32_t asked_ = 0;
    std::vector<bool> equipped_{true, false, false, false, false, false};
};

}  // namespace tsupport
