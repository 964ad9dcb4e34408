// Decoded terminal events taken in one step at a time: the pointer as a text-mode driver reports it, and keys.
#include "platform/terminal/input_queue.h"

#include <algorithm>

namespace terminal {
namespace {

// Applies one event; true when it pressed or released a button.
bool apply(InputQueue& queue, InputEvent event) {
    platform::PointerModel& pointer = queue.pointer;
    event.column -= queue.offset.columns;
    event.row -= queue.offset.rows;
    int before = pointer.buttons;
    switch (event.kind) {
        case EventKind::key: queue.keys.push_back(event.key); return false;
        case EventKind::modeReport: return false;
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

}  // namespace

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

}  // namespace terminal
