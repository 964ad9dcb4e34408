// Decoded terminal events taken in one step at a time: the pointer as a text-mode driver reports it, and keys.
#include "platform/terminal/input_queue.h"

#include <algorithm>

#include "platform/type_ahead.h"

namespace terminal {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;

// The cell under the mouse, kept on the 80x25 screen, as the pixel a text-mode driver reports.
void moveTo(PointerModel& pointer, int column, int row) {
    pointer.x = 8 * (std::clamp(column, 1, kColumns) - 1);
    pointer.y = 8 * (std::clamp(row, 1, kRows) - 1);
}

void release(PointerModel& pointer, int bit) {
    if ((pointer.buttons & (1 << bit)) == 0) return;
    pointer.buttons &= ~(1 << bit);
    ++pointer.releases[bit];
    pointer.releaseX[bit] = pointer.x;
    pointer.releaseY[bit] = pointer.y;
}

// Applies one event; true when it pressed or released a button.
bool apply(InputQueue& queue, InputEvent event) {
    PointerModel& pointer = queue.pointer;
    event.column -= queue.offset.columns;
    event.row -= queue.offset.rows;
    int before = pointer.buttons;
    switch (event.kind) {
        case EventKind::key: platform::admitKey(queue.keys, event.key); return false;
        case EventKind::modeReport:
        case EventKind::cursorReport: return false;
        case EventKind::motion: moveTo(pointer, event.column, event.row); return false;
        case EventKind::press:
            moveTo(pointer, event.column, event.row);
            pointer.buttons |= 1 << maskBitOf(event.button);
            break;
        case EventKind::release:
            moveTo(pointer, event.column, event.row);
            if (event.button == 3) {  // X10 does not say which: every held button goes up
                for (int bit = 0; bit < 3; ++bit) release(pointer, bit);
            } else {
                release(pointer, maskBitOf(event.button));
            }
            break;
    }
    return pointer.buttons != before;
}

bool isKey(const InputEvent& event) { return event.kind == EventKind::key; }

// Drops the oldest of the repeats of `key` at the end of the queue when there are enough of them.
void dropHeldRepeat(std::deque<InputEvent>& events, const std::string& key) {
    size_t repeats = 0;
    while (repeats < events.size() && isKey(events[events.size() - 1 - repeats]) &&
           events[events.size() - 1 - repeats].key == key) {
        ++repeats;
    }
    if (repeats >= platform::kHeldKeyRepeats) events.erase(events.end() - static_cast<std::ptrdiff_t>(repeats));
}

}  // namespace

void queueEvent(InputQueue& queue, const InputEvent& event) {
    auto& events = queue.events;
    if (event.kind == EventKind::motion && !events.empty() && events.back().kind == EventKind::motion) {
        events.back() = event;
        return;
    }
    if (!isKey(event)) {
        events.push_back(event);
        return;
    }
    dropHeldRepeat(events, event.key);
    events.push_back(event);
    if (static_cast<size_t>(std::count_if(events.begin(), events.end(), isKey)) > platform::kTypeAheadKeys) {
        events.erase(std::find_if(events.begin(), events.end(), isKey));
    }
}

int maskBitOf(int terminalButton) {
    static constexpr int kBits[3] = {0, 2, 1};
    return kBits[std::clamp(terminalButton, 0, 2)];
}

void takeIn(InputQueue& queue) {
    while (!queue.events.empty()) {
        InputEvent event = queue.events.front();
        queue.events.pop_front();
        if (apply(queue, event)) return;
    }
}

Releases readReleases(PointerModel& pointer, int bit) {
    if (bit < 0 || bit > 2) return {};
    Releases result{pointer.releases[bit], pointer.releaseX[bit], pointer.releaseY[bit]};
    pointer.releases[bit] = 0;
    return result;
}

}  // namespace terminal
