// The console font reader and the window's glyphs: Debian's fonts, damaged and packed files, the
// glyphs built in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/pixels/builtin_glyphs.h"
#include "platform/pixels/console_font.h"
#include "platform/pixels/window_glyphs.h"
#include "platform/utf8.h"
#include "support/scratch_directory.h"

namespace {

// Follows a font from file bytes to the window's glyph table. loadConsoleFont reads plain or
// gzipped files, parseConsoleFont takes bytes in memory, buildCp437Glyphs arranges fonts by code
// and lists the codes still missing, and windowGlyphs chooses between a named font and the
// built-in rows. The made-up fonts come from psf2Font, which fills each glyph's rows with the
// glyph's own index, so one byte of a result tells which glyph landed there.
constexpr uint8_t kLetterA = 'A';  // a glyph's index: code page 437 keeps ASCII where it is

// The fonts are merged in this order, the second filling codes that the first lacks.
const char* const kDebianFonts[] = {"/usr/share/consolefonts/FullGreek-VGA16.psf.gz",
                                    "/usr/share/consolefonts/Lat15-VGA16.psf.gz"};

// The stream closes on return, so gzip or the loader can read the complete file straight
// afterwards.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// `bytes` written to `name` in the directory and packed there by gzip; the packed file's path.
std::string gzipped(const vortest::ScratchDirectory& scratch, const std::string& name,
                    const std::vector<uint8_t>& bytes) {
    writeBytes(scratch.file(name), bytes);
    // gzip replaces the file with one ending in .gz, so the plain one is gone afterwards; -f
    // overwrites an earlier result without asking.
    std::string command = "gzip -9 -f '" + scratch.file(name) + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return scratch.file(name + ".gz");
}

// A PSF 2 font of `glyphs` 8x16 glyphs whose glyph g shows point `first` + g, each row holding g.
std::vector<uint8_t> psf2Font(int glyphs, char32_t first, bool table = true) {
    std::vector<uint8_t> d = {0x72, 0xB5, 0x4A, 0x86};
    // Appends a 32-bit value with its lowest byte first: 32 becomes 20 00 00 00 in hex.
    auto word = [&d](uint32_t v) {
        for (int i = 0; i < 4; ++i) d.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // The rest of the 32-byte header: version, header size, a flag for the Unicode table, glyph
    // count, bytes per glyph, height and width.
    for (uint32_t v : {0u, 32u, table ? 1u : 0u, static_cast<uint32_t>(glyphs), 16u, 16u, 8u}) word(v);
    // The index is stored in one byte, so glyphs can be told apart only up to a count of 256.
    for (int g = 0; g < glyphs; ++g) d.insert(d.end(), 16, static_cast<uint8_t>(g));
    // Each glyph's entry is its point in UTF-8 closed by 0xFF, a byte that UTF-8 never contains.
    for (int g = 0; table && g < glyphs; ++g) {
        std::string point;
        utf8::append(point, first + static_cast<char32_t>(g));
        d.insert(d.end(), point.begin(), point.end());
        d.push_back(0xFF);
    }
    return d;
}

// Taking the arrays by reference keeps their size, so sizeof covers all 256 glyphs; a plain array
// parameter would decay to a pointer and compare only a few bytes.
bool sameRows(const uint8_t (&a)[256][pixels::kGlyphHeight], const uint8_t (&b)[256][pixels::kGlyphHeight]) {
    return std::memcmp(a, b, sizeof a) == 0;
}

TEST(BuiltInGlyphs, DrawEveryGlyphTheGameWritesAndLeaveTheBlanksBlank) {
    for (int code : {14, 19, 95, 174, 175, 176, 179, 186, 187, 188, 191, 192, 196, 200, 201, 205, 217, 218, 219,
                     223, 254}) {
        int bits = 0;
        // Adds 1 for each row with a pixel set, so a single such row is enough to pass.
        for (uint8_t row : pixels::kBuiltInGlyphRows[code]) bits += row != 0;
        EXPECT_GT(bits, 0) << "code " << code;
    }
    for (int code : {0, 32, 255})
        for (uint8_t row : pixels::kBuiltInGlyphRows[code]) EXPECT_EQ(row, 0) << "code " << code;
    for (uint8_t row : pixels::kBuiltInGlyphRows[219]) EXPECT_EQ(row, 0xFF) << "the full block fills its cell";
}

// The conversion at build time gives what reading the fonts gives.
TEST(BuiltInGlyphs, AreTheGlyphsOfDebiansConsoleFonts) {
    std::vector<pixels::ConsoleFont> fonts(2);
    for (int i = 0; i < 2; ++i) {
        std::string error;
        // The fonts belong to the machine's own installation, so one that cannot be loaded skips
        // the comparison instead of failing it.
        if (!pixels::loadConsoleFont(kDebianFonts[i], fonts[i], error)) GTEST_SKIP() << error;
    }
    pixels::Cp437Glyphs set = pixels::buildCp437Glyphs(fonts);
    EXPECT_TRUE(set.missing.empty()) << set.missing.size() << " codes missing";
    EXPECT_TRUE(sameRows(set.rows, pixels::kBuiltInGlyphRows));
}

TEST(ConsoleFont, PlainAndPackedFilesReadAlike) {
    vortest::ScratchDirectory scratch;
    // 96 glyphs from 0x20 cover the points up to 0x7F; 'A' is 0x41 and so becomes glyph 0x21, or
    // 33.
    std::vector<uint8_t> plain = psf2Font(96, 0x20);
    writeBytes(scratch.file("plain.psf"), plain);
    std::string packed = gzipped(scratch, "packed.psf", plain);
    pixels::ConsoleFont a, b;
    std::string error;
    ASSERT_TRUE(pixels::loadConsoleFont(scratch.file("plain.psf"), a, error)) << error;
    ASSERT_TRUE(pixels::loadConsoleFont(packed, b, error)) << error;
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.glyphOfPoint, b.glyphOfPoint);
    EXPECT_EQ(a.glyphOfPoint.at(U'A'), 'A' - 0x20);
    pixels::Cp437Glyphs set = pixels::buildCp437Glyphs({a});
    EXPECT_EQ(set.rows[kLetterA][5], 'A' - 0x20);
    // A count of exactly 1 also shows that a missing code is listed once, not repeated.
    EXPECT_EQ(std::count(set.missing.begin(), set.missing.end(), 201), 1);  // no box drawing in it
}

TEST(ConsoleFont, LaterFontsFillWhatTheFirstLacks) {
    pixels::ConsoleFont latin, boxes;
    std::string error;
    ASSERT_TRUE(pixels::parseConsoleFont(psf2Font(96, 0x20), latin, error)) << error;
    // These 200 glyphs cover U+2500 to U+25C7, so U+2554 is glyph 0x54, the value expected below
    // in code 201.
    ASSERT_TRUE(pixels::parseConsoleFont(psf2Font(200, 0x2500), boxes, error)) << error;
    pixels::Cp437Glyphs set = pixels::buildCp437Glyphs({latin, boxes});
    EXPECT_EQ(set.rows[kLetterA][0], 'A' - 0x20);
    EXPECT_EQ(set.rows[201][0], 0x54);  // ╔ is U+2554
    EXPECT_EQ(std::count(set.missing.begin(), set.missing.end(), 201), 0);
}

TEST(ConsoleFont, DamagedFontsGiveAReasonNotACrash) {
    std::vector<uint8_t> good = psf2Font(96, 0x20);
    // The header still promises 96 glyphs, but only 50 of 16 bytes follow it.
    std::vector<uint8_t> badMagic = good, shortTable(good.begin(), good.begin() + 32 + 16 * 50);
    badMagic[0] = 0x73;
    // Each entry here takes two bytes, so the cut removes exactly five and the table still ends on
    // a closing 0xFF. The reader has to compare the number of entries with the glyph count to
    // notice.
    std::vector<uint8_t> cutUnicode(good.begin(), good.end() - 10);
    std::vector<uint8_t> wide = good;
    wide[28] = 9;  // 9 pixels wide
    // After the four-byte PSF 1 header come three bytes, too few even for one glyph of 16 rows.
    std::vector<uint8_t> psf1Short = {0x36, 0x04, 0x02, 16, 1, 2, 3};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"bad magic", badMagic, "bad magic"},
        {"short glyph table", shortTable, "glyph table is cut short"},
        {"short PSF 1 glyph table", psf1Short, "glyph table is cut short"},
        {"short Unicode table", cutUnicode, "Unicode table is cut short"},
        {"no Unicode table", psf2Font(96, 0x20, false), "no Unicode table"},
        {"not 8x16", wide, "not 8x16"},
        {"empty", {}, "bad magic"},
    };
    for (const Case& c : cases) {
        pixels::ConsoleFont font;
        std::string error;
        EXPECT_FALSE(pixels::parseConsoleFont(c.bytes, font, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// Files that cannot be read or unpacked are named with the reason; a packed file that would unpack
// to far more than a font is refused before it fills the memory.
TEST(ConsoleFont, UnreadableFilesAreNamedWithTheReason) {
    vortest::ScratchDirectory scratch;
    std::string packed = gzipped(scratch, "good.psf", psf2Font(96, 0x20));
    std::ifstream in(packed, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first 40 bytes still begin like a gzip file, so unpacking starts and then runs out of
    // data.
    writeBytes(scratch.file("cut.psf.gz"), std::vector<uint8_t>(bytes.begin(), bytes.begin() + 40));
    std::vector<uint8_t> bent = bytes;
    // A gzip file ends with four bytes of CRC and four of length, so the sixth byte from the end
    // lies in the CRC. The data itself unpacks, and only the final check can fail.
    bent[bent.size() - 6] ^= 0x55;  // the stored CRC
    writeBytes(scratch.file("bent.psf.gz"), bent);
    // Repeated bytes pack down to very little, so the packed size gives no warning; the limit has
    // to apply to what comes out.
    std::string huge = gzipped(scratch, "huge.psf", std::vector<uint8_t>(pixels::kMaxFontBytes + 1000, 0x36));
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {"/nonexistent/VOR.psf.gz", "No such file"},
        {scratch.file("cut.psf.gz"), "cannot be unpacked"},
        {scratch.file("bent.psf.gz"), "cannot be unpacked"},
        {huge, "too large"},
    };
    for (const Case& c : cases) {
        pixels::ConsoleFont font;
        std::string error;
        EXPECT_FALSE(pixels::loadConsoleFont(c.path, font, error)) << c.path;
        // Searching backwards from position 0 can match only at the start, so the message must
        // begin with the path.
        EXPECT_EQ(error.rfind(c.path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
    }
}

TEST(WindowGlyphs, BuiltInUnlessAFontIsNamed) {
    pixels::Cp437Glyphs glyphs;
    std::string warning, error;
    // A null pointer and an empty name both mean that no font is chosen. The cast gives both list
    // elements the same type, which the loop needs to deduce one.
    for (const char* none : {static_cast<const char*>(nullptr), ""}) {
        ASSERT_TRUE(pixels::windowGlyphs(none, glyphs, warning, error));
        EXPECT_TRUE(sameRows(glyphs.rows, pixels::kBuiltInGlyphRows));
        EXPECT_EQ(warning, "");
    }
}

// A chosen font draws what it has; the codes it lacks keep the built-in glyphs, and the player is told.
TEST(WindowGlyphs, ANamedFontDrawsWhatItHas) {
    vortest::ScratchDirectory scratch;
    writeBytes(scratch.file("latin.psf"), psf2Font(96, 0x20));
    pixels::Cp437Glyphs glyphs;
    std::string warning, error;
    ASSERT_TRUE(pixels::windowGlyphs(scratch.file("latin.psf").c_str(), glyphs, warning, error)) << error;
    EXPECT_EQ(glyphs.rows[kLetterA][3], 'A' - 0x20);
    // One byte per row makes kGlyphHeight the size of a whole glyph, so this compares code 201
    // alone with its built-in form.
    EXPECT_EQ(std::memcmp(glyphs.rows[201], pixels::kBuiltInGlyphRows[201], pixels::kGlyphHeight), 0);
    EXPECT_NE(warning.find("latin.psf has no glyph for"), std::string::npos) << warning;

    // A font with gaps only brings a warning, but one that cannot be read is an error: the call
    // fails rather than quietly using the built-in glyphs.
    EXPECT_FALSE(pixels::windowGlyphs("/nonexistent/font.psf", glyphs, warning, error));
    EXPECT_NE(error.find("/nonexistent/font.psf"), std::string::npos) << error;
    EXPECT_NE(error.find("VOR_FONT"), std::string::npos) << error;
}

}  // namespace
