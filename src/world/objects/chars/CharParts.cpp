// The part frame table, the placement of one part, special heads, the height rule and the
// class-wide character images.
#include <algorithm>
#include <cstddef>

#include "gfx/DrawConstants.h"
#include "gfx/FrameStrip.h"
#include "gfx/GraphicsContext.h"
#include "gfx/Image.h"
#include "ui/GameCanvas.h"
#include "world/WorldScreen.h"
#include "world/objects/SmallImageCache.h"
#include "world/objects/chars/Char.h"
#include "world/objects/effects/PartFrameList.h"

// Turns a part number and an animation frame into a placed image. Each entry here gives the index
// of a frame within the part and that part's offset from the character's position. partTemplate
// and partFrame resolve the part number against WorldScreen::partFrameLists, and paintPart adds
// the table offset to the frame's own. The inner order is head, leg, body, and usesPartImage
// depends on it. The head icon, the bare head and the height rule read the first head entry only.
const std::array<std::array<Char::PartRow, 3>, Char::kPartFrames> Char::partOffsets = {{
    {{{0, -13, 34}, {1, -8, 10}, {1, -9, 16}}},   {{{0, -13, 35}, {1, -8, 10}, {1, -9, 17}}},
    {{{1, -10, 33}, {2, -10, 11}, {2, -8, 16}}},  {{{1, -10, 32}, {3, -12, 10}, {3, -11, 15}}},
    {{{1, -10, 34}, {4, -8, 11}, {4, -7, 17}}},   {{{1, -10, 34}, {5, -12, 11}, {5, -9, 17}}},
    {{{1, -10, 33}, {6, -10, 10}, {6, -8, 16}}},  {{{0, -9, 36}, {7, -5, 17}, {7, -11, 25}}},
    {{{0, -7, 35}, {0, -18, 22}, {7, -10, 25}}},  {{{1, -11, 35}, {10, -3, 25}, {12, -10, 26}}},
    {{{1, -11, 37}, {11, -3, 25}, {12, -11, 27}}}, {{{0, -14, 34}, {12, -8, 21}, {9, -7, 31}}},
    {{{0, -12, 35}, {8, -5, 14}, {8, -15, 29}}},  {{{1, -9, 34}, {9, -12, 9}, {10, -7, 19}}},
    {{{1, -13, 34}, {9, -12, 9}, {11, -10, 19}}}, {{{1, -8, 32}, {9, -12, 9}, {2, -6, 15}}},
    {{{1, -8, 32}, {9, -12, 9}, {13, -12, 16}}},  {{{0, -10, 31}, {9, -12, 9}, {7, -13, 20}}},
    {{{0, -11, 32}, {9, -12, 9}, {8, -15, 26}}},  {{{0, -9, 33}, {9, -12, 9}, {14, -8, 18}}},
    {{{0, -11, 33}, {9, -12, 9}, {15, -6, 19}}},  {{{0, -16, 31}, {9, -12, 9}, {9, -8, 28}}},
    {{{0, -14, 34}, {1, -8, 10}, {8, -16, 28}}},  {{{0, -8, 36}, {7, -5, 17}, {0, -5, 25}}},
    {{{0, -9, 31}, {9, -12, 9}, {0, -6, 20}}},    {{{2, -9, 36}, {13, -5, 17}, {16, -11, 25}}},
    {{{1, -9, 34}, {8, -5, 13}, {10, -7, 19}}},   {{{1, -13, 34}, {8, -5, 13}, {11, -10, 19}}},
    {{{1, -8, 32}, {8, -5, 13}, {2, -6, 15}}},    {{{1, -8, 32}, {8, -5, 13}, {13, -12, 16}}},
    {{{0, -9, 33}, {8, -5, 13}, {14, -8, 18}}},   {{{0, -11, 33}, {8, -5, 13}, {15, -6, 19}}},
    {{{0, -16, 32}, {8, -5, 13}, {9, -8, 29}}},
}};

