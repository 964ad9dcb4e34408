// Failed writes on demand: linked into the test program in place of src/platform/write_steps.cpp.
#include "support/write_faults.h"

#include <cerrno>
#include <string>

namespace {

struct InjectedFault {
    std::string nameEnd;
    WriteStep step = WriteStep::create;
    int error = 0;   // 0: none
    int times = -1;  // how many more writes fail; -1: all
    size_t written = 0;  // bytes of a failing write step that reach the file
    int skip = 0;        // writes of the file made before the first that fails
};
InjectedFault fault;
std::string fixedLetters;

}  // namespace

namespace writesteps {

int injectedFailure(std::string_view name, WriteStep step) {
    if (fault.error == 0 || fault.step != step) return 0;
    if (name.size() < fault.nameEnd.size() || name.substr(name.size() - fault.nameEnd.size()) != fault.nameEnd) return 0;
    if (fault.skip > 0) {
        --fault.skip;
        return 0;
    }
    int error = fault.error;
    if (fault.times > 0 && --fault.times == 0) fault.error = 0;
    return error;
}

size_t bytesBeforeFailure(std::string_view) { return fault.written; }

const char* firstTemporaryLetters() { return fixedLetters.empty() ? nullptr : fixedLetters.c_str(); }

}  // namespace writesteps

void failFileWritesForTest(std::string_view nameEnd, WriteStep step, int error, int times) {
    fault = InjectedFault{std::string(nameEnd), step, error, times};
}

void cutFileWritesForTest(std::string_view nameEnd, size_t written, int skip) {
    fault = InjectedFault{std::string(nameEnd), WriteStep::write, ENOSPC, 1, written, skip};
}

void failFileWritesForTest(bool fail) { failFileWritesForTest("", WriteStep::rename, fail ? EIO : 0); }

void fixTemporaryLettersForTest(const char* letters) { fixedLetters = letters; }
