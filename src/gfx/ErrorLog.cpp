#include "gfx/ErrorLog.h"

#include <exception>

#include "gfx/ResourceBytesLoader.h"
#include "device/Main.h"

std::shared_ptr<ResourceBytesLoader> ErrorLog::loadResource(const std::string& path) {
    try {
        return ResourceBytesLoader::create(Main::res + path);
    } catch (const std::exception&) {
        return nullptr;
    }
}
