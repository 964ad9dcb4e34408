// The steps of an atomic write, and the one place a test build makes them fail.
#pragma once

#include <cstddef>
#include <string_view>

enum class WriteStep { create, write, sync, rename, syncDirectory };

namespace writesteps {

// The errno value that `step` of a write of `name` is to fail with; 0 when the step is made. The
// programs link write_steps.cpp, where every step is made; the test program links a version of its
// own in its place (tests/support/write_faults.cpp), so that no test hook is part of a program.
int injectedFailure(std::string_view name, WriteStep step);
// How many bytes of the write step of `name` reach the file when that step fails (a disk that fills up
// midway); the programs write none of a step that fails.
size_t bytesBeforeFailure(std::string_view name);
// The letters of the first temporary name tried, or null for random letters (the same two ways).
const char* firstTemporaryLetters();

}  // namespace writesteps
