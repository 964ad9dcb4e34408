// The one wait on the clock: until a time has passed, or a key comes.
#pragma once

// Returns once more than `seconds` have passed on the monotonic clock (so a wait across midnight
// still ends after its length), or, when `keyEnds`, as soon as a key is pressed. The time left is
// slept away in the platform's wait.
void waitSeconds(double seconds, bool keyEnds);
