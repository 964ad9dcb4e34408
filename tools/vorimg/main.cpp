// vorimg: "build SOURCE IMAGE" makes a screen image file from its text source, "dump IMAGE SOURCE"
// writes the source of any image file; the one undoes the other byte for byte.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "image_source.h"

namespace {

bool readFile(const char* name, std::string& bytes) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
    return !in.bad();
}

// Written beside the target and renamed over it, so a failed run never leaves half a file.
bool writeFile(const char* name, const std::string& bytes) {
    std::string temporary = std::string(name) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) return false;
    }
    return std::rename(temporary.c_str(), name) == 0;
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
