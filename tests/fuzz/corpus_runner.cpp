// A fuzz target run once on each file of its seed corpus (the folders or files named), in every build
// of the suite: a target that no longer builds, or that fails on a seed, fails the tests. The fuzzing
// itself is tools/fuzz/run_fuzzers.sh's, with clang's libFuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> paths;
    for (int i = 1; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            paths.emplace_back(argv[i]);
            continue;
        }
        for (const auto& entry : fs::directory_iterator(argv[i]))
            if (entry.is_regular_file()) paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    // Read before the target's start, which may enter a directory of its own.
    std::vector<std::pair<std::string, std::string>> seeds;
    for (const fs::path& path : paths) {
        std::ifstream in(path, std::ios::binary);
        seeds.emplace_back(path.filename().string(), std::string(std::istreambuf_iterator<char>(in), {}));
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds\n");
        return 1;
    }
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    for (const auto& [name, bytes] : seeds) {
        std::fprintf(stderr, "%s\n", name.c_str());  // the last name shown is the seed that failed
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu seeds\n", seeds.size());
    return 0;
}
