// Fuzz target: the terminal's input decoder and the queue that takes its events in, fed any bytes in
// chunks that arrive at any times, in a terminal larger than the page.
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/input_decoder.h"
#include "platform/terminal/input_queue.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

void checkEvent(const terminal::InputEvent& event) {
    if (event.kind != terminal::EventKind::key) return;
    // One byte, or "\0" and a PC scan code.
    check(event.key.size() == 1 || (event.key.size() == 2 && event.key[0] == '\0'));
}

// The input again, made into the body of a control sequence and of a string, in the same chunks: a
// sequence gives at most its one event, a string none, and a key after either is the key.
void checkSkipped(std::string_view input, unsigned seed) {
    std::string body;
    for (char byte : input) body += static_cast<char>(0x30 + static_cast<unsigned char>(byte) % 16);
    std::string text;
    for (char byte : input) text += static_cast<char>(0x20 + static_cast<unsigned char>(byte) % 0x5f);
    const std::string wrapped[] = {"\x1b[" + body + "r", "\x1bP" + text + "\x1b\\", "\x1b]" + text + "\x07"};
    for (size_t which = 0; which < std::size(wrapped); ++which) {
        terminal::InputDecoder decoder;
        std::vector<terminal::InputEvent> events;
        std::string_view bytes = wrapped[which];
        double now = 0;
        while (!bytes.empty()) {
            seed = seed * 1103515245u + 12345u;
            size_t length = std::min<size_t>(bytes.size(), 1 + (seed >> 16) % 17);
            now += static_cast<double>((seed >> 8) % 40);  // never as long as a lone ESC waits
            terminal::decodeBytes(decoder, bytes.substr(0, length), now, events);
            bytes.remove_prefix(length);
        }
        check(events.size() <= (which == 0 ? 1u : 0u));
        events.clear();
        terminal::decodeBytes(decoder, "q", now, events);
        check(events.size() == 1 && events[0].key == "q");
    }
}

}  // namespace

// The first two bytes choose the page's place and the chunks' lengths and gaps; the rest is input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    terminal::InputDecoder decoder;
    terminal::InputQueue queue;
    queue.offset = terminal::pageOffsetFor(80 + data[0] % 64, 25 + data[0] / 64);
    unsigned seed = data[1];
    std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);
    double now = 0;
    std::vector<terminal::InputEvent> events;
    while (!input.empty()) {
        seed = seed * 1103515245u + 12345u;
        size_t length = std::min<size_t>(input.size(), 1 + (seed >> 16) % 17);
        now += static_cast<double>((seed >> 8) % 80);  // sometimes longer than a lone ESC waits
        terminal::decodeTimeout(decoder, now, events);
        terminal::decodeBytes(decoder, input.substr(0, length), now, events);
        input.remove_prefix(length);
        check(decoder.pending.size() <= 64);  // an unfinished sequence never grows without end
        double deadline = terminal::decoderDeadline(decoder);
        check(deadline < 0 || deadline >= now);
        for (const terminal::InputEvent& event : events) {
            checkEvent(event);
            queue.events.push_back(event);
        }
        events.clear();
        while (!queue.events.empty()) terminal::takeIn(queue);
        const platform::PointerModel& pointer = queue.pointer;
        check(pointer.x >= 0 && pointer.x <= 632 && pointer.x % 8 == 0);
        check(pointer.y >= 0 && pointer.y <= 192 && pointer.y % 8 == 0);
        check(pointer.buttons >= 0 && pointer.buttons <= 7);
    }
    for (int bit = 0; bit < 3; ++bit) check(queue.pointer.takeReleases(bit).count >= 0);
    checkSkipped(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2), data[1]);
    return 0;
}
