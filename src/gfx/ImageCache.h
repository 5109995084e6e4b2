#pragma once
// Images the server sends by name (animated pictures of characters and effects): kept in a map
// with the time of their last use, stored as records for the next run, and asked for again
// from the server while missing. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/HashMap.h"
#include "gfx/CachedImage.h"

class Image;

class ImageCache {
public:
    using Map = HashMap<std::string, std::shared_ptr<CachedImage>>;

    // Lookups of a missing image between two requests for it.
    static constexpr int32_t kRetryLookups = 200;

    static Map images;

    // The entry of name, made (from its record when there is one) when absent; never none.
    // A missing image is asked for at once, then again every kRetryLookups-th lookup.
    static std::shared_ptr<CachedImage> getImage(const std::string& name, Map& map);
    // The server's image of name has arrived.
    static void putImage(const std::string& name, std::shared_ptr<Image> image, int32_t sizeCode);
    // Record: the size code byte, then the PNG bytes. Failures are ignored.
    static void saveData(const std::string& name, int32_t sizeCode, const std::vector<int8_t>& bytes);
    // The stored entry of name; none when missing, empty or not decodable.
    static std::shared_ptr<CachedImage> loadStored(const std::string& name);
    // Empties the map with clearAll, else drops the entries unused for more than minutes.
    static void checkDelHash(Map& map, int32_t minutes, bool clearAll);

    // zoom level + "ImgByName_" + name; the record store makes it a safe file name.
    static std::string recordName(const std::string& name);
    // The canvas clock in seconds, the clock of lastUseSeconds.
    static int64_t nowSeconds();
};
