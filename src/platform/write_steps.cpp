// The programs' atomic writes: every step is made, every temporary name is random. The test program
// links tests/support/write_faults.cpp in this file's place; the two define the same functions and
// nothing else, so that the linker takes this one only when the other is absent.
#include "platform/write_steps.h"

namespace writesteps {

int injectedFailure(std::string_view, WriteStep) { return 0; }
size_t bytesBeforeFailure(std::string_view) { return 0; }
const char* firstTemporaryLetters() { return nullptr; }

}  // namespace writesteps
