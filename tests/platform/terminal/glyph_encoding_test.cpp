// Glyphs for terminals that do not decode UTF-8: the locale's single-byte set, the terminal's
// line-drawing set for the frames, a plain stand-in for the rest; and what the start-up probe decides.
#include <gtest/gtest.h>

#include "platform/terminal/glyph_encoding.h"

namespace {

using terminal::Charset;

// xterm's terminfo: the line-drawing letters as themselves, switched by ESC ( 0 and ESC ( B.
const char* const kXtermAcsc = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

std::string encoded(const std::u32string& glyphs, const terminal::GlyphEncoding& encoding) {
    std::string out;
    bool inGraphics = false;
    for (char32_t glyph : glyphs) terminal::appendGlyph(out, glyph, encoding, inGraphics);
    terminal::leaveGraphics(out, encoding, inGraphics);
    return out;
}

TEST(GlyphEncoding, EachTerminalGetsWhatItCanShow) {
    const auto utf8 = terminal::encodingFor(Charset::utf8, kXtermAcsc, "\x1b(0", "\x1b(B");
    const auto latin1 = terminal::encodingFor(Charset::latin1, kXtermAcsc, "\x1b(0", "\x1b(B");
    const auto ascii = terminal::encodingFor(Charset::ascii, kXtermAcsc, "\x1b(0", "\x1b(B");
    const auto plain = terminal::encodingFor(Charset::ascii, nullptr, nullptr, nullptr);
    // The Linux console's: the line-drawing letters map to its code page's own bytes.
    const auto console = terminal::encodingFor(Charset::latin1, "q\304x\263l\332", "\x1b[11m", "\x1b[10m");
    const struct {
        const char* name;
        std::u32string glyphs;
        const terminal::GlyphEncoding& encoding;
        std::string bytes;
    } cases[] = {
        {"UTF-8 as it is", U"╔═╗é█♪", utf8, "\xe2\x95\x94\xe2\x95\x90\xe2\x95\x97\xc3\xa9\xe2\x96\x88\xe2\x99\xaa"},
        {"Latin-1 letters as bytes", U"Jörg é", latin1, "J\xf6rg \xe9"},
        {"frames in one run of the line-drawing set", U"╔═╗│a", latin1, "\x1b(0lqkx\x1b(Ba"},
        {"blocks and the note plainly", U"█▀▄♪", latin1, "###*"},
        {"ASCII has no Latin-1 letters", U"Jörg", ascii, "J?rg"},
        {"without a line-drawing set, plain frames", U"╔═╗║╚╝─│┼", plain, "+=+|++-|+"},
        {"the console's own bytes", U"─│┌", console, "\x1b[11m\xc4\xb3\xda\x1b[10m"},
        {"a frame glyph the set lacks is plain", U"┘", console, "+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encoded(c.glyphs, c.encoding), c.bytes);
    }
}

TEST(GlyphEncoding, TheProbeDecidesAndTheLocaleOnlyWithoutAnAnswer) {
    const struct {
        int advance;
        const char* codeset;
        Charset charset;
    } cases[] = {
        {1, "ANSI_X3.4-1968", Charset::utf8},  // a UTF-8 terminal in the C locale keeps its picture
        {1, "ISO-8859-1", Charset::utf8},      {2, "ISO-8859-1", Charset::latin1},
        {2, "ANSI_X3.4-1968", Charset::ascii}, {2, "UTF-8", Charset::ascii},
        {-1, "UTF-8", Charset::utf8},          {-1, "ISO-8859-15", Charset::latin1},
        {-1, "ANSI_X3.4-1968", Charset::ascii}, {-1, nullptr, Charset::ascii},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.advance) + " " + (c.codeset ? c.codeset : "none"));
        EXPECT_EQ(terminal::charsetOfProbe(c.advance, c.codeset), c.charset);
    }
}

}  // namespace
