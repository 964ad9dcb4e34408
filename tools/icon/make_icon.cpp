// Draws the game's icon, a die showing five on the blue of the board, as SVG and as PNG sizes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The icon on a 64-unit square: a rounded die with five pips, on a blue tile.
constexpr double kTileRadius = 10, kDieInset = 10, kDieRadius = 8, kPipRadius = 5.2;
constexpr double kPips[5][2] = {{21, 21}, {43, 21}, {32, 32}, {21, 43}, {43, 43}};
constexpr uint32_t kBlue = 0x0000AA, kGrey = 0xE8E8E8, kBlack = 0x101010, kEdge = 0x5555FF;

// Signed distance from a point to the box's edge, in icon units: negative inside, zero on the
// edge, positive outside. The box is shrunk by its radius, measured, then grown back, which rounds
// the corners. With inset 10 and radius 8, half is 14, and the centre gives 0 - 14 - 8 = -22, the
// way from 32 to the edge at 10.
double roundedBoxDistance(double x, double y, double inset, double radius) {
    double half = 32 - inset - radius;
    double dx = std::fabs(x - 32) - half, dy = std::fabs(y - 32) - half;
    double outside = std::hypot(std::fmax(dx, 0.0), std::fmax(dy, 0.0));
    return outside + std::fmin(std::fmax(dx, dy), 0.0) - radius;
}

struct Pixel {
    double r = 0, g = 0, b = 0, a = 0;
};

// Lays a colour over what the pixel already holds, so the calls must run from back to front. Half
// coverage of kBlue on an empty pixel leaves b at 0.333 and a at 0.5; dividing by a gives back
// 0.667.
void over(Pixel& p, uint32_t rgb, double coverage) {
    double r = (rgb >> 16 & 255) / 255.0, g = (rgb >> 8 & 255) / 255.0, b = (rgb & 255) / 255.0;
    p.r = r * coverage + p.r * (1 - coverage);
    p.g = g * coverage + p.g * (1 - coverage);
    p.b = b * coverage + p.b * (1 - coverage);
    p.a = coverage + p.a * (1 - coverage);
}

// Turns a distance into a soft edge one pixel wide: 1 from half a pixel inside, 0.5 on the edge, 0
// from half a pixel outside.
double coverage(double distance, double pixel) { return std::fmin(1.0, std::fmax(0.0, 0.5 - distance / pixel)); }

Pixel shade(double x, double y, double pixel) {
    Pixel p;
    over(p, kBlue, coverage(roundedBoxDistance(x, y, 0, kTileRadius), pixel));
    // Inset and radius change by the same 1.5 in opposite directions, so both boxes share their
    // corner centres and the rim stays equally wide around the corners.
    over(p, kEdge, coverage(roundedBoxDistance(x, y, kDieInset - 1.5, kDieRadius + 1.5), pixel));
    over(p, kGrey, coverage(roundedBoxDistance(x, y, kDieInset, kDieRadius), pixel));
    for (const auto& pip : kPips) over(p, kBlack, coverage(std::hypot(x - pip[0], y - pip[1]) - kPipRadius, pixel));
    return p;
}

uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void put32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 255));
}

// The length counts the data alone, while the checksum covers the type as well.
void chunk(std::string& png, const char* type, const std::string& data) {
    put32(png, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type) + data;
    png += body;
    put32(png, crc32(body));
}

// zlib stream of stored (uncompressed) deflate blocks: small icons need no compression.
std::string storedZlib(const std::string& raw) {
    std::string out = "\x78\x01";
    // A stored block's length has 16 bits, hence steps of 65535. The test for 0 gives empty input
    // its one final block.
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        size_t length = std::min<size_t>(65535, raw.size() - at);
        out.push_back(at + length >= raw.size() ? 1 : 0);
        out.push_back(static_cast<char>(length & 255));
        out.push_back(static_cast<char>(length >> 8));
        out.push_back(static_cast<char>(~length & 255));
        out.push_back(static_cast<char>((~length >> 8) & 255));
        out.append(raw, at, length);
        if (raw.empty()) break;
    }
    // Adler-32 of the uncompressed bytes. It goes out high byte first, unlike the block lengths
    // above.
    uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(out, b << 16 | a);
    return out;
}

std::string png(int size) {
    std::string raw;
    double pixel = 64.0 / size;
    for (int y = 0; y < size; ++y) {
        // Each row starts with its filter type; 0 means the bytes are stored unfiltered.
        raw.push_back(0);
        for (int x = 0; x < size; ++x) {
            Pixel p = shade((x + 0.5) * pixel, (y + 0.5) * pixel, pixel);
            // The blend above is premultiplied; PNG wants straight colour.
            double alpha = p.a > 0 ? p.a : 1;
            // A fully transparent pixel divides by 1 instead of 0, and the limit stops rounding
            // from carrying a channel past 255.
            for (double channel : {p.r / alpha, p.g / alpha, p.b / alpha}) {
                raw.push_back(static_cast<char>(std::lround(std::fmin(1.0, channel) * 255)));
            }
            raw.push_back(static_cast<char>(std::lround(p.a * 255)));
        }
    }
    std::string header;
    put32(header, static_cast<uint32_t>(size));
    put32(header, static_cast<uint32_t>(size));
    // The explicit length keeps the zero bytes, which would otherwise end the string. 8 is the
    // bits per channel and 6 means RGBA.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string out = "\x89PNG\r\n\x1a\n";
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", storedZlib(raw));
    chunk(out, "IEND", "");
    return out;
}

std::string hex(uint32_t rgb) {
    // Room for the hash sign, six digits and the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", rgb);
    return text;
}

std::string svg() {
    auto rect = [](double inset, double radius, uint32_t fill) {
        double side = 64 - 2 * inset;
        return "  <rect x=\"" + std::to_string(inset) + "\" y=\"" + std::to_string(inset) + "\" width=\"" +
               std::to_string(side) + "\" height=\"" + std::to_string(side) + "\" rx=\"" + std::to_string(radius) +
               "\" fill=\"" + hex(fill) + "\"/>\n";
    };
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n";
    // Drawn in the same order as in shade, since later shapes cover earlier ones.
    out += rect(0, kTileRadius, kBlue) + rect(kDieInset - 1.5, kDieRadius + 1.5, kEdge) + rect(kDieInset, kDieRadius, kGrey);
    for (const auto& pip : kPips) {
        out += "  <circle cx=\"" + std::to_string(pip[0]) + "\" cy=\"" + std::to_string(pip[1]) + "\" r=\"" +
               std::to_string(kPipRadius) + "\" fill=\"" + hex(kBlack) + "\"/>\n";
    }
    return out + "</svg>\n";
}

}  // namespace

// make_icon OUTDIR NAME: writes OUTDIR/NAME.svg and OUTDIR/NAME-<size>.png for the hicolor sizes.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon OUTDIR NAME\n");
        return 2;
    }
    std::string base = std::string(argv[1]) + "/" + argv[2];
    std::ofstream(base + ".svg", std::ios::binary) << svg();
    // Each size is drawn afresh from the shapes, so its edges stay one pixel soft.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        std::ofstream(base + "-" + std::to_string(size) + ".png", std::ios::binary) << png(size);
    }
    return 0;
}
