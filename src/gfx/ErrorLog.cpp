#include "gfx/ErrorLog.h"

#include <exception>

#include "device/Main.h"
#include "gfx/ResourceBytesLoader.h"

std::shared_ptr<ResourceBytesLoader> ErrorLog::loadResource(const std::string& path) {
    try {
        return ResourceBytesLoader::create(Main::res + path);
    } catch (const std::exception&) {
        return nullptr;
    }
}
