#pragma once
// The one listener of both sessions: hands every server message to the handler its command
// code names (MessageHandlerTable) and keeps the sessions' connection events for the canvas.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/HashMap.h"
#include "net/MessageListener.h"

class Char;
class Image;
class IconRecord;
class ByteReader;
class NetMessage;

class GameMessageHandler : public MessageListener {
public:
    // One kind of connection event, pending per session, so that events of both sessions
    // before the canvas's next tick are all kept. Raised on session threads, taken on the
    // main thread; read as a bool it tells whether either session has one pending.
    class PendingEvent {
    public:
        void raise(bool isMain) { flag(isMain).store(true); }
        // True once per raise: reading the session's event consumes it.
        bool take(bool isMain) { return flag(isMain).exchange(false); }
        bool isPending(bool isMain) const { return flag(isMain).load(); }
        bool load() const { return main_.load() || aux_.load(); }
        operator bool() const { return load(); }
        void clear() {
            main_.store(false);
            aux_.store(false);
        }
        // Flag-style use: false drops both sessions' events; true raises one for the session
        // of lastIsMain.
        PendingEvent& operator=(bool raised);

    private:
        std::atomic<bool>& flag(bool isMain) { return isMain ? main_ : aux_; }
        const std::atomic<bool>& flag(bool isMain) const { return isMain ? main_ : aux_; }
        std::atomic<bool> main_{false};
        std::atomic<bool> aux_{false};
    };

    enum class ConnectionEvent { connected, disconnected, connectFail };
    struct PendingConnection {
        ConnectionEvent event;
        bool isMain;
    };

    static std::shared_ptr<GameMessageHandler> getInstance();

    // The session of the last connection event reported.
    static std::atomic<bool> lastIsMain;
    static PendingEvent connectedPending;
    static PendingEvent connectFailPending;
    static PendingEvent disconnectedPending;
    // The same three under the names the device layer's flag raisers use.
    static PendingEvent& connectedFlag;
    static PendingEvent& connectFailedFlag;
    static PendingEvent& disconnectedFlag;

    // While set, the sessions deliver no queued message and the world screen sends no move.
    static bool holdMessages;
    // Set while the resource download runs: a lost connection then shows a dialog instead.
    static bool resourceUpdating;

    // Consumes the next pending connection event in the canvas's order: connected, then
    // lost, then failed, and within a kind the main session first. None when nothing waits.
    static std::optional<PendingConnection> takeConnectionEvent();


    // --- messages outside the map (-28) and the login-time data exchange ----------------------
    // The -28 family: reads the sub-command byte and runs its row of NotMapTable; any failure
    // ends the message there, keeping what was applied.
    static void messageNotMap(NetMessage& message);
    // -28 sub-commands 4, 6, 7 and 8; the reader stands just past the sub-command byte.
    static void updateVersion(ByteReader& r);
    static void updateMap(ByteReader& r);
    static void updateSkill(ByteReader& r);
    // The class tables' skills let go of their levels (which point back at them).
    static void releaseSkillTemplates();
    static void updateItem(ByteReader& r);
    // The template formats; what they read replaces the tables as it is read. A failure of the
    // map and skill readers reaches the caller; the item reader swallows its own.
    static void readMapTemplates(ByteReader& r);
    static void readSkillTemplates(ByteReader& r);
    static void readItemTemplates(ByteReader& r, bool save);
    // The animated-part rows, or the single default row {542, 543} when they cannot be read.
    static std::vector<std::vector<int32_t>> readAnimatedParts(ByteReader& r);
    // -87's payload: the data version, then (with save) its six tables stored as records.
    static void readUpdateData(ByteReader& r, bool save);
    // Whether each held template version equals the server's.
    static bool allVersionsEqual();
    // The world screen reads its stored data tables (darts, effects, arrows, skills, in that
    // order). Replaceable so tests can watch it.
    static std::function<void()> worldDataStep;

    // Monster frame rows by the template id's decimal text, as the template-data answer brings them.
    using FrameRows = std::vector<std::vector<int32_t>>;
    static HashMap<std::string, std::shared_ptr<FrameRows>> frameTables;

    // Main thread. A handler that throws ends that message only; the failure is logged.
    void onMessage(const std::shared_ptr<NetMessage>& message) override;
    // Session threads: only record the event.
    void onConnectFail(bool isMain) override;
    void onDisconnected(bool isMain) override;
    void onConnectOK(bool isMain) override;

    // -30 and -29: read the sub-command byte and run its row of SubCommandTable or
    // LoginPhaseTable; a sub-command without a row reads nothing more. A failure ends the
    // message there, keeping what was applied.
    static void onSubCommand(NetMessage& message);
    static void onLoginPhaseCommand(NetMessage& message);
    // --- the map road ----------------------------------------------------------------------
    // -24's body after the map's identity: the hero's place, waypoints, monsters, NPCs, items,
    // background items and effects, then the map entry. Never lets a failure out: the load
    // ends where it fails and keeps what it added.
    static void loadMapInfo(NetMessage& message);
    // One map effect of the map info: "eff" a world effect, "beff" a weather effect; other
    // keys are ignored. A value with too few numbers or a non-number throws.
    static void addMapEffect(const std::string& key, const std::string& value);
    // Enters the map just loaded; t is the arrival kind (0 plain, 2 vanishing, others by craft).
    static void loadGameScreen(int32_t t);

    // Adds one learnt skill to the hero: its skill list, and its usable skills when usable.
    static void addMySkill(const std::shared_ptr<IconRecord>& skill);

    // Reads a whole player character's record into target; false (keeping what it set) when
    // the record ends early or names a class or effect template outside its table.
    static bool readPlayerRecord(Char& target, NetMessage& message);

    // --- clans ---
    // Reads one clan board message and stores it on the board: position -1 appends, any other
    // puts a new message at the front.
    static void readClanMessage(NetMessage& message, int32_t index);

    // --- images ---
    // The picture of a byte block; none for a missing block, bytes that are no picture or one
    // past the texture size limit (no placeholder: callers store only what decoded).
    static std::shared_ptr<Image> imageFromBytes(const std::optional<std::vector<int8_t>>& block);

private:
    static std::shared_ptr<GameMessageHandler> instance;
};
