// Console font files: PSF 1 and PSF 2 headers, glyph tables and Unicode tables; the CP437 glyph set.
#include "platform/pixels/console_font.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/glyphs.h"
#include "platform/utf8.h"

namespace pixels {

namespace {

uint32_t le32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void mapPoint(ConsoleFont& font, char32_t point, int glyph) { font.glyphOfPoint.emplace(point, glyph); }

// PSF 1: 16-bit points per glyph, 0xFFFE starts sequences, 0xFFFF ends the glyph's entry.
bool psf1Table(const std::vector<uint8_t>& d, size_t pos, int glyphs, ConsoleFont& font) {
    for (int g = 0; g < glyphs; ++g) {
        bool sequence = false;
        for (;;) {
            if (d.size() - pos < 2) return false;
            uint16_t point = static_cast<uint16_t>(d[pos] | d[pos + 1] << 8);
            pos += 2;
            if (point == 0xFFFF) break;
            if (point == 0xFFFE) sequence = true;
            else if (!sequence) mapPoint(font, point, g);
        }
    }
    return true;
}

// PSF 2: UTF-8 points per glyph, 0xFE starts sequences, 0xFF ends the glyph's entry.
bool psf2Table(const std::vector<uint8_t>& d, size_t pos, int glyphs, ConsoleFont& font) {
    for (int g = 0; g < glyphs; ++g) {
        size_t end = pos;
        while (end < d.size() && d[end] != 0xFF) ++end;
        if (end >= d.size()) return false;
        std::string_view entry(reinterpret_cast<const char*>(d.data()) + pos, end - pos);
        for (size_t at = 0; at < entry.size() && entry[at] != '\xFE';) {
            char32_t point = utf8::decode(entry, at);
            if (point == utf8::kIncomplete) break;
            if (point != utf8::kMalformed) mapPoint(font, point, g);
        }
        pos = end + 1;
    }
    return true;
}

bool glyphTable(const std::vector<uint8_t>& d, size_t start, int glyphs, size_t glyphBytes, ConsoleFont& font,
                std::string& error) {
    if (glyphBytes != kGlyphHeight) {
        error = "its glyphs are not 8x16";
        return false;
    }
    if (d.size() < start || (d.size() - start) / glyphBytes < static_cast<size_t>(glyphs)) {
        error = "its glyph table is cut short";
        return false;
    }
    font.rows.assign(d.begin() + static_cast<long>(start),
                     d.begin() + static_cast<long>(start + glyphs * glyphBytes));
    return true;
}

bool parsePsf1(const std::vector<uint8_t>& d, ConsoleFont& font, std::string& error) {
    if (d.size() < 4) {
        error = "its header is cut short";
        return false;
    }
    int glyphs = d[2] & 1 ? 512 : 256;
    if (!glyphTable(d, 4, glyphs, d[3], font, error)) return false;
    if (!(d[2] & 6)) {
        error = "it has no Unicode table";
        return false;
    }
    if (!psf1Table(d, 4 + glyphs * size_t{d[3]}, glyphs, font)) {
        error = "its Unicode table is cut short";
        return false;
    }
    return true;
}

bool parsePsf2(const std::vector<uint8_t>& d, ConsoleFont& font, std::string& error) {
    if (d.size() < 32) {
        error = "its header is cut short";
        return false;
    }
    uint32_t header = le32(&d[8]), flags = le32(&d[12]), glyphs = le32(&d[16]), bytes = le32(&d[20]);
    uint32_t height = le32(&d[24]), width = le32(&d[28]);
    if (width != kGlyphWidth || height != kGlyphHeight || glyphs == 0 || glyphs > 65536) {
        error = "its glyphs are not 8x16";
        return false;
    }
    if (!glyphTable(d, header, static_cast<int>(glyphs), bytes, font, error)) return false;
    if (!(flags & 1)) {
        error = "it has no Unicode table";
        return false;
    }
    if (!psf2Table(d, header + glyphs * size_t{bytes}, static_cast<int>(glyphs), font)) {
        error = "its Unicode table is cut short";
        return false;
    }
    return true;
}

}  // namespace

bool parseConsoleFont(const std::vector<uint8_t>& d, ConsoleFont& font, std::string& error) {
    font = ConsoleFont();
    if (d.size() >= 2 && d[0] == 0x36 && d[1] == 0x04) return parsePsf1(d, font, error);
    if (d.size() >= 4 && le32(d.data()) == 0x864AB572) return parsePsf2(d, font, error);
    error = "it is not a PSF console font (bad magic)";
    return false;
}

namespace {

// A regular file opened for reading; a FIFO or a device is refused before anything waits on it.
int openRegularFile(const std::string& path, std::string& error) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    struct stat file {};
    if (fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
        error = "it is not a regular file";
        close(fd);
        return -1;
    }
    return fd;
}

// The whole file, unpacked by zlib when it is gzip-compressed (zlib passes a plain file through).
// zlib reports a truncated file as a buffer error once the data runs out.
bool readFontFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    int fd = openRegularFile(path, error);
    if (fd < 0) return false;
    errno = 0;
    gzFile in = gzdopen(fd, "rb");
    if (!in) {
        error = std::strerror(errno ? errno : ENOMEM);
        close(fd);
        return false;
    }
    bytes.clear();
    uint8_t buffer[16384];
    int got = 0;
    while (bytes.size() <= kMaxFontBytes && (got = gzread(in, buffer, sizeof buffer)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    int status = Z_OK;
    std::string why = gzerror(in, &status);
    if (status == Z_ERRNO) error = std::strerror(errno);
    else if (status != Z_OK) error = "it cannot be unpacked: " + why;
    else if (bytes.size() > kMaxFontBytes) error = "it is too large for a console font";
    gzclose(in);
    return status == Z_OK && bytes.size() <= kMaxFontBytes;
}

}  // namespace

bool loadConsoleFont(const std::string& path, ConsoleFont& font, std::string& error) {
    std::vector<uint8_t> file;
    std::string why;
    if (readFontFile(path, file, why) && parseConsoleFont(file, font, why)) return true;
    error = path;
    error += ": ";
    error += why;
    return false;
}

namespace {

// Points some fonts carry instead of the ones code page 437 names.
char32_t lookAlike(char32_t point) {
    switch (point) {
        case 0x25BA: return 0x25B6;  // ► as ▶
        case 0x25C4: return 0x25C0;  // ◄ as ◀
        default: return 0;
    }
}

const uint8_t* findGlyph(const std::vector<ConsoleFont>& fonts, char32_t point) {
    for (const ConsoleFont& font : fonts) {
        auto hit = font.glyphOfPoint.find(point);
        if (hit != font.glyphOfPoint.end()) return &font.rows[static_cast<size_t>(hit->second) * kGlyphHeight];
    }
    return nullptr;
}

}  // namespace

Cp437Glyphs buildCp437Glyphs(const std::vector<ConsoleFont>& fonts) {
    Cp437Glyphs set;
    for (int code = 1; code < 256; ++code) {
        char32_t point = kCp437ToUnicode[code];
        const uint8_t* rows = findGlyph(fonts, point);
        if (!rows && lookAlike(point)) rows = findGlyph(fonts, lookAlike(point));
        if (!rows && point == 0x00A0) rows = findGlyph(fonts, 0x0020);
        if (rows) std::memcpy(set.rows[code], rows, kGlyphHeight);
        else if (point != 0x0020) set.missing.push_back(code);
    }
    return set;
}

}  // namespace pixels
