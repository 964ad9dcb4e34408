// The input decoder byte by byte: keys, mouse reports of both kinds, mode reports, split reads, lone ESC.
#include <gtest/gtest.h>

#include "platform/terminal/input_decoder.h"

namespace {

using terminal::EventKind;
using terminal::InputDecoder;
using terminal::InputEvent;

InputEvent key(std::string code) {
    InputEvent event;
    event.key = std::move(code);
    return event;
}

InputEvent extended(int scan) { return key(std::string(1, '\0') + static_cast<char>(scan)); }

InputEvent mouse(EventKind kind, int button, int column, int row) {
    InputEvent event;
    event.kind = kind;
    event.button = button;
    event.column = column;
    event.row = row;
    return event;
}

InputEvent modeReport(int mode, int value) {
    InputEvent event;
    event.kind = EventKind::modeReport;
    event.mode = mode;
    event.modeValue = value;
    return event;
}

InputEvent cursorReport(int row, int column) {
    InputEvent event;
    event.kind = EventKind::cursorReport;
    event.row = row;
    event.column = column;
    return event;
}

// A sequence that 45 zeros make longer than any the decoder keeps.
std::string longSequence(const char* start, const char* end) {
    return std::string(start).append(45, '0').append(end);
}

std::vector<InputEvent> decode(std::string_view bytes) {
    InputDecoder decoder;
    std::vector<InputEvent> events;
    terminal::decodeBytes(decoder, bytes, 0, events);
    return events;
}

struct Case {
    const char* name;
    std::string bytes;
    std::vector<InputEvent> events;
};

const EventKind kPress = EventKind::press, kRelease = EventKind::release, kMotion = EventKind::motion;

const Case kCases[] = {
    {"CR is Enter", "\r", {key("\r")}},
    {"LF is Enter", "\n", {key("\r")}},
    {"DEL is Backspace", "\x7f", {key("\b")}},
    {"BS is Backspace", "\b", {key("\b")}},
    {"printable bytes", "Az ~{", {key("A"), key("z"), key(" "), key("~"), key("{")}},
    {"a control byte is itself", "\t\x01", {key("\t"), key("\x01")}},
    {"NUL is dropped", std::string(1, '\0'), {}},
    {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {extended(72), extended(80), extended(77), extended(75)}},
    {"application arrows", "\x1bOA\x1bOD", {extended(72), extended(75)}},
    {"modified arrow", "\x1b[1;5C", {extended(77)}},
    {"home end", "\x1b[H\x1b[F\x1b[1~\x1b[4~", {extended(71), extended(79), extended(71), extended(79)}},
    {"editing keys", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {extended(82), extended(83), extended(73), extended(81)}},
    {"F1..F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {extended(59), extended(60), extended(61), extended(62)}},
    {"F5..F12", "\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~",
     {extended(63), extended(64), extended(68), extended(133), extended(134)}},
    {"console F1", "\x1b[[A\x1b[[E", {extended(59), extended(63)}},
    {"shift tab", "\x1b[Z", {extended(15)}},
    {"unknown sequence dropped", "\x1b[99~\x1b[?2004hx", {key("x")}},
    {"UTF-8 key is its CP437 byte", "\xc3\xa9", {key("\x82")}},
    {"UTF-8 key outside CP437 dropped", "\xe2\x82\xac" "a", {key("a")}},
    {"ESC then a key", "\x1bx", {key("\x1b"), key("x")}},
    {"two ESCs, the first alone", "\x1b\x1b[A", {key("\x1b"), extended(72)}},
    {"SGR left press", "\x1b[<0;12;42M", {mouse(kPress, 0, 12, 42)}},
    {"SGR left release", "\x1b[<0;12;42m", {mouse(kRelease, 0, 12, 42)}},
    {"SGR middle and right", "\x1b[<1;1;1M\x1b[<2;80;25M", {mouse(kPress, 1, 1, 1), mouse(kPress, 2, 80, 25)}},
    {"SGR motion without button", "\x1b[<35;40;13M", {mouse(kMotion, 3, 40, 13)}},
    {"SGR drag", "\x1b[<32;41;13M", {mouse(kMotion, 0, 41, 13)}},
    {"SGR with modifier", "\x1b[<16;5;6M", {mouse(kPress, 0, 5, 6)}},
    {"SGR wheel ignored", "\x1b[<64;5;5M\x1b[<65;5;5M\x1b[<66;5;5M", {}},
    {"X10 press and release", "\x1b[M !!\x1b[M#\x70\x39", {mouse(kPress, 0, 1, 1), mouse(kRelease, 3, 80, 25)}},
    {"X10 right press", "\x1b[M\"*+", {mouse(kPress, 2, 10, 11)}},
    {"X10 motion", "\x1b[MC()", {mouse(kMotion, 3, 8, 9)}},
    {"X10 wheel ignored", "\x1b[M`!!", {}},
    {"cursor report", "\x1b[2;3R\x1b[1;5R", {cursorReport(2, 3), extended(61)}},
    {"DCS answer skipped to ST", "\x1bP1$r0;1;2;3;4;5r\x1b\\x", {key("x")}},
    {"OSC answer skipped to ST", "\x1b]11;rgb:0000/0000/0000\x1b\\x", {key("x")}},
    {"OSC skipped to BEL", "\x1b]0;title r 1\x07x", {key("x")}},
    {"APC, PM and SOS skipped", "\x1b_a r\x1b\\\x1b^b\x1b\\\x1bXc\x1b\\x", {key("x")}},
    {"ESC ending a string begins a key", "\x1bPq\x1b[A", {extended(72)}},
    {"long sequence skipped to its final byte", longSequence("\x1b[", "1;1;1rx"), {key("x")}},
    {"long mouse report skipped whole", longSequence("\x1b[<", "0;40;13Mx"), {key("x")}},
    {"ESC inside a long sequence begins anew", longSequence("\x1b[", "\x1b[B"), {extended(80)}},
    {"mode report", "\x1b[?1000;0$y\x1b[?1000;1$y\x1b[?1000;4$y",
     {modeReport(1000, 0), modeReport(1000, 1), modeReport(1000, 4)}},
    {"an answer cut by another completes after it", "\x1b[2;\x1b[?1000;2$y2R", {modeReport(1000, 2), cursorReport(2, 2)}},
    {"ESC [ alone cut off is no answer", "\x1b[\x1b[?1000;2$yA", {modeReport(1000, 2), key("A")}},
    {"a key between forgets the cut answer", "\x1b[2;\x1b[?1000;2$y\r2R",
     {modeReport(1000, 2), key("\r"), key("2"), key("R")}},
};

TEST(InputDecoder, BytesGiveTheirEvents) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode(c.bytes), c.events);
    }
}

