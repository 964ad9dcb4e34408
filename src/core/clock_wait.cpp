// The one wait on the clock: until a time has passed, or a key comes.
#include "core/clock_wait.h"

#include "platform/platform.h"

void waitSeconds(double seconds, bool keyEnds) {
    double start = platform::monotonicSeconds();
    for (;;) {
        if (keyEnds && !platform::keyPoll().empty()) return;
        double left = seconds - (platform::monotonicSeconds() - start);
        if (left < 0) return;
        platform::waitForInput(static_cast<int>(left * 1000.0) + 1);
    }
}
