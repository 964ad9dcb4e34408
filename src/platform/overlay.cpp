// The layers over the picture, and the picture the display shows with them.
#include "platform/overlay.h"

#include <cstring>

#include "platform/video_memory.h"

namespace platform {
namespace {

// The layers' cells, and the page composed from them at the last shownPicture.
struct OverlayRecord {
    std::vector<OverlayCell> layers[kOverlayLayers];
    uint8_t picture[kVisibleBytes] = {};
};
OverlayRecord overlay;

}  // namespace

void overlaySet(OverlayLayer layer, std::vector<OverlayCell> cells) {
    std::erase_if(cells, [](const OverlayCell& cell) {
        return cell.row < 1 || cell.row > kScreenRows || cell.column < 1 || cell.column > kScreenColumns;
    });
    overlay.layers[static_cast<int>(layer)] = std::move(cells);
}

const std::vector<OverlayCell>& overlayCells(OverlayLayer layer) { return overlay.layers[static_cast<int>(layer)]; }

void resetOverlay() { overlay = OverlayRecord{}; }

const uint8_t* shownPicture() {
    std::memcpy(overlay.picture, videoMemory(), kVisibleBytes);
    for (const std::vector<OverlayCell>& layer : overlay.layers) {
        for (const OverlayCell& cell : layer) {
            size_t at = static_cast<size_t>(cellOffset(cell.row, cell.column));
            overlay.picture[at] = cell.character;
            overlay.picture[at + 1] = cell.attribute;
        }
    }
    return overlay.picture;
}

}  // namespace platform
