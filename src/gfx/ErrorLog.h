#pragma once
// Opening a packaged byte resource without failing.
#include <memory>
#include <string>

class ResourceBytesLoader;

class ErrorLog {
public:
    // The resource at MainPlatform::res + path, or none on any failure.
    static std::shared_ptr<ResourceBytesLoader> loadResource(const std::string& path);
};
