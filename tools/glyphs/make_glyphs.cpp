// Build-time tool: the CP437 glyph table from console fonts, written as C++ source with the
// fonts' copyright notice. Usage: make_glyphs OUTPUT.cpp NOTICE.txt FONT...
// The first font gives every glyph it has, each later one fills in what the earlier ones lack; a
// code that none of them shows fails the build.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pixels/console_font.h"

namespace {

std::string commentLines(const std::string& text) {
    std::istringstream lines(text);
    std::string out, line;
    while (std::getline(lines, line)) out += line.empty() ? "//\n" : "// " + line + "\n";
    return out;
}

std::string source(const pixels::Cp437Glyphs& glyphs, const std::string& notice) {
    std::string out = "// Generated at build time by tools/glyphs/make_glyphs from Debian's console fonts; do not edit.\n//\n";
    out += commentLines(notice);
    out += "#include \"platform/pixels/builtin_glyphs.h\"\n\nnamespace pixels {\n\n";
    out += "const uint8_t kBuiltInGlyphRows[256][kGlyphHeight] = {\n";
    char hex[8];
    for (int code = 0; code < 256; ++code) {
        out += "    {";
        for (int row = 0; row < pixels::kGlyphHeight; ++row) {
            std::snprintf(hex, sizeof hex, "0x%02X", glyphs.rows[code][row]);
            out += row ? ", " : "";
            out += hex;
        }
        out += "},  // " + std::to_string(code) + "\n";
    }
    out += "};\n\n}  // namespace pixels\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_glyphs OUTPUT.cpp NOTICE.txt FONT...\n");
        return 2;
    }
    std::ifstream noticeFile(argv[2]);
    std::stringstream notice;
    notice << noticeFile.rdbuf();
    if (!noticeFile || notice.str().empty()) {
        std::fprintf(stderr, "make_glyphs: cannot read the notice %s\n", argv[2]);
        return 1;
    }
    std::vector<pixels::ConsoleFont> fonts(static_cast<size_t>(argc - 3));
    for (int i = 3; i < argc; ++i) {
        std::string error;
        if (!pixels::loadConsoleFont(argv[i], fonts[static_cast<size_t>(i - 3)], error)) {
            std::fprintf(stderr, "make_glyphs: %s (Debian package console-setup-linux)\n", error.c_str());
            return 1;
        }
    }
    pixels::Cp437Glyphs glyphs = pixels::buildCp437Glyphs(fonts);
    if (!glyphs.missing.empty()) {
        std::fprintf(stderr, "make_glyphs: the fonts have no glyph for %zu codes of code page 437, the first %d\n",
                     glyphs.missing.size(), glyphs.missing[0]);
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << source(glyphs, notice.str());
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_glyphs: cannot write %s\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