std::shared_ptr<Image> Char::imgEyesClosed, Char::imgEyesClosedVelar;
std::shared_ptr<Image> Char::imgMount10, Char::imgMount11, Char::imgMount20, Char::imgMount21, Char::imgMount22,
    Char::imgMount23, Char::imgMount30, Char::imgMount31, Char::imgWingedMount, Char::imgWingedMountWings;
std::shared_ptr<FrameStrip> Char::redEyeStrip;
// Parallel arrays: the key at position i belongs to the id at the same position, so both have to
// be filled in the same order.
std::vector<int16_t> Char::headIconKeys, Char::headIconIds;
bool Char::classImagesLoaded = false;

void Char::loadClassImages() {
    // The flag goes up before the first load, so later calls return at once and an image that did
    // not load is not tried again here.
    if (classImagesLoaded) return;
    classImagesLoaded = true;
    const auto load = [](const char* name) { return GameCanvas::loadImage(std::string("/mainImage/") + name); };
    imgEyesClosed = load("myTexture2dmat-trai-dat.png");
    imgEyesClosedVelar = load("myTexture2dmat-velar.png");
    imgMount10 = load("myTexture2dthucuoi10.png");
    imgMount11 = load("myTexture2dthucuoi11.png");
    imgMount20 = load("myTexture2dthucuoi20.png");
    imgMount21 = load("myTexture2dthucuoi21.png");
    imgMount22 = load("myTexture2dthucuoi22.png");
    imgMount23 = load("myTexture2dthucuoi23.png");
    imgMount30 = load("myTexture2dthucuoi30.png");
    imgMount31 = load("myTexture2dthucuoi31.png");
    imgWingedMount = load("myTexture2drong.png");
    imgWingedMountWings = load("myTexture2dcanhrong.png");
}

// References into the lists: every part of every character is looked up each frame, so no
// reference-count traffic here.
const std::shared_ptr<PartFrameList>& Char::partTemplate(int32_t partId) {
    // The function returns a reference, so a miss needs an empty pointer that outlives the call.
    static const std::shared_ptr<PartFrameList> none;
    const auto& lists = WorldScreen::partFrameLists;
    // The sign is tested before the cast, because -1 as size_t would become a huge index.
    if (partId < 0 || static_cast<size_t>(partId) >= lists.size()) return none;
    return lists[static_cast<size_t>(partId)];
}

// Either step can miss, an unknown part or an index past its frames, and both give an empty
// pointer. Callers test for it instead of checking ranges themselves. The reference is for
// immediate use: it dangles once the lists are resized.
const std::shared_ptr<PartFrame>& Char::partFrame(int32_t partId, int32_t index) {
    static const std::shared_ptr<PartFrame> none;
    const std::shared_ptr<PartFrameList>& list = partTemplate(partId);
    if (!list || index < 0 || static_cast<size_t>(index) >= list->frames.size()) return none;
    return list->frames[static_cast<size_t>(index)];
}

// Returns false when nothing was drawn, and outX and outY then keep their old values. On success
// they receive the anchor point used, which lets a caller attach something to the part.
bool Char::paintPart(GraphicsContext& g, int32_t partId, int32_t f, int32_t r, int32_t x, int32_t y, int32_t dir,
                     int32_t* outX, int32_t* outY) {
    if (f < 0 || f >= kPartFrames || r < 0 || r > 2) return false;
    const PartRow& row = partOffsets[static_cast<size_t>(f)][static_cast<size_t>(r)];
    const std::shared_ptr<PartFrame>& pf = partFrame(partId, row.index);
    if (!pf) return false;
    const bool right = dir == 1;
    // The horizontal offset flips with the facing. With x = 100, row.dx = -13 and pf->dx = 2, the
    // anchor is 89 facing right and 111 facing left.
    const int32_t px = x + (right ? 1 : -1) * (row.dx + pf->dx);
    // The table's dy counts upwards and the frame's own dy downwards: y = 200, pf->dy = 3 and
    // row.dy = 34 give 169.
    const int32_t py = y + pf->dy - row.dy;
    // Mirror and anchor change together. Facing left, px marks the right edge of the image, which
    // keeps the figure symmetrical about x.
    SmallImageCache::drawIcon(g, pf->imageId, px, py, right ? 0 : GraphicsContext::TRANSFORM_MIRROR,
                              right ? 0 : DrawConstants::TOP_RIGHT);
    if (outX) *outX = px;
    if (outY) *outY = py;
    return true;
}

