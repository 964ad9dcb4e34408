// Scaling the picture into the window: whole multiples repeat every pixel exactly, other sizes blend
// an edge over one window pixel at most, and redrawing a changed part gives what a whole redraw gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/sdl/picture_scale.h"
#include "platform/pixels/raster.h"

namespace {

// Scales a 640 by 400 picture into windows of several sizes and compares pixels. One table of
// placements serves the tests: whole multiples, a shrunk picture, and sizes in between, some with
// empty margins around the picture. A shared helper draws the whole picture into a fresh window
// buffer; the tests then look for exact repetition, for the width of blended edges, and for
// equality between a partial and a whole redraw.
struct Case {
    const char* name;
    sdl::Placement placement;
    int windowWidth, windowHeight;
};

const Case kCases[] = {
    {"1x", {0, 0, 640, 400}, 640, 400},
    {"2x", {0, 112, 1280, 800}, 1280, 1024},
    {"3x", {0, 0, 1920, 1200}, 1920, 1200},
    {"shrunk", {0, 0, 330, 206}, 330, 206},
    {"1366x768 filled", {68, 0, 1229, 768}, 1366, 768},
    {"a phone sideways", {330, 0, 1872, 1170}, 2532, 1170},
    {"a phone upright", {0, 900, 1170, 731}, 1170, 2532},
    {"just above 1x", {0, 0, 647, 404}, 647, 404},
};

std::vector<uint32_t> scaled(const uint32_t* picture, const Case& c) {
    // The buffer starts as zeros, so margins outside the placement compare equal between two
    // windows unless something draws there.
    std::vector<uint32_t> window(static_cast<size_t>(c.windowWidth) * c.windowHeight);
    sdl::PixelRect all = sdl::scaleArea(picture, {0, 0, 640, 400}, c.placement, window.data(), c.windowWidth);
    EXPECT_EQ(all.x, c.placement.x);
    EXPECT_EQ(all.y, c.placement.y);
    EXPECT_EQ(all.width, c.placement.width);
    EXPECT_EQ(all.height, c.placement.height);
    return window;
}

TEST(PictureScale, WholeMultiplesRepeatEveryPixelExactly) {
    auto picture = std::make_unique<uint32_t[]>(640 * 400);
    // An odd multiplier keeps 24-bit values distinct for fewer than 2^24 inputs, so no two pixels
    // share a colour and one taken from the wrong place shows.
    for (int i = 0; i < 640 * 400; ++i) picture[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    for (const Case& c : kCases) {
        // Integer division: 1229 / 640 gives 1, and 640 is not 1229, so that case is skipped. The
        // shrunk case gives 0 and is skipped as well, before anything is divided by the scale.
        int scale = c.placement.width / 640;
        if (scale * 640 != c.placement.width) continue;
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> window = scaled(picture.get(), c);
        int wrong = 0;
        for (int y = 0; y < c.placement.height; ++y)
            for (int x = 0; x < c.placement.width; ++x)
                wrong += window[(c.placement.y + y) * c.windowWidth + c.placement.x + x] !=
                         picture[y / scale * 640 + x / scale];
        EXPECT_EQ(wrong, 0);
    }
}

// Black and white bands three pixels wide, one picture across and one down: along the bands'
// direction every edge shows pure colours on both sides with at most one blended pixel between.
TEST(PictureScale, AnEdgeIsBlendedOverOnePixelAtMost) {
    auto picture = std::make_unique<uint32_t[]>(640 * 400);
    auto blended = [](uint32_t pixel) { return pixel != 0 && pixel != 0xFFFFFF; };
    for (bool across : {true, false}) {
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 640; ++x) picture[y * 640 + x] = ((across ? x : y) / 3) % 2 ? 0xFFFFFFu : 0u;
        for (const Case& c : kCases) {
            if (c.placement.width < 640) continue;  // shrunk: a band may fall between two pixels
            SCOPED_TRACE(testing::Message() << c.name << (across ? " across" : " down"));
            std::vector<uint32_t> window = scaled(picture.get(), c);
            // Lets the same loops walk across vertical bands or down horizontal ones; along runs
            // through the edges, other picks the line.
            auto at = [&](int along, int other) {
                int x = across ? along : other, y = across ? other : along;
                return window[(c.placement.y + y) * c.windowWidth + c.placement.x + x];
            };
            int length = across ? c.placement.width : c.placement.height;
            int breadth = across ? c.placement.height : c.placement.width;
            int wide = 0, edges = 0, blends = 0;
            // Every 37th line is enough, since the picture does not change along a band.
            for (int other = 0; other < breadth; other += 37) {
                for (int along = 1; along < length; ++along) {
                    wide += blended(at(along, other)) && blended(at(along - 1, other));
                    blends += blended(at(along, other));
                    // Counts steps between black and anything else, so the check below proves that
                    // the bands were drawn and that the window is not one flat colour.
                    edges += (at(along, other) == 0) != (at(along - 1, other) == 0);
                }
            }
            EXPECT_EQ(wide, 0) << "an edge blended over two pixels";
            if (c.placement.width % 640 == 0) {
                EXPECT_EQ(blends, 0);
            }
            EXPECT_GT(edges, 0);
        }
    }
}

TEST(PictureScale, ARedrawnPartGivesWhatAWholeRedrawGives) {
    auto before = std::make_unique<uint32_t[]>(640 * 400);
    auto after = std::make_unique<uint32_t[]>(640 * 400);
    for (int i = 0; i < 640 * 400; ++i) before[i] = static_cast<uint32_t>(i % 7 * 0x102030);
    // In picture pixels: one cell inside, the last cell in the bottom right corner, the whole top
    // row, and a block of two by two cells.
    const sdl::PixelRect parts[] = {{40, 48, 8, 16}, {632, 384, 8, 16}, {0, 0, 640, 16}, {8, 16, 16, 32}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const sdl::PixelRect& part : parts) {
            for (int i = 0; i < 640 * 400; ++i) after[i] = before[i];
            // 0xFFFFFF is odd, so no value equals its own complement and the whole part really
            // changes.
            for (int y = part.y; y < part.y + part.height; ++y)
                for (int x = part.x; x < part.x + part.width; ++x) after[y * 640 + x] = 0xFFFFFF - before[y * 640 + x];
            std::vector<uint32_t> window = scaled(before.get(), c);
            std::vector<uint32_t> whole = scaled(after.get(), c);
            // The window still shows the old picture. Window pixels that blend the part with its
            // neighbours must be redrawn too, and the rest must stay as it was, as the whole
            // buffer is compared.
            sdl::scaleArea(after.get(), part, c.placement, window.data(), c.windowWidth);
            int wrong = 0;
            for (size_t i = 0; i < window.size(); ++i) wrong += window[i] != whole[i];
            EXPECT_EQ(wrong, 0) << "part at " << part.x << "," << part.y;
        }
    }
}

