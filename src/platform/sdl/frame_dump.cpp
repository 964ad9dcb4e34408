// Frame dump files: one text line of numbers, then the video bytes, then the RGB pixels.
#include "platform/sdl/frame_dump.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/file_system.h"
#include "platform/video_memory.h"

namespace sdl {

// The header by snprintf: the program that writes dumps takes no stream of the C++ library.
bool writeFrameDump(const std::string& path, const FrameDump& frame) {
    char header[80];
    std::snprintf(header, sizeof header, "VORFRAME %d %d %d %d %d\n", frame.width, frame.height, frame.sequence,
                  frame.blinkShown ? 1 : 0, frame.pointerCell);
    std::string bytes = header;
    bytes.append(frame.cells.begin(), frame.cells.end());
    bytes.append(frame.rgb.begin(), frame.rgb.end());
    return writeFileAtomically(path.c_str(), bytes) == FileStatus::ok;
}

bool readFrameDump(const std::string& path, FrameDump& frame) {
    std::ifstream in(path, std::ios::binary);
    std::string word;
    int blink = 0;
    if (!(in >> word) || word != "VORFRAME") return false;
    if (!(in >> frame.width >> frame.height >> frame.sequence >> blink >> frame.pointerCell)) return false;
    if (in.get() != '\n' || frame.width <= 0 || frame.height <= 0 || frame.width > 8192 || frame.height > 8192)
        return false;
    frame.blinkShown = blink != 0;
    frame.cells.assign(platform::kVisibleBytes, 0);
    frame.rgb.assign(static_cast<size_t>(frame.width) * frame.height * 3, 0);
    in.read(reinterpret_cast<char*>(frame.cells.data()), platform::kVisibleBytes);
    in.read(reinterpret_cast<char*>(frame.rgb.data()), static_cast<std::streamsize>(frame.rgb.size()));
    return static_cast<bool>(in);
}

}  // namespace sdl
