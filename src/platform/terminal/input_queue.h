// Decoded terminal events taken in one step at a time: the pointer as a text-mode driver reports it, and keys.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/pointer_model.h"
#include "platform/terminal/input_decoder.h"
#include "platform/terminal/page_offset.h"

namespace terminal {

struct InputQueue {
    std::deque<InputEvent> events;  // decoded, not yet taken in
    std::deque<std::string> keys;   // taken in, not yet polled
    platform::PointerModel pointer;
    PageOffset offset;  // where the page sits on the terminal: mouse cells are counted from it
};

// The mask bit of a terminal button (0 left, 1 middle, 2 right): middle is bit 2, right bit 1.
int maskBitOf(int terminalButton);

// Queues a decoded event within the bounds of type-ahead: a motion replaces the motion before it,
// and keys are bounded as platform::admitKey bounds them; buttons and reports are always kept.
void queueEvent(InputQueue& queue, const InputEvent& event);

// Takes in queued events as far as one wait takes them (platform/input_order.h): up to and
// including the first one that presses or releases a button, and not past a pointer event that
// follows a key.
void takeIn(InputQueue& queue);

}  // namespace terminal
