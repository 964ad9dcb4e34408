// The console font loader and its gzip reader: Debian's font files, damaged files, every CP437 glyph.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/sdl/console_font.h"
#include "platform/sdl/inflate.h"
#include "screen/cp437.h"

namespace {

// Feeds gzip data and console fonts to the unpacker and the font parser, and checks both what they
// produce and the reason they give when they refuse. The inputs come from three places: the
// installed Debian fonts, data packed on the spot by the gzip command, and small PSF 2 fonts built
// in memory. Glyph tests go on to merge the parsed fonts into one CP437 set and look at single
// rows of it. Tests that need the installed fonts skip themselves when the first one cannot be
// read.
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
    // The data may hold zero bytes, so it is appended by the count fread gives and not as a
    // string; a count of 0 ends the loop at end of output or on an error.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.insert(out.end(), buffer, buffer + n);
    pclose(pipe);
    return out;
}

// Unique to this process: ctest runs the tests of this file side by side.
std::string tempPath(const std::string& name) {
    std::string path = ::testing::TempDir();
    path += "vor_font_";
    path += std::to_string(getpid());
    path += '_';
    path += name;
    return path;
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// gzip's own output for some data, so the reader meets fixed, dynamic and stored blocks.
std::vector<uint8_t> gzipOf(const std::vector<uint8_t>& data, const std::string& level) {
    // The name is the same for each call in this process, so the file is written, packed and
    // removed before the function returns. Given a path, gzip also stores the file's name in the
    // header, which the reader has to step over.
    std::string path = tempPath("plain");
    writeBytes(path, data);
    std::string command = "gzip -c ";
    command += level;
    command += ' ';
    command += path;
    std::vector<uint8_t> packed = commandOutput(command);
    std::remove(path.c_str());
    return packed;
}

// A file that cannot be opened reads as no bytes, so a missing font and an empty one both count as
// absent. Only the first default font is looked at.
bool haveFonts() { return !readBytes(sdl::kDefaultFontFiles[0]).empty(); }

TEST(Inflate, UnpacksWhatGzipPacked) {
    std::mt19937 random(7);
    // A stored block holds at most 65535 bytes, so 70000 bytes of noise need more than one. The
    // run of 5000 equal bytes makes copies that overlap their own output, which must be done byte
    // by byte from the front.
    std::vector<uint8_t> noise(70000), text, runs(5000, 'a');
    for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random());
    // The phrase is 14 characters long and repeats; raising one byte in 97 by one breaks the
    // repetition, so literals and copies are mixed.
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
    // A shorter prefix lacks at least part of the trailer, so it has to be refused even where the
    // packed data itself is whole. Length 0 is among the cuts.
    for (size_t length = 0; length < good.size(); length += 37) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(length));
        EXPECT_FALSE(sdl::gunzip(cut, out, error)) << "cut at " << length;
    }
    std::mt19937 random(11);
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<uint8_t> bent = good;
        // The first 10 bytes, gzip's fixed header, are left alone so that the damage reaches what
        // follows. The XOR value is 1 to 255, never 0, so the chosen byte does change.
        bent[10 + random() % (bent.size() - 10)] ^= static_cast<uint8_t>(1 + random() % 255);
        sdl::gunzip(bent, out, error, 1 << 16);  // any answer but a crash or an overrun
        EXPECT_LE(out.size(), size_t{1} << 16);
    }
    // Sound data is refused too when it unpacks to more than the limit: 5000 bytes against 4000.
    EXPECT_FALSE(sdl::gunzip(gzipOf(std::vector<uint8_t>(5000, 'a'), "-9"), out, error, 4000));
}

