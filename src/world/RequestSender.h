#pragma once
// The single place where client requests are built: one operation per request, each writing
// its payload into a new message and handing it to a session. Requests are fire-and-forget:
// one that fails while it is built is dropped, and nothing reaches the caller.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/Vector.h"
#include "net/ISession.h"
#include "net/ImageRequests.h"
#include "net/NetMessage.h"

class Char;
class ImageSource;
class ItemInstance;
class Monster;

class RequestSender : public ImageRequests {
public:
    static std::shared_ptr<RequestSender> getInstance();
    RequestSender();

    static std::shared_ptr<RequestSender> instance;
    // When the last echo requests -120 and -121 left, and the round trips measured from them.
    static int64_t echoBSentAt;
    static int64_t echoASentAt;
    static int64_t echoBRoundTrip;
    static int64_t echoARoundTrip;
    // Set once a resource-list request (-74 or -111) had to go over the main session.
    static bool resourceOverMain;

    // The session the next request goes to: the main session between requests.
    std::shared_ptr<ISession> session;

    // Messages of the three sub-command families, with the sub-command as first payload byte.
    static std::shared_ptr<NetMessage> newMessageNeg30(int8_t subCommand);
    static std::shared_ptr<NetMessage> newMessageNeg28(int8_t subCommand);
    static std::shared_ptr<NetMessage> newMessageNeg29(int8_t subCommand);

    // The sessions requests are handed to; the session singletons unless a test stands in
    // its own. Routing still reads AuxSession's connected and connecting flags.
    void useSessions(std::shared_ptr<ISession> mainSession, std::shared_ptr<ISession> auxSession);

    // --- login, account and client information ------------------------------------------
    // kind 0: account with password; 1: quick account with an empty password.
    void login(const std::string& account, const std::string& password, const std::string& version,
               int32_t kind);
    // The quick account's name goes out when present and not empty, followed by the fixed
    // quick-play text; the quick password and the version are never written.
    void loginWithDetails(const std::string& account, const std::string& password,
                          const std::optional<std::string>& quickName,
                          const std::optional<std::string>& quickPassword, const std::string& version);
    // The client's description on the main session; record "clienttype" replaces MainPlatform::typeClient.
    void sendClientInfo();
    // The same description on the second session; record "clienttype" replaces SysUtil::distributor.
    void setClientType();
    // Asks for a quick account (sent with the empty text).
    void login2(const std::string& name);
    // The login-time data check has received every update it asked for.
    void requestCommandNeg38();
    // The account form's nine texts, in argument order.
    void requestCommand42(const std::string& t1, const std::string& t2, const std::string& t3,
                          const std::string& t4, const std::string& t5, const std::string& t6,
                          const std::string& t7, const std::string& t8, const std::string& t9);
    // The texts of the server's input screen, in field order.
    void sendInputs(const std::vector<std::string>& fields);
    void sendCardCode(const std::string& first, const std::string& second);
    void sendCaptchaChar(char16_t character);

    // --- resources and images -----------------------------------------------------------
    // The small icon of that id (-67), routed.
    void requestIcon(int32_t id);
    // The image of that name (66), on the main session.
    void requestImageByName(const std::string& name) override;
    // The names of the image sources to fetch (-111), routed; versions are not sent.
    void requestImageSources(const Vector<std::shared_ptr<ImageSource>>& sources) override;
    // The effect data of a monster template (11), on the main session.
    void requestCommand11(int32_t templateId);
    // The frames of a clan emblem (-62), on the main session.
    void requestCommandNeg62(int32_t id);

    // --- movement, combat and skills ------------------------------------------------------
    // The own hero's position (-7): nothing while moves are held, messages are held, input is
    // locked, the position is the one last sent or y is above the map; y only when it changed.
    // An air move may cost mana.
    void charMove();
    // An attack (54, -60, 67 or -4 by the lists that are filled and the kind); kind 0, or both
    // lists with a kind other than 1 or 2, send nothing.
    void sendAttack(const Vector<std::shared_ptr<Monster>>& monsters, const Vector<std::shared_ptr<Char>>& chars,
                    int32_t kind);
    void selectSkill(int32_t skillId);
    // A step of the skill in use (-45).
    void requestCommandNeg45(int32_t step);
    // The five skill-key slots (-113); an array of fewer than five sends nothing.
    void requestCommandNeg113(const std::vector<int8_t>& slots);
    // The own hero's race (-41).
    void requestCommandNeg41(int8_t race);
    void sendRequestIntInt(int32_t a, int32_t b);
    // Another character's info (-30, 63) and a value for it (-30, 64).
    void requestCommandNeg30B(int32_t charId);
    void requestCommandNeg30(int32_t charId, int32_t value);
    void requestCommandNeg79(int32_t charId);
    // Pick up a map item (-20).
    void requestCommandNeg20(int32_t itemId);
    void requestCommandNeg16();
    void requestCommandNeg15();
    // The answer to a confirm dialog (-57): kind 0 carries a, kinds 1 and 2 carry b and c.
    void requestCommandNeg57(int8_t kind, int32_t a, int32_t b, int32_t c);
    void requestCommandNeg59(int32_t kind, int32_t sub, int32_t id);
    // The second value is not sent.
    void requestCommand21(int32_t value, int32_t secondValue);
    void requestCommand32(int32_t id, int32_t kind);
    void requestCommand33(int32_t value);
    void requestCommandNeg108(int32_t value);
    void requestCommandNeg26();
    void requestCommandNeg114();
    void requestCommandNeg23();
    void requestCommandNeg33();
    void requestFusion(int32_t kind);
    // The echo answers; each stamps its send time once handed over.
    void requestCommandNeg121();
    void requestCommandNeg120();
    // The world screen became current again (-39, no payload).
    void requestCommandNeg39();

