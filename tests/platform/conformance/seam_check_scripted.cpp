// The seam check on the scripted platform: the script plays the player's part, and the end the
// platform throws is the program's.
#include <cstdio>

#include "platform/conformance/seam_check.h"
#include "platform/keystrokes.h"
#include "platform/scripted/scripted.h"

int main() {
    scripted::reset();
    scripted::click(seamcheck::kClickRow, seamcheck::kClickColumn, 0, 20.0);  // after the waits
    scripted::key("q", 1.0);
    scripted::key(std::string(keystroke::kF1), 0.1);
    try {
        seamcheck::run();
    } catch (const scripted::Exit& end) {
        std::fprintf(end.status == 0 ? stdout : stderr, "%s\n", end.lastLine.c_str());
        return end.status;
    }
}