// A PSF 2 font of `glyphs` 8x16 glyphs whose glyph g shows point `first` + g, each row holding g.
std::vector<uint8_t> psf2Font(int glyphs, char32_t first, bool table = true) {
    std::vector<uint8_t> d = {0x72, 0xB5, 0x4A, 0x86};
    auto word = [&d](uint32_t v) {
        // PSF 2 header words are little-endian, lowest byte first.
        for (int i = 0; i < 4; ++i) d.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // After the magic come version, header size, flags (1 means a Unicode table follows), glyph
    // count, bytes per glyph, height and width. With the magic that is 8 words, the 32 bytes the
    // header size states.
    for (uint32_t v : {0u, 32u, table ? 1u : 0u, static_cast<uint32_t>(glyphs), 16u, 16u, 8u}) word(v);
    for (int g = 0; g < glyphs; ++g) d.insert(d.end(), 16, static_cast<uint8_t>(g));
    for (int g = 0; table && g < glyphs; ++g) {
        char32_t point = first + static_cast<char32_t>(g);
        if (point < 0x80) {
            d.push_back(static_cast<uint8_t>(point));
        } else {  // two or three bytes of UTF-8
            // U+2554 becomes E2 95 94: 0xE0 | 2, then 0x80 | 0x15, then 0x80 | 0x14. Below 0x800
            // this byte is left out and the next one leads with 0xC0.
            if (point >= 0x800) d.push_back(static_cast<uint8_t>(0xE0 | point >> 12));
            d.push_back(static_cast<uint8_t>((point >= 0x800 ? 0x80 : 0xC0) | ((point >> 6) & 0x3F)));
            d.push_back(static_cast<uint8_t>(0x80 | (point & 0x3F)));
        }
        // 0xFF ends a glyph's entry in the table; it cannot occur inside UTF-8.
        d.push_back(0xFF);
    }
    return d;
}

TEST(ConsoleFont, DefaultFontsGiveEveryCp437Glyph) {
    if (!haveFonts()) GTEST_SKIP() << "no " << sdl::kDefaultFontFiles[0];
    std::vector<sdl::ConsoleFont> fonts(2);
    std::string error;
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(sdl::loadConsoleFont(sdl::kDefaultFontFiles[i], fonts[i], error)) << error;
    sdl::Cp437Glyphs set = sdl::buildCp437Glyphs(fonts);
    // The message is evaluated only when the check fails, so missing[0] is not read from an empty
    // list.
    EXPECT_TRUE(set.missing.empty()) << set.missing.size() << " codes missing, the first " << set.missing[0];
    // The glyphs the game writes are drawn (not blank), the blanks are blank.
    for (int code : {14, 19, 95, 174, 175, 176, 179, 186, 187, 188, 191, 192, 196, 200, 201, 205, 217, 218, 219,
                     223, 254}) {
        int bits = 0;
        // Counts rows with something lit in them, not single bits.
        for (uint8_t row : set.rows[code]) bits += row != 0;
        EXPECT_GT(bits, 0) << "code " << code;
    }
    for (int code : {0, 32, 255})
        for (uint8_t row : set.rows[code]) EXPECT_EQ(row, 0) << "code " << code;
    // The full block fills its cell.
    for (uint8_t row : set.rows[219]) EXPECT_EQ(row, 0xFF);
}

TEST(ConsoleFont, PlainAndPackedFontsReadAlike) {
    std::vector<uint8_t> plain = psf2Font(96, 0x20);
    sdl::ConsoleFont a, b;
    std::string error;
    ASSERT_TRUE(sdl::parseConsoleFont(plain, a, error)) << error;
    ASSERT_TRUE(sdl::parseConsoleFont(gzipOf(plain, "-9"), b, error)) << error;
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.glyphOfPoint, b.glyphOfPoint);
    // The glyph index is the distance from the font's first point: 0x41 - 0x20 = 33. psf2Font puts
    // that same number into the glyph's rows, which is why the merged set can be checked against
    // it.
    EXPECT_EQ(a.glyphOfPoint.at(U'A'), 'A' - 0x20);
    sdl::Cp437Glyphs set = sdl::buildCp437Glyphs({a});
    EXPECT_EQ(set.rows['A'][5], 'A' - 0x20);
    EXPECT_EQ(std::count(set.missing.begin(), set.missing.end(), 201), 1);  // no box drawing in it
}

