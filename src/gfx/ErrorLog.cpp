/*
 * Turns a failed open into a null pointer, so callers test the result instead of catching a
 * std::exception.
 */
#include "gfx/ErrorLog.h"

#include <exception>

#include "device/MainPlatform.h"
#include "gfx/ResourceBytesLoader.h"

std::shared_ptr<ResourceBytesLoader> ErrorLog::loadResource(const std::string& path) {
    try {
        return ResourceBytesLoader::create(MainPlatform::res + path);
    } catch (const std::exception&) {
        return nullptr;
    }
}
