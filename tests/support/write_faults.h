// Failed writes on demand: the test program's version of the atomic write's steps.
#pragma once

#include <string_view>

#include "platform/write_steps.h"

// A failure with `error` (an errno value) at `step` for the next `times` writes (-1: every one) of a
// file whose name ends with `nameEnd`.
void failFileWritesForTest(std::string_view nameEnd, WriteStep step, int error, int times = -1);
// The write step of the write of such a file after the next `skip` puts its first `written` bytes in the
// file and then fails as on a full disk.
void cutFileWritesForTest(std::string_view nameEnd, size_t written, int skip = 0);
// Every following write fails after its temporary was written (false: none fails).
void failFileWritesForTest(bool fail);
// The first name tried for each following temporary is NAME.tmp-<letters> ("": random).
void fixTemporaryLettersForTest(const char* letters);