TEST(ConsoleFont, LaterFontsFillWhatTheFirstLacks) {
    sdl::ConsoleFont latin, boxes;
    std::string error;
    ASSERT_TRUE(sdl::parseConsoleFont(psf2Font(96, 0x20), latin, error)) << error;
    // These 200 glyphs cover U+2500 to U+25C7, so the two fonts share no point and a glyph's
    // source is plain from its rows.
    ASSERT_TRUE(sdl::parseConsoleFont(psf2Font(200, 0x2500), boxes, error)) << error;
    sdl::Cp437Glyphs set = sdl::buildCp437Glyphs({latin, boxes});
    EXPECT_EQ(set.rows['A'][0], 'A' - 0x20);
    EXPECT_EQ(set.rows[201][0], 0x54);  // ╔ is U+2554
    EXPECT_EQ(std::count(set.missing.begin(), set.missing.end(), 201), 0);
}

TEST(ConsoleFont, DamagedFilesGiveAReasonNotACrash) {
    std::vector<uint8_t> good = psf2Font(96, 0x20);
    std::vector<uint8_t> packed = gzipOf(good, "-9");
    // Keeps the header and 50 of the 96 glyphs, though the header still promises 96.
    std::vector<uint8_t> badMagic = good, shortTable(good.begin(), good.begin() + 32 + 16 * 50);
    badMagic[0] = 0x73;
    std::vector<uint8_t> cutGzip(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    // Entries here are two bytes, a character and 0xFF, so this drops the last five whole entries
    // and leaves the glyph table intact.
    std::vector<uint8_t> cutUnicode(good.begin(), good.end() - 10);
    std::vector<uint8_t> wide = good;
    // Byte 28 is the low byte of the header's last word, the width.
    wide[28] = 9;  // 9 pixels wide
    // A PSF 1 font has at least 256 glyphs, so at 16 bytes each it needs 4096 bytes where 3
    // follow.
    std::vector<uint8_t> psf1Short = {0x36, 0x04, 0x02, 16, 1, 2, 3};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"bad magic", badMagic, "bad magic"},
        {"truncated gzip", cutGzip, "cannot be unpacked"},
        {"short glyph table", shortTable, "glyph table is cut short"},
        {"short PSF 1 glyph table", psf1Short, "glyph table is cut short"},
        {"short Unicode table", cutUnicode, "Unicode table is cut short"},
        {"no Unicode table", psf2Font(96, 0x20, false), "no Unicode table"},
        {"not 8x16", wide, "not 8x16"},
        {"empty", {}, "bad magic"},
    };
    for (const Case& c : cases) {
        sdl::ConsoleFont font;
        std::string error;
        EXPECT_FALSE(sdl::parseConsoleFont(c.bytes, font, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(ConsoleFont, MissingFileIsNamed) {
    sdl::ConsoleFont font;
    std::string error;
    EXPECT_FALSE(sdl::loadConsoleFont("/nonexistent/VOR.psf.gz", font, error));
    EXPECT_NE(error.find("/nonexistent/VOR.psf.gz"), std::string::npos) << error;
    // The gzip magic and method are right, but six bytes are fewer than the ten of the fixed
    // header, so the file gets as far as the unpacker and fails there.
    writeBytes(tempPath("cut.psf.gz"), {0x1F, 0x8B, 8, 0, 0, 0});
    EXPECT_FALSE(sdl::loadConsoleFont(tempPath("cut.psf.gz"), font, error));
    EXPECT_NE(error.find("cut.psf.gz: it cannot be unpacked"), std::string::npos) << error;
    std::remove(tempPath("cut.psf.gz").c_str());
}

}  // namespace
