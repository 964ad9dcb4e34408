// UTF-8 as every part of the program reads and writes it: each length, and every kind of fault.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace {

TEST(Utf8, EncodesEveryLength) {
    struct Case {
        char32_t point;
        std::string_view bytes;
    } cases[] = {{U'A', "A"}, {0x7F, "\x7F"}, {0xE9, "\xC3\xA9"}, {0x7FF, "\xDF\xBF"}, {0x2554, "\xE2\x95\x94"},
                 {0xFFFD, "\xEF\xBF\xBD"}, {0x1F3B2, "\xF0\x9F\x8E\xB2"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(c.point));
        std::string out;
        utf8::append(out, c.point);
        EXPECT_EQ(out, c.bytes);
        size_t at = 0;
        EXPECT_EQ(utf8::decode(out, at), c.point) << "decoded back";
        EXPECT_EQ(at, out.size());
    }
}

// What a fault gives and where the next point is read from (`next`).
TEST(Utf8, FaultsAreMalformedOrIncomplete) {
    struct Case {
        const char* name;
        std::string_view bytes;
        char32_t result;
        size_t next;
    } cases[] = {
        {"a lone continuation byte", "\x80" "A", utf8::kMalformed, 1},
        {"a lead that leads nothing", "\xFF" "A", utf8::kMalformed, 1},
        {"an overlong two-byte lead", "\xC0\x80", utf8::kMalformed, 1},
        {"an overlong three-byte form", "\xE0\x80\x80", utf8::kMalformed, 1},
        {"an overlong four-byte form", "\xF0\x80\x80\x80", utf8::kMalformed, 1},
        {"a surrogate", "\xED\xA0\x80", utf8::kMalformed, 1},
        {"past U+10FFFF", "\xF4\x90\x80\x80", utf8::kMalformed, 1},
        {"a lead beyond F4", "\xF5\x80\x80\x80", utf8::kMalformed, 1},
        {"a new point where a continuation belongs", "\xE2\x95" "A", utf8::kMalformed, 2},
        {"a second lead where a continuation belongs", "\xC3\xC3\xA9", utf8::kMalformed, 1},
        {"two bytes of three, then the end", "\xE2\x95", utf8::kIncomplete, 0},
        {"a lead, then the end", "\xF0", utf8::kIncomplete, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t at = 0;
        EXPECT_EQ(utf8::decode(c.bytes, at), c.result);
        EXPECT_EQ(at, c.next);
    }
}

TEST(Utf8, ReadsPointAfterPointFromTheMiddle) {
    std::string_view text = "x\xE2\x95\x94\xC3\xA9" "A";
    size_t at = 1;
    EXPECT_EQ(utf8::decode(text, at), 0x2554u);
    EXPECT_EQ(utf8::decode(text, at), 0xE9u);
    EXPECT_EQ(utf8::decode(text, at), U'A');
    EXPECT_EQ(at, text.size());
}

}  // namespace
