// Fuzz target: the terminal's input decoder and the queue that takes its events in, fed any bytes in
// chunks that arrive at any times, in a terminal larger than the page.
#include <cstdint>
#include <cstdlib>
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
        const terminal::PointerModel& pointer = queue.pointer;
        check(pointer.x >= 0 && pointer.x <= 632 && pointer.x % 8 == 0);
        check(pointer.y >= 0 && pointer.y <= 192 && pointer.y % 8 == 0);
        check(pointer.buttons >= 0 && pointer.buttons <= 7);
    }
    for (int bit = 0; bit < 3; ++bit) check(terminal::readReleases(queue.pointer, bit).count >= 0);
    return 0;
}
