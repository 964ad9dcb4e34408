// Standard error pointed at /dev/null while libraries may print, and back for the program's own lines.
#include "platform/host/quiet_stderr.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace host {
namespace {

volatile sig_atomic_t savedStderr = -1;  // read by restoreStderr, which a signal handler may call

}  // namespace

void quietLibraries(bool wherever) {
    if (savedStderr >= 0 || (!wherever && !isatty(STDERR_FILENO))) return;
    int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (quiet < 0) return;
    int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 10);
    if (saved >= 0) {  // without a copy to go back to, standard error stays where it is
        savedStderr = saved;
        dup2(quiet, STDERR_FILENO);
    }
    close(quiet);
}

void restoreStderr() {
    int saved = savedStderr;
    if (saved < 0) return;
    savedStderr = -1;
    dup2(saved, STDERR_FILENO);
    close(saved);
}

}  // namespace host
