// getrandom for the file system's temporary names: Emscripten's C library has getentropy alone,
// which draws on the browser's crypto.getRandomValues.
#include <cstddef>

#include <sys/random.h>
#include <unistd.h>

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned) {
    if (length > 256) length = 256;  // getentropy's limit; callers ask for a few bytes
    if (getentropy(buffer, length) != 0) return -1;
    return static_cast<ssize_t>(length);
}
