// What every fuzz target shares: a scratch game directory, a fresh program, a run that may end.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "board/click.h"
#include "game/main_loop.h"
#include "platform/scripted/scripted.h"
#include "screen/pointer.h"

namespace fuzz {

// Each target works in a directory of its own, on tmpfs when there is one (the writes sync), removed
// when the run ends.
inline void enterScratchDirectory(const char* target) {
    static std::filesystem::path dir;
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    dir = base / (std::string("vor-fuzz-") + target + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(dir, error);
    });
}

inline void writeFile(const char* name, const uint8_t* data, size_t size) {
    std::ofstream(name, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
}

inline void writeFile(const char* name, const std::string& bytes) {
    writeFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

inline std::string plainImage() { return std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7) + std::string(16384, '\0'); }

inline void freshProgram() {
    resetProgramState();
    scripted::reset();
    pointerReset();
}

// Runs `body`; an end of the program (the image error, the farewell) is an ordinary outcome.
template <typename Body>
void runToEnd(Body body) {
    try {
        body();
    } catch (const scripted::Exit&) {
    }
}

// A broken promise of the code under test.
inline void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace fuzz
