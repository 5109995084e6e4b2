// Resource and image requests.
#include <cstdint>
#include <stdexcept>

#include "device/SysUtil.h"
#include "device/TextUtil.h"
#include "world/RequestSender.h"

void RequestSender::requestImageByName(const std::string& name) {
    request(Route::main, 66, [&](ByteWriter& w) { w.writeUTF(name); });
}

void RequestSender::requestCommand11(int32_t templateId) {
    request(Route::main, 11, [templateId](ByteWriter& w) { w.writeByte(templateId); });
}

// The id requests in this group differ in width: -62 and -63 send one byte, -32 and -66 a short.
// An id needing more than 8 bits fits just the latter two.
void RequestSender::requestCommandNeg62(int32_t id) {
    request(Route::main, -62, [id](ByteWriter& w) { w.writeByte(id); });
}

void RequestSender::requestCommandNeg32(int32_t id) {
    request(Route::resource, -32, [id](ByteWriter& w) { w.writeShort(id); });
}

void RequestSender::requestCommandNeg66(int32_t id) {
    request(Route::main, -66, [id](ByteWriter& w) { w.writeShort(id); });
}

void RequestSender::requestCommandNeg63(int32_t id) {
    request(Route::main, -63, [id](ByteWriter& w) { w.writeByte(id); });
}

// Sends the action byte, and for action 2 with a list also a count and that many 16-bit numbers
// parsed from text. An absent list ends the payload after the action, while an empty one still
// writes a count of 0.
void RequestSender::requestResource(int8_t action, const std::optional<std::vector<std::string>>& list) {
    request(Route::resource, -74, [&](ByteWriter& w) {
        w.writeByte(action);
        if (!list || action != 2) return;
        w.writeShort(static_cast<int32_t>(list->size()));
        for (const std::string& element : *list) {
            const std::optional<int32_t> value = TextUtil::parseInt(element);
            // Checks the range before writing, so that an element such as "40000", above the limit
            // of 32767, throws instead of being cut to a different number.
            if (!value || *value < INT16_MIN || *value > INT16_MAX)
                throw std::invalid_argument("not a 16-bit number: " + element);
            w.writeShort(*value);
        }
    });
}

void RequestSender::requestUpdateData() {
    request(Route::resource, -87, [](ByteWriter&) {});
}

// The map, skill and item updates are sub-commands 6, 7 and 8 of -28 on the resource route,
// whereas the data update has a command of its own, -87.
void RequestSender::requestUpdateMap() {
    subRequest(Route::resource, -28, 6, [](ByteWriter&) {});
}

void RequestSender::requestUpdateSkill() {
    subRequest(Route::resource, -28, 7, [](ByteWriter&) {});
}

void RequestSender::requestUpdateItem() {
    subRequest(Route::resource, -28, 8, [](ByteWriter&) {});
}

void RequestSender::sendRequestEmpty() {
    subRequest(Route::main, -28, 13, [](ByteWriter&) {});
}

// Only kind 1 carries more than the kind byte. With 3 bytes of data it takes 1 + 4 + 2 + 3 = 10
// bytes. Without data it stops after the id at 5 bytes, which differs from empty data, where a
// count of 0 follows.
void RequestSender::sendServerData(int8_t kind, int32_t id, const std::optional<std::vector<int8_t>>& data) {
    request(Route::main, -110, [&](ByteWriter& w) {
        w.writeByte(kind);
        if (kind != 1) return;
        w.writeInt(id);
        if (!data) return;
        // The count keeps its low 16 bits; the frame writer refuses a payload past that size.
        const auto size = static_cast<int32_t>(data->size());
        w.writeShort(size);
        w.write(*data, 0, size);
    });
}

void RequestSender::requestCommand126() {
    // The payload body dereferences deviceText, so the check has to come before the request is
    // made; with no text nothing is sent.
    if (!SysUtil::deviceText) return;
    request(Route::resource, 126, [](ByteWriter& w) { w.writeUTF(*SysUtil::deviceText); });
}

// Sends the same command and text as requestCommand126, but on the main route instead of the
// resource route.
void RequestSender::requestCommand126B() {
    if (!SysUtil::deviceText) return;
    request(Route::main, 126, [](ByteWriter& w) { w.writeUTF(*SysUtil::deviceText); });
}
