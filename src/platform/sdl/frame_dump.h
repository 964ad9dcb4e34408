// Frames read back from the window, written to a file for tests and benchmarks (VOR_SDL_FRAME_DUMP).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdl {

// One presented frame: the window's pixels and the screen state it was drawn from.
struct FrameDump {
    int width = 0, height = 0;
    int sequence = 0;            // frames presented so far, this one included
    bool blinkShown = true;
    int pointerCell = -1;        // 0..1999, -1 when the pointer is hidden
    std::vector<uint8_t> cells;  // the 4000 bytes of visible video memory
    std::vector<uint8_t> rgb;    // width * height * 3
};

// Writes atomically: a reader sees the previous frame or this one, never part of one.
bool writeFrameDump(const std::string& path, const FrameDump& frame);
bool readFrameDump(const std::string& path, FrameDump& frame);

}  // namespace sdl
