// Threads beside the game's that take no signal of the process.
#include "platform/host/quiet_thread.h"

#include <pthread.h>
#include <signal.h>

namespace host {

std::thread startWithoutSignals(void (*body)()) {
    sigset_t blocked, before;
    sigfillset(&blocked);
    for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&blocked, fault);
    pthread_sigmask(SIG_BLOCK, &blocked, &before);  // a new thread starts with its creator's mask
    std::thread thread(body);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return thread;
}

}  // namespace host