// An output too large to hold at once (the page's canvas, the window's pixels on X) takes the window's
// rows a band at a time: the bands together are the whole, for a band of any height, and each band
// gives the part of it written.
TEST(PictureScale, BandsOfRowsGiveWhatAWholeRedrawGives) {
    auto picture = std::make_unique<uint32_t[]>(640 * 400);
    for (int i = 0; i < 640 * 400; ++i) picture[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    const uint32_t* pixels = picture.get();
    sdl::PictureRow row = [pixels](int y) { return pixels + y * 640; };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> whole = scaled(pixels, c);
        for (int bandRows : {1, 7, 64}) {
            std::vector<uint32_t> window(whole.size()), band(static_cast<size_t>(bandRows) * c.windowWidth);
            for (int top = 0; top < c.windowHeight; top += bandRows) {
                std::fill(band.begin(), band.end(), 0x123456);
                sdl::PixelRect part = sdl::scaleArea(row, {0, 0, 640, 400}, c.placement, band.data(), c.windowWidth, top,
                                                     top + bandRows);
                for (int y = part.y; y < part.y + part.height; ++y)
                    for (int x = part.x; x < part.x + part.width; ++x)
                        window[y * c.windowWidth + x] = band[(y - top) * c.windowWidth + x];
            }
            int wrong = 0;
            for (size_t i = 0; i < window.size(); ++i) wrong += window[i] != whole[i];
            EXPECT_EQ(wrong, 0) << "bands of " << bandRows << " rows";
        }
    }
}

}  // namespace
