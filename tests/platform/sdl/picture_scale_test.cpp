// Scaling the picture into the window: each window pixel shows the picture pixel under it, and a
// redrawn part gives exactly the pixels that a whole redraw gives there.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sdl/picture_scale.h"
#include "platform/pixels/raster.h"

namespace {

struct Case {
    const char* name;
    int windowWidth, windowHeight;
};

TEST(PictureScale, PartsMatchTheWholeAtEveryPlacement) {
    auto picture = std::make_unique<uint32_t[]>(640 * 400);
    for (int i = 0; i < 640 * 400; ++i) picture[i] = static_cast<uint32_t>(i + 1);
    const Case cases[] = {{"1x", 640, 400}, {"2x in full screen", 1280, 1024}, {"3x", 1920, 1200},
                          {"shrunk", 330, 200}, {"1x beside room", 1000, 700}};
    const sdl::PixelRect parts[] = {{40, 48, 8, 16}, {632, 384, 8, 16}, {0, 0, 640, 16}, {8, 16, 16, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdl::Placement p = sdl::placeScreen(c.windowWidth, c.windowHeight);
        std::vector<uint32_t> whole(static_cast<size_t>(c.windowWidth) * c.windowHeight);
        sdl::PixelRect all = sdl::scaleArea(picture.get(), {0, 0, 640, 400}, p, whole.data(), c.windowWidth);
        EXPECT_EQ(all.x, p.x);
        EXPECT_EQ(all.y, p.y);
        EXPECT_EQ(all.width, p.width);
        EXPECT_EQ(all.height, p.height);
        int scale = p.width / 640;
        if (scale >= 1) {  // every picture pixel is a square of scale x scale window pixels
            for (int y : {0, 123, 399})
                for (int x : {0, 321, 639})
                    for (int dy = 0; dy < scale; ++dy)
                        EXPECT_EQ(whole[(p.y + y * scale + dy) * c.windowWidth + p.x + x * scale + scale - 1],
                                  picture[y * 640 + x]);
        }
        for (const sdl::PixelRect& part : parts) {
            std::vector<uint32_t> some(whole.size(), 0);
            sdl::PixelRect drawn = sdl::scaleArea(picture.get(), part, p, some.data(), c.windowWidth);
            int wrong = 0;
            for (int y = 0; y < c.windowHeight; ++y) {
                for (int x = 0; x < c.windowWidth; ++x) {
                    bool inside = x >= drawn.x && x < drawn.x + drawn.width && y >= drawn.y && y < drawn.y + drawn.height;
                    size_t at = static_cast<size_t>(y) * c.windowWidth + x;
                    if (some[at] != (inside ? whole[at] : 0u)) ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0) << "part at " << part.x << "," << part.y;
            if (scale < 1) continue;  // a shrunk picture leaves some pixels out
            // At whole multiples the part drawn shows all of its picture pixels, its corners included.
            EXPECT_EQ(some[drawn.y * c.windowWidth + drawn.x], picture[part.y * 640 + part.x]);
            EXPECT_EQ(some[(drawn.y + drawn.height - 1) * c.windowWidth + drawn.x + drawn.width - 1],
                      picture[(part.y + part.height - 1) * 640 + part.x + part.width - 1]);
        }
    }
}

}  // namespace
