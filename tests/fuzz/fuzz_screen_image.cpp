// Fuzz target: a screen image file loaded over video memory, then saved and loaded again.
#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "screen/text_screen.h"

// Loads the input as a screen image and, when it is accepted, requires that saving and loading it
// again gives the same video memory; a refused image ends the run early.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::enterScratchDirectory("image");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::freshProgram();
    fuzz::writeFile("SIDE.IMG", data, size);
    if (loadScreenImage("SIDE.IMG") != ImageResult::ok) return 0;
    static uint8_t loaded[kVideoBytes];
    std::memcpy(loaded, screen.video, kVideoBytes);
    fuzz::check(saveScreenImage("BACK.IMG") == ImageResult::ok);
    // Without this fill the comparison could pass on bytes left over from the first load.
    std::memset(screen.video, 0xAA, kVideoBytes);
    fuzz::check(loadScreenImage("BACK.IMG") == ImageResult::ok);
    fuzz::check(std::memcmp(loaded, screen.video, kVideoBytes) == 0);
    return 0;
}
