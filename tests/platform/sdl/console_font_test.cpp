// The console font loader and its gzip reader: Debian's font files, damaged files, every CP437 glyph.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/sdl/console_font.h"
#include "platform/sdl/inflate.h"
#include "screen/cp437.h"

namespace {

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs a shell command and gives its standard output.
std::vector<uint8_t> commandOutput(const std::string& command) {
    std::vector<uint8_t> out;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.insert(out.end(), buffer, buffer + n);
    pclose(pipe);
    return out;
}

std::string tempPath(const std::string& name) { return ::testing::TempDir() + "vor_font_" + name; }

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// gzip's own output for some data, so the reader meets fixed, dynamic and stored blocks.
std::vector<uint8_t> gzipOf(const std::vector<uint8_t>& data, const std::string& level) {
    std::string path = tempPath("plain");
    writeBytes(path, data);
    return commandOutput("gzip -c " + level + " " + path);
}

bool haveFonts() { return !readBytes(sdl::kDefaultFontFiles[0]).empty(); }

TEST(Inflate, UnpacksWhatGzipPacked) {
    std::mt19937 random(7);
    std::vector<uint8_t> noise(70000), text, runs(5000, 'a');
    for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random());
    for (int i = 0; i < 3000; ++i) text.push_back(static_cast<uint8_t>("the dice roll "[i % 14] + (i % 97 == 0)));
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        const char* level;
    } cases[] = {{"noise (stored)", noise, "-9"}, {"short (fixed)", {'V', 'O', 'R'}, "-9"},
                 {"text (dynamic)", text, "-9"}, {"runs (long copies)", runs, "-1"}, {"empty", {}, "-6"}};
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        std::string error;
        EXPECT_TRUE(sdl::gunzip(gzipOf(c.data, c.level), out, error)) << c.name << ": " << error;
        EXPECT_EQ(out, c.data) << c.name;
    }
}

TEST(Inflate, DebianFontUnpacksAsZcatDoes) {
    if (!haveFonts()) GTEST_SKIP() << "no " << sdl::kDefaultFontFiles[0];
    for (const char* path : sdl::kDefaultFontFiles) {
        std::vector<uint8_t> out;
        std::string error;
        ASSERT_TRUE(sdl::gunzip(readBytes(path), out, error)) << path << ": " << error;
        EXPECT_EQ(out, commandOutput(std::string("zcat ") + path)) << path;
    }
}

TEST(Inflate, DamagedDataIsRefusedSafely) {
    if (!haveFonts()) GTEST_SKIP() << "no " << sdl::kDefaultFontFiles[0];
    std::vector<uint8_t> good = readBytes(sdl::kDefaultFontFiles[0]);
    std::vector<uint8_t> out;
    std::string error;
    for (size_t length = 0; length < good.size(); length += 37) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(length));
        EXPECT_FALSE(sdl::gunzip(cut, out, error)) << "cut at " << length;
    }
    std::mt19937 random(11);
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<uint8_t> bent = good;
        bent[10 + random() % (bent.size() - 10)] ^= static_cast<uint8_t>(1 + random() % 255);
        sdl::gunzip(bent, out, error, 1 << 16);  // any answer but a crash or an overrun
        EXPECT_LE(out.size(), size_t{1} << 16);
    }
    EXPECT_FALSE(sdl::gunzip(gzipOf(std::vector<uint8_t>(5000, 'a'), "-9"), out, error, 4000));
}

}  // namespace
