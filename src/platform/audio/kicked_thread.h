// A thread that sleeps until it is kicked or told to stop: the state, the start and the stop that
// the device's keeper and the silent player share.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace audio {

struct KickedThread {
    std::mutex lock;
    std::condition_variable wakeUp;
    std::thread thread;
    bool running = false;
    bool kicked = false;
    bool stopping = false;

    // Marks the thread kicked and wakes it; starts `body` on it first when it is not running and
    // `body` is given.
    void kick(void (*body)());
    // Tells the thread to stop and waits for its end; false when it was not running.
    bool stop();
};

}  // namespace audio