TEST(InputDecoder, EverySplitOfAReportGivesTheSameEvents) {
    const std::string bytes = "a\x1b[<2;70;13M\x1b[<2;70;13m\x1b[M !!\x1b[15~\xc3\xa9";
    std::vector<InputEvent> whole = decode(bytes);
    ASSERT_EQ(whole.size(), 6u);
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        InputDecoder decoder;
        std::vector<InputEvent> events;
        terminal::decodeBytes(decoder, std::string_view(bytes).substr(0, cut), 0, events);
        terminal::decodeBytes(decoder, std::string_view(bytes).substr(cut), 10, events);
        EXPECT_EQ(events, whole);
        EXPECT_TRUE(decoder.pending.empty());
    }
}

TEST(InputDecoder, LoneEscapeIsTheKeyOnlyAfterItsTime) {
    InputDecoder decoder;
    std::vector<InputEvent> events;
    terminal::decodeBytes(decoder, "\x1b", 1000, events);
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(terminal::decoderDeadline(decoder), 1050);
    terminal::decodeTimeout(decoder, 1049, events);
    EXPECT_TRUE(events.empty());
    terminal::decodeTimeout(decoder, 1051, events);
    EXPECT_EQ(events, std::vector<InputEvent>{key("\x1b")});
    EXPECT_LT(terminal::decoderDeadline(decoder), 0);
}

TEST(InputDecoder, SequenceCompletedInTimeIsNoEscape) {
    InputDecoder decoder;
    std::vector<InputEvent> events;
    terminal::decodeBytes(decoder, "\x1b", 0, events);
    terminal::decodeBytes(decoder, "[A", 49, events);
    EXPECT_EQ(events, std::vector<InputEvent>{extended(72)});
}

TEST(InputDecoder, LateBytesAfterALoneEscapeComeAfterIt) {
    InputDecoder decoder;
    std::vector<InputEvent> events;
    terminal::decodeBytes(decoder, "\x1b", 0, events);
    terminal::decodeBytes(decoder, "[A", 51, events);
    EXPECT_EQ(events, (std::vector<InputEvent>{key("\x1b"), key("["), key("A")}));
}

TEST(InputDecoder, SequenceStartWaitsForItsEndWithoutTime) {
    InputDecoder decoder;
    std::vector<InputEvent> events;
    terminal::decodeBytes(decoder, "\x1b[<0;1", 0, events);
    EXPECT_LT(terminal::decoderDeadline(decoder), 0);
    terminal::decodeTimeout(decoder, 500, events);
    terminal::decodeBytes(decoder, ";1M", 500, events);
    EXPECT_EQ(events, std::vector<InputEvent>{mouse(kPress, 0, 1, 1)});
}

// A string's end never read (a terminal that lost it): a pause in the input ends the skip.
TEST(InputDecoder, APauseEndsAStringWithoutItsTerminator) {
    InputDecoder decoder;
    std::vector<InputEvent> events;
    terminal::decodeBytes(decoder, "\x1b]11;rgb:00", 0, events);
    terminal::decodeBytes(decoder, "00/0000", 100, events);
    EXPECT_TRUE(events.empty());
    terminal::decodeBytes(decoder, "r", 100 + terminal::kSkipPauseMs, events);
    EXPECT_EQ(events, std::vector<InputEvent>{key("r")});
}

}  // namespace
