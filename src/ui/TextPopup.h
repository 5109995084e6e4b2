#pragma once
// A text entry: a chat line of the bubbles or a row of the panel's message, friend and enemy
// lists.
#include <cstdint>
#include <memory>
#include <string>

class BitmapFont;
class Char;

class TextPopup {
public:
    static constexpr int32_t kDefaultLife = 20;

    std::string text;
    std::shared_ptr<BitmapFont> font;
    int32_t life = kDefaultLife;        // ticks
    std::shared_ptr<Char> speaker;
    bool isPrivate = false;             // a private line: a yellow name in its bubble, red in the message list
    bool isConnected = false;           // the character is online
    int32_t steps = 0;                  // remaining 100-ms steps of a timed entry; 0 untimed
    int32_t totalSteps = 0;
    int64_t lastStepTime = 0;           // ms
    int64_t startTime = 0;              // ms

    TextPopup() = default;
    // Font BitmapFont::regularGreen2, life 20.
    explicit TextPopup(const std::string& text);
    TextPopup(const std::string& text, std::shared_ptr<BitmapFont> font, int32_t life);
};
