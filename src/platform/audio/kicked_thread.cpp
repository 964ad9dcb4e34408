// The start, kick and stop of a thread that sleeps until it is kicked.
#include "platform/audio/kicked_thread.h"

#include "platform/host/quiet_thread.h"

namespace audio {

void KickedThread::kick(void (*body)()) {
    std::lock_guard<std::mutex> hold(lock);
    kicked = true;
    if (!running && body) {
        running = true;
        stopping = false;
        thread = host::startWithoutSignals(body);  // SDL's audio thread, started on the keeper's, as well
    }
    wakeUp.notify_one();
}

bool KickedThread::stop() {
    {
        std::lock_guard<std::mutex> hold(lock);
        if (!running) return false;
        stopping = true;
        wakeUp.notify_one();
    }
    thread.join();
    std::lock_guard<std::mutex> hold(lock);
    running = false;
    return true;
}

}  // namespace audio
