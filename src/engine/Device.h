#pragma once
// Device identity, the system browser and the on-screen keyboard.
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An app-specific hash of the platform's machine id (never the raw id or a MAC address).
std::string deviceIdentifier();
// Hardware addresses of the network interfaces as text, in the platform's order
// (interfaces without one give an empty text).
std::vector<std::string> hardwareAddresses();
// Opens the URL in the system browser; only http and https. False when refused or failed.
bool openUrl(const std::string& url);
bool isAllowedUrl(const std::string& url);

// The platform's on-screen text keyboard. Desktops have none: open() gives none.
class TouchKeyboard {
public:
    enum class Type { Default, AsciiCapable, NumberPad };
    enum class Status { Visible, Done, Canceled, LostFocus };
    static bool isSupported();
    static std::shared_ptr<TouchKeyboard> open(const std::string& text, Type type, bool autocorrection,
                                               bool multiline, bool secure, bool alert,
                                               const std::string& placeholder);
    virtual ~TouchKeyboard() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual Status status() const = 0;
    virtual bool active() const = 0;
    virtual void setActive(bool active) = 0;
};

}  // namespace engine
