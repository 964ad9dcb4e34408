// Standard error pointed at /dev/null while libraries may print, and back for the program's own lines.
#include "platform/host/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

namespace host {
namespace {

int savedStderr = -1;

}  // namespace

void quietLibraries() {
    if (savedStderr >= 0 || !isatty(STDERR_FILENO)) return;
    int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet < 0) return;
    savedStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 10);
    if (savedStderr >= 0) dup2(quiet, STDERR_FILENO);
    close(quiet);
}

void restoreStderr() {
    if (savedStderr < 0) return;
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    savedStderr = -1;
}

}  // namespace host
