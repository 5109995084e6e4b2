/*
 * Passes each noted call to the listener, or drops it when none is set.
 */
#include "handler/HandlerSeam.h"

#include <utility>

std::function<void(const std::string&, const std::vector<std::any>&)> HandlerSeam::called;

void HandlerSeam::note(const std::string& operation, std::vector<std::any> args) {
    if (called) called(operation, args);
}