    // --- items, bag, shop, trade and consignment ------------------------------------------
    // Use or remove an item (-43); the template only with index -1. Nothing while the own hero
    // is dead.
    void useItem(int32_t kind, int32_t where, int8_t index, int32_t templateId);
    // The combine tab (-81): action 1 carries the count and the items' slots.
    void requestCombine(int8_t action, const Vector<std::shared_ptr<ItemInstance>>& items);
    // Trade (-86): actions 0 and 1 carry the player, 2 the kind and amount, 4 the kind.
    void tradeAction(int8_t action, int32_t playerId, int32_t kind, int32_t amount);
    // Consignment (-100); the fields by action, see the .cpp.
    void consignAction(int8_t action, int32_t id, int32_t kind, int32_t price, int32_t page);
    // A reward (6): the count only when it is 2 or more.
    void requestCommand6(int32_t kind, int32_t id, int32_t count);
    void requestCommand7(int32_t kind, int32_t where, int32_t templateId);
    void requestCommandNeg40(int32_t a, int32_t b);
    void requestCommand18(int32_t id);
    // The slots of the non-empty entries (13), after the canvas's waiting dialog is shown.
    void requestCommand13(const std::vector<std::shared_ptr<ItemInstance>>& items);
    void requestCommand112(int32_t kind);
    void requestCommandNeg107();
    void requestCommand29();
    void requestMagicTree(int32_t kind);
    void requestCommandNeg76(int32_t kind);
    void requestCommandNeg56(int32_t id, int32_t kind);
    void requestCommandNeg96(const std::string& text, int32_t kind);
    // The inventory lock code (-104), typed as text; a text that is not a number sends nothing.
    void setLockInventory(const std::string& code);

    // --- chat, clan, friends, enemies and challenges --------------------------------------
    // Byte fields that decide the rest of a payload come in as bytes, so the test reads the
    // value that goes on the wire.
    // A public line to the players of the map (44).
    void requestCommand44(const std::string& text);
    // A private line (-72): the player id goes out before the text.
    void chatPlayer(const std::string& text, int32_t playerId);
    // A line on the world channel (-71).
    void requestCommandNeg71(const std::string& text);
    // Clan chat and clan actions (-51): kind 0 carries the text, kind 2 the value.
    void requestCommandNeg51(int8_t kind, const std::string& text, int32_t value);
    // Clan search by name (-47).
    void requestCommandNeg47(const std::string& text);
    // Joining a clan (-50).
    void requestCommandNeg50(int32_t clanId);
    // Clan management (-46): kinds 2 and 4 carry the value and the text.
    void requestCommandNeg46(int8_t kind, int8_t value, const std::string& text);
    // A clan member's order, dismissal or kick (-54).
    void requestCommandNeg54(int32_t memberId);
    void requestCommandNeg55();
    void requestCommandNeg49(int32_t memberId, int32_t kind);
    // The friend list (-80): the player id only when it is not -1.
    void friendAction(int32_t kind, int32_t playerId);
    // The enemy list (-99): kinds 1 and 2 carry the player id.
    void enemyAction(int8_t kind, int32_t playerId);
    void sendChallenge(int32_t playerId);
    // The own character's flag (-103): the flag only when the kind is not 0.
    void requestService(int8_t kind, int8_t flag);

