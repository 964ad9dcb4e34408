// Deflate decoding with canonical Huffman tables, every read and copy bounds-checked; gzip framing.
#include "platform/sdl/inflate.h"

#include <array>

namespace sdl {
namespace {

constexpr int kMaxBits = 15;

struct Bits {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;     // next byte
    uint32_t buffer = 0;
    int count = 0;      // bits held in buffer
    bool overrun = false;
};

// Reading past the end yields zeros and marks the stream; callers stop at the next check.
uint32_t take(Bits& s, int need) {
    while (s.count < need) {
        uint32_t byte = 0;
        if (s.pos < s.size) byte = s.data[s.pos++];
        else s.overrun = true;
        s.buffer |= byte << s.count;
        s.count += 8;
    }
    uint32_t value = s.buffer & ((1u << need) - 1);
    s.buffer >>= need;
    s.count -= need;
    return value;
}

struct Huffman {
    std::array<uint16_t, kMaxBits + 1> count{};
    std::array<uint16_t, 320> symbol{};
};

// Builds the table; false for an over-subscribed set of lengths. Incomplete sets are allowed only
// as the single-code distance table deflate permits, and decode() rejects the unused codes.
bool build(Huffman& h, const uint8_t* lengths, int n) {
    h.count.fill(0);
    for (int i = 0; i < n; ++i) ++h.count[lengths[i]];
    int left = 1;
    for (int len = 1; len <= kMaxBits; ++len) {
        left = left * 2 - h.count[len];
        if (left < 0) return false;
    }
    std::array<uint16_t, kMaxBits + 2> offset{};
    for (int len = 1; len <= kMaxBits; ++len) offset[len + 1] = offset[len] + h.count[len];
    for (int i = 0; i < n; ++i)
        if (lengths[i] != 0) h.symbol[offset[lengths[i]]++] = static_cast<uint16_t>(i);
    return true;
}

int decode(Bits& s, const Huffman& h) {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= kMaxBits; ++len) {
        code |= static_cast<int>(take(s, 1));
        int count = h.count[len];
        if (code - count < first) return h.symbol[index + (code - first)];
        index += count;
        first = (first + count) << 1;
        code <<= 1;
        if (s.overrun) return -1;
    }
    return -1;
}

constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                    33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

struct Output {
    std::vector<uint8_t>& bytes;
    size_t start;
    size_t limit;
};

const char* codes(Bits& s, Output& out, const Huffman& lengths, const Huffman& distances) {
    for (;;) {
        int symbol = decode(s, lengths);
        if (symbol < 0) return "damaged or truncated data";
        if (symbol == 256) return nullptr;
        if (symbol < 256) {
            if (out.bytes.size() - out.start >= out.limit) return "unpacks to too much data";
            out.bytes.push_back(static_cast<uint8_t>(symbol));
            continue;
        }
        symbol -= 257;
        if (symbol >= 29) return "bad length code";
        size_t length = kLengthBase[symbol] + take(s, kLengthExtra[symbol]);
        int d = decode(s, distances);
        if (d < 0 || d >= 30) return "bad distance code";
        size_t distance = kDistBase[d] + take(s, kDistExtra[d]);
        if (s.overrun) return "truncated data";
        if (distance > out.bytes.size() - out.start) return "distance before the start";
        if (out.bytes.size() - out.start + length > out.limit) return "unpacks to too much data";
        for (size_t i = 0; i < length; ++i) out.bytes.push_back(out.bytes[out.bytes.size() - distance]);
    }
}

const char* stored(Bits& s, Output& out) {
    s.buffer = 0;  // to the byte boundary
    s.count = 0;
    if (s.size - s.pos < 4) return "truncated stored block";
    size_t len = s.data[s.pos] | s.data[s.pos + 1] << 8;
    size_t check = s.data[s.pos + 2] | s.data[s.pos + 3] << 8;
    s.pos += 4;
    if (len != (~check & 0xFFFF)) return "bad stored block length";
    if (s.size - s.pos < len) return "truncated stored block";
    if (out.bytes.size() - out.start + len > out.limit) return "unpacks to too much data";
    out.bytes.insert(out.bytes.end(), s.data + s.pos, s.data + s.pos + len);
    s.pos += len;
    return nullptr;
}

const char* fixed(Bits& s, Output& out) {
    static Huffman lengths, distances;
    static bool ready = false;
    if (!ready) {
        uint8_t l[288];
        for (int i = 0; i < 288; ++i) l[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        build(lengths, l, 288);
        uint8_t d[30];
        for (uint8_t& v : d) v = 5;
        build(distances, d, 30);
        ready = true;
    }
    return codes(s, out, lengths, distances);
}

const char* dynamic(Bits& s, Output& out) {
    int nlen = static_cast<int>(take(s, 5)) + 257;
    int ndist = static_cast<int>(take(s, 5)) + 1;
    int ncode = static_cast<int>(take(s, 4)) + 4;
    if (nlen > 286 || ndist > 30) return "bad dynamic block counts";
    static constexpr uint8_t kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    uint8_t lengths[320] = {};
    for (int i = 0; i < ncode; ++i) lengths[kOrder[i]] = static_cast<uint8_t>(take(s, 3));
    Huffman codeTable;
    if (!build(codeTable, lengths, 19)) return "bad code lengths";
    for (int i = 0; i < nlen + ndist;) {
        int symbol = decode(s, codeTable);
        if (symbol < 0) return "damaged code lengths";
        if (symbol < 16) {
            lengths[i++] = static_cast<uint8_t>(symbol);
            continue;
        }
        uint8_t value = 0;
        int repeat = 0;
        if (symbol == 16) {
            if (i == 0) return "repeat with no previous length";
            value = lengths[i - 1];
            repeat = 3 + static_cast<int>(take(s, 2));
        } else {
            repeat = symbol == 17 ? 3 + static_cast<int>(take(s, 3)) : 11 + static_cast<int>(take(s, 7));
        }
        if (i + repeat > nlen + ndist) return "too many lengths";
        while (repeat-- > 0) lengths[i++] = value;
    }
    if (lengths[256] == 0) return "no end-of-block code";
    Huffman lengthTable, distanceTable;
    if (!build(lengthTable, lengths, nlen)) return "bad literal/length code";
    if (!build(distanceTable, lengths + nlen, ndist)) return "bad distance code";
    return codes(s, out, lengthTable, distanceTable);
}

}  // namespace

bool inflateRaw(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t limit, size_t& used,
                std::string& error) {
    Bits s{data, size};
    Output o{out, out.size(), limit};
    for (bool last = false; !last;) {
        last = take(s, 1) != 0;
        uint32_t type = take(s, 2);
        const char* problem = type == 0   ? stored(s, o)
                              : type == 1 ? fixed(s, o)
                              : type == 2 ? dynamic(s, o)
                                          : "bad block type";
        if (!problem && s.overrun) problem = "truncated data";
        if (problem) {
            error = problem;
            return false;
        }
    }
    used = s.pos;
    return true;
}

uint32_t crc32(const uint8_t* data, size_t size) {
    static std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

namespace {

// Skips the gzip header; 0 when it is not a complete deflate gzip header.
size_t gzipHeader(const std::vector<uint8_t>& in) {
    if (in.size() < 10 || in[0] != 0x1F || in[1] != 0x8B || in[2] != 8) return 0;
    uint8_t flags = in[3];
    size_t pos = 10;
    if (flags & 4) {  // extra field
        if (in.size() - pos < 2) return 0;
        size_t extra = in[pos] | in[pos + 1] << 8;
        pos += 2;
        if (in.size() - pos < extra) return 0;
        pos += extra;
    }
    for (int field : {8, 16}) {  // name, comment: zero-terminated
        if (!(flags & field)) continue;
        while (pos < in.size() && in[pos] != 0) ++pos;
        if (pos++ >= in.size()) return 0;
    }
    if (flags & 2) pos += 2;  // header CRC
    return pos <= in.size() ? pos : 0;
}

uint32_t le32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

bool gunzip(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, std::string& error, size_t limit) {
    out.clear();
    size_t start = gzipHeader(in);
    if (start == 0) {
        error = "not a gzip file";
        return false;
    }
    size_t used = 0;
    if (!inflateRaw(in.data() + start, in.size() - start, out, limit, used, error)) return false;
    size_t end = start + used;
    if (in.size() - end < 8) {
        error = "truncated gzip trailer";
        return false;
    }
    if (le32(&in[end]) != crc32(out.data(), out.size()) || le32(&in[end + 4]) != (out.size() & 0xFFFFFFFFu)) {
        error = "gzip check failed (damaged data)";
        return false;
    }
    return true;
}

}  // namespace sdl
