// vorimg: "build SOURCE IMAGE" makes a screen image file from its text source, "dump IMAGE SOURCE"
// writes the source of any image file; the one undoes the other byte for byte.
#include <cstdio>
#include <cstring>
#include <string>

#include "image_source.h"
#include "platform/file_system.h"

namespace {

// Sources and images are small; anything larger is not one of them.
constexpr size_t kInputLimit = 1024 * 1024;

bool readFile(const char* name, std::string& bytes) {
    return readWholeFile(name, bytes, kInputLimit) == FileStatus::ok;
}

// The game's own atomic replacement, so a failed run never leaves half a file or a stray temporary.
bool writeFile(const char* name, const std::string& bytes) {
    return writeFileAtomically(name, bytes) == FileStatus::ok;
}

int usage() {
    std::fputs("usage: vorimg build SOURCE IMAGE\n       vorimg dump IMAGE SOURCE\n", stderr);
    return 2;
}

int fail(const char* what, const char* name) {
    std::fprintf(stderr, "vorimg: %s %s\n", what, name);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return usage();
    bool build = std::strcmp(argv[1], "build") == 0;
    if (!build && std::strcmp(argv[1], "dump") != 0) return usage();
    std::string input, output, error;
    if (!readFile(argv[2], input)) return fail("cannot read", argv[2]);
    if (build) {
        if (!buildImage(input, output, error)) {
            std::fprintf(stderr, "%s:%s\n", argv[2], error.substr(5).c_str());
            return 1;
        }
    } else {
        output = dumpImage(input);
    }
    if (!writeFile(argv[3], output)) return fail("cannot write", argv[3]);
    return 0;
}
