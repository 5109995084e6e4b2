#pragma once
// What the image caches and the image-source list below the game ask of the game's request
// sender: the images they lack. RequestSender fulfils it and installs itself before main runs;
// none installed (no game), nothing is asked.
#include <memory>
#include <string>

#include "device/Vector.h"

class ImageSource;

class ImageRequests {
public:
    virtual ~ImageRequests() = default;

    // The image of that name (66).
    virtual void requestImageByName(const std::string& name) = 0;
    // The names of the image sources to fetch (-111).
    virtual void requestImageSources(const Vector<std::shared_ptr<ImageSource>>& sources) = 0;

    static ImageRequests* (*sender)();
    static ImageRequests* get() { return sender ? sender() : nullptr; }
};