    // --- dialogs, menus, NPCs and screens -------------------------------------------------
    // A menu row chosen (22); each value keeps its low 8 bits.
    void requestMenu(int32_t menuId, int32_t row, int32_t value);
    void requestCommand27(int16_t value);
    void requestCommand88(int16_t value, const std::string& text);
    void requestCommand37(int32_t value);
    void requestCommand50();
    void requestCommand76(int32_t value);
    void requestCommand77(int32_t value);
    void requestCommand17(const std::string& text);
    void requestCommand53(const std::string& text);
    // Answers of the -28 family's dialogs: sub-commands 39, 41 and 37.
    void sendRequestInt(int32_t value);
    void sendRequestIntB(int32_t value);
    void sendRequestIntD(int32_t value);
    // The new name of a rename dialog (-28, 18): the value goes out before the text.
    void sendRequestTextInt(const std::string& text, int32_t value);
    // The map template of that map (-28, 10).
    void sendRequestIntC(int32_t mapId);
    // The map table's choice (-28, 2).
    void requestCommandNeg28(const std::string& text, int32_t a, int32_t b);
    // The button-panel screen (-127): the value only when it is not 0.
    void requestCommandNeg127(int8_t kind, int8_t value);
    // The radar screen (127): the value only when it is not -1.
    void requestCommand127(int8_t kind, int16_t value);
    // The travel may start now (-105).
    void requestTransportNow();
    // Seconds elapsed, from the world screen's update (-78).
    void requestCommandNeg78(int32_t seconds);
    // The seed-plant NPC's step (-34); both build the same message.
    void requestCommandNeg34(int32_t step);
    void requestCommandNeg34B(int32_t step);

    // --- resources, images and data versions ----------------------------------------------
    // A map background (-32), routed.
    void requestCommandNeg32(int32_t id);
    // Effect data (-66) and a bag image (-63), on the main session.
    void requestCommandNeg66(int32_t id);
    void requestCommandNeg63(int32_t id);
    // The resource list (-74), routed. With action 2 and a list, each element is a 16-bit
    // number in text form; one that is not drops the request.
    void requestResource(int8_t action, const std::optional<std::vector<std::string>>& list = std::nullopt);
    // The four data sets of the login-time check, routed: data (-87), map, skill and item (-28, 6 to 8).
    void requestUpdateData();
    void requestUpdateMap();
    void requestUpdateSkill();
    void requestUpdateItem();
    // All four data sets are current (-28, 13).
    void sendRequestEmpty();
    // A stored record the server asked back (-110): kind 1 carries the id and, when given, the
    // data's length (its low 16 bits) and bytes.
    void sendServerData(int8_t kind, int32_t id, const std::optional<std::vector<int8_t>>& data);
    // The device text (126), routed, and the same on the main session; neither is built while
    // SysUtil::deviceText is absent.
    void requestCommand126();
    void requestCommand126B();

protected:
    enum class Route {
        main,       // always Session_ME
        resource,   // AuxSession while it is connected and not connecting, else Session_ME
        aux,        // always AuxSession
    };

    // The common shape of a request: build the message, write its payload, hand it over by
    // the route, clean up. Any exception drops the request.
    // afterSend runs only once the message is handed over.
    struct NothingAfter {
        void operator()() const {}
    };
    template <class Fill, class After = NothingAfter>
    void request(Route route, int32_t command, Fill&& fill, After&& afterSend = {}) noexcept;
    template <class Fill>
    void subRequest(Route route, int32_t family, int8_t subCommand, Fill&& fill) noexcept;
    // The shape both use: create may give no message (a kind it does not know); the request
    // is then dropped.
    template <class Create, class Fill, class After = NothingAfter>
    void build(Route route, Create&& create, Fill&& fill, After&& afterSend = {}) noexcept;

private:
    void handOver(const std::shared_ptr<NetMessage>& message, Route route);
    // The client-information payload shared by both sessions' forms.
    static void writeClientInfo(ByteWriter& w, int32_t clientType);
    static std::shared_ptr<NetMessage> newFamilyMessage(int32_t family, int8_t subCommand);

    std::shared_ptr<ISession> mainSession_;
    std::shared_ptr<ISession> auxSession_;
};

template <class Create, class Fill, class After>
void RequestSender::build(Route route, Create&& create, Fill&& fill, After&& afterSend) noexcept {
    std::shared_ptr<NetMessage> message;
    try {
        message = create();
        if (!message) return;
        fill(message->writer());
        handOver(message, route);
        afterSend();
    } catch (...) {
        // Dropped on purpose: a request that cannot be built is not sent, and not reported.
    }
    if (message) message->cleanup();
}

template <class Fill, class After>
void RequestSender::request(Route route, int32_t command, Fill&& fill, After&& afterSend) noexcept {
    build(route, [command] { return std::make_shared<NetMessage>(command); }, fill, afterSend);
}

template <class Fill>
void RequestSender::subRequest(Route route, int32_t family, int8_t subCommand, Fill&& fill) noexcept {
    build(route, [family, subCommand] { return newFamilyMessage(family, subCommand); }, fill);
}