// The first entry of a row is the head it applies to, and the whole row is then cycled, one step
// per four ticks. A head without a row comes back unchanged.
int32_t Char::specialHeadId(int32_t headId) const {
    for (const std::vector<int32_t>& row : specialHeads) {
        if (row.empty() || row.front() != headId) continue;
        const int32_t n = static_cast<int32_t>(row.size());
        // With three heads, tick 9 gives 9 / 4 = 2 and tick 12 wraps to 0. Adding n keeps a
        // negative counter in range: -5 / 4 = -1 becomes 2.
        const int32_t i = ((specialHeadTicks / 4) % n + n) % n;
        return row[static_cast<size_t>(i)];
    }
    return headId;
}

bool Char::usesPartImage(int32_t imageId) const {
    // Same order as the table's inner entries; changing one without the other would look up legs
    // with head indices.
    const int32_t parts[3] = {head, leg, body};
    for (const auto& frameRows : partOffsets) {
        for (size_t r = 0; r < 3; ++r) {
            const std::shared_ptr<PartFrame>& pf = partFrame(parts[r], frameRows[r].index);
            if (pf && pf->imageId == imageId) return true;
        }
    }
    return false;
}

// Linear search by the current head. The first match wins, the shorter array bounds the scan, and
// -1 means no entry.
int32_t Char::lookupPart() const {
    const size_t n = std::min(headIconKeys.size(), headIconIds.size());
    for (size_t i = 0; i < n; ++i) {
        if (headIconKeys[i] == head) return headIconIds[i];
    }
    return -1;
}

// A transform of 1 or invisibility fixes the height at 60. Otherwise it follows the head's first
// frame: 34 from the table plus the frame's dy plus 10, so a dy of 0 gives 44.
void Char::updateHeight() {
    if (transform == 1 || invisible) {
        height = 60;
        return;
    }
    // without a head frame 0 the last height stays
    if (const std::shared_ptr<PartFrame>& pf = partFrame(head, 0)) height = partOffsets[0][0].dy + pf->dy + 10;
}

void Char::paintPartIcon(GraphicsContext& g, int32_t px, int32_t py, int32_t transform_) {
    const PartRow& row = partOffsets[0][0];
    const std::shared_ptr<PartFrame>& pf = partFrame(head, row.index);
    if (!pf) return;
    // Only the horizontal offsets count here; vertically the icon sits 3 below py whatever the
    // frame says. With px = 50 and pf->dx = 4, x is 50 - 13 + 4 - 3 = 38.
    SmallImageCache::drawIcon(g, pf->imageId, px + row.dx + pf->dx - 3, py + 3, transform_,
                              DrawConstants::BOTTOM_LEFT);
}

void Char::paintHeadAt(GraphicsContext& g, int32_t px, int32_t py, bool mirrored) {
    const std::shared_ptr<PartFrame>& pf = partFrame(head, partOffsets[0][0].index);
    if (!pf) return;
    // No table offset applies: the given point is the middle of the image's right edge, mirrored
    // or not.
    SmallImageCache::drawIcon(g, pf->imageId, px, py, mirrored ? GraphicsContext::TRANSFORM_MIRROR : 0,
                              GraphicsContext::RIGHT | GraphicsContext::VCENTER);
}
