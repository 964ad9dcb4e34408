// Decoded terminal events taken in one step at a time: the pointer as a text-mode driver reports it, and keys.
#include "platform/terminal/input_queue.h"

#include <algorithm>

#include "platform/input_order.h"
#include "platform/type_ahead.h"

namespace terminal {
namespace {

// Applies one event; true when it pressed or released a button.
bool apply(InputQueue& queue, InputEvent event) {
    platform::PointerModel& pointer = queue.pointer;
    event.column -= queue.offset.columns;
    event.row -= queue.offset.rows;
    int before = pointer.buttons;
    switch (event.kind) {
        case EventKind::key: platform::admitKey(queue.keys, event.key); return false;
        case EventKind::modeReport:
        case EventKind::cursorReport: return false;
        case EventKind::motion: pointer.moveToCell(event.row, event.column); return false;
        case EventKind::press:
            pointer.moveToCell(event.row, event.column);
            pointer.press(maskBitOf(event.button));
            break;
        case EventKind::release:
            pointer.moveToCell(event.row, event.column);
            if (event.button == 3) {  // X10 does not say which: every held button goes up
                for (int bit = 0; bit < 3; ++bit) pointer.release(bit);
            } else {
                pointer.release(maskBitOf(event.button));
            }
            break;
    }
    return pointer.buttons != before;
}

bool isKey(const InputEvent& event) { return event.kind == EventKind::key; }

platform::InputKind kindOf(const InputEvent& event) {
    switch (event.kind) {
        case EventKind::key: return platform::InputKind::key;
        case EventKind::motion:
        case EventKind::press:
        case EventKind::release: return platform::InputKind::pointer;
        default: return platform::InputKind::other;
    }
}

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
    platform::InputTakeIn take;
    while (!queue.events.empty()) {
        InputEvent event = queue.events.front();
        platform::InputKind kind = kindOf(event);
        if (!take.admits(kind)) return;
        queue.events.pop_front();
        if (take.endsAfter(kind, apply(queue, event))) return;
    }
}

}  // namespace terminal
