// The music queue: a ring of 38 entries behind one mutex, shared by the game and the tone device.
#include "platform/music_queue.h"

#include <mutex>

#include "platform/platform.h"

namespace music {
namespace {

struct Queue {
    std::mutex lock;
    Entry ring[kQueueCapacity];
    int head = 0;      // oldest entry not yet heard to its end
    int count = 0;     // entries in use
    int taken = 0;     // of those, handed to the device (from the head on)
    int64_t steps = 0; // steps of the entries in use
};

// Never destroyed: the audio thread may still be playing while the process ends.
Queue& queue() {
    static Queue& shared = *new Queue;
    return shared;
}

}  // namespace

bool queueAppend(Entry entry) {
    Queue& q = queue();
    std::lock_guard<std::mutex> hold(q.lock);
    if (q.count == kQueueCapacity) return false;
    q.ring[(q.head + q.count) % kQueueCapacity] = entry;
    ++q.count;
    q.steps += entry.steps;
    return true;
}

int queueCount() {
    Queue& q = queue();
    std::lock_guard<std::mutex> hold(q.lock);
    return q.count;
}

int64_t queueStepsLeft() {
    Queue& q = queue();
    std::lock_guard<std::mutex> hold(q.lock);
    return q.steps;
}

int queueHeadSteps() {
    Queue& q = queue();
    std::lock_guard<std::mutex> hold(q.lock);
    return q.count == 0 ? 0 : q.ring[q.head].steps;
}

void queueClear() {
    Queue& q = queue();
    std::lock_guard<std::mutex> hold(q.lock);
    q.head = q.count = q.taken = 0;
    q.steps = 0;
}

bool queueTake(Entry& entry) {
    Queue& q = queue();
    std::lock_guard<std::mutex> hold(q.lock);
    if (q.taken == q.count) return false;
    entry = q.ring[(q.head + q.taken) % kQueueCapacity];
    ++q.taken;
    return true;
}

void queueDone() {
    Queue& q = queue();
    {
        std::lock_guard<std::mutex> hold(q.lock);
        // After a clear the device may still report entries that are gone.
        if (q.taken == 0) return;
        q.steps -= q.ring[q.head].steps;
        q.head = (q.head + 1) % kQueueCapacity;
        --q.count;
        --q.taken;
    }
    platform::wake();
}

}  // namespace music
