#pragma once
// Small services called from everywhere: the clock, freeing memory, the distributor code,
// the connection flags raised for the canvas, drawing and image shortcuts and empty hooks.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class FrameStrip;
class GraphicsContext;
class Image;

class SysUtil {
public:
    static int32_t distributor;   // distributor code; record "clienttype" replaces it when 0..7
    static int8_t serverFlag;     // set by one server message, cleared before a login
    // The text of request 126; nothing fills it yet, so that request is not sent.
    static std::optional<std::string> deviceText;

    // Milliseconds since 1970-01-01 UTC.
    static int64_t currentTimeMillis();
    static int64_t currentTimeUtcMillis();
    static void freeMemory();

    // What the image and painting shortcuts below and the connection events need of the layers
    // above, which the game installs before main runs (ui/SysUtilGame.cpp). Unset (no game), the
    // shortcuts give no image and draw or raise nothing.
    enum class Connection { connected, disconnected, connectFailed };
    static std::shared_ptr<Image> (*imageLoader)(const std::string& path);
    static std::shared_ptr<FrameStrip> (*animImageMaker)(const std::string& name);
    static void (*quickSlotPainter)(GraphicsContext& g);
    static void (*raiseFlag)(Connection event);

    static std::shared_ptr<Image> loadImage(const std::string& path);
    // The cached image by name cut into frames of height image height / size code.
    static std::shared_ptr<FrameStrip> makeAnimImage(const std::string& name);
    static std::vector<int8_t> toSignedBytes(const std::vector<uint8_t>& bytes);
    // A black half-transparent box ten pixels wider than asked (g: the GraphicsContext).
    template <class Graphics>
    static void fillArcBox(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h) {
        g.fillRectAlpha(x, y, w + 10, h, 0, 90);
    }
    // The world screen's five floating texts.
    static void paintQuickSlots(GraphicsContext& g);
    static void openHomePage();

    // Connection events of the sessions (session threads): only raise the handler's flags.
    static void setMessageFlagB();
    static void onDisconnected();
    static void onConnectFailed();
    static void clearFlag();

    static void onStart() {}
    static void onStop() {}
    static void onPause() {}
    static void onResume() {}
    static void onHook1() {}
    static void onHook2() {}
    static void onHook3() {}
    static void onHook4() {}
    // --- sys ---
    // Advert settings and identifiers from the server; stored only, nothing shows adverts.
    static int8_t adEnabled;
    static int8_t adInterval;
    static std::string adPublicId;
    static std::string adExtra;
};
