#pragma once
// A character on the map: the own hero, other players, NPCs and followers.
#include <cstdint>
#include <memory>
#include <string>

class ChatBubble;
class GraphicsContext;
class TaskInfo;

class Char {
public:
    static bool isLoading;   // the full-screen loading cover is up
    static std::shared_ptr<Char> myChar;   // the own hero, made by getMyChar

    // The own hero, created on first use.
    static std::shared_ptr<Char> getMyChar();

    std::shared_ptr<TaskInfo> task;   // the player's current task, or none
    bool discipleMenuFlag = true;     // the option menu offers the disciple entry

    int32_t x = 24, y = 24;           // foot point, map pixels
    int32_t status = 6;               // status code; 14 dead
    int32_t dir = 1;                  // facing: 1 right, -1 left
    int32_t charId = 0;               // for an NPC its template id (5: the guide)
    int32_t race = 0;                 // 0, 1 or 2
    int32_t mp = 0;                   // mana ("KI")
    int8_t pkType = 0;                // fight mode 0..5
    std::string name;
    bool inputLocked = false;         // held by a transport craft or a rise from the map bottom
    std::shared_ptr<ChatBubble> chatBubble;   // the character's own speech, made on first use

    // Shows a text in the character's own bubble.
    void showChat(const std::string& text);
    // The face at (x, y), anchored right and vertically centred; nothing until the character
    // painting brings the head images.
    void paintHeadAt(GraphicsContext& /*g*/, int32_t /*x*/, int32_t /*y*/, bool /*mirrored*/) {}
};
