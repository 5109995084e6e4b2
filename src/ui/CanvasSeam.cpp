#include "ui/CanvasSeam.h"

std::function<void(const std::string&, const std::vector<std::any>&)> CanvasSeam::request;
std::function<std::optional<int32_t>()> CanvasSeam::focusedNpcId;
std::function<void()> CanvasSeam::resetWorld;

void CanvasSeam::send(const std::string& operation, std::vector<std::any> args) {
    if (request) request(operation, args);
}
