// The compose table's cache folder, made and named to Xlib.
#include "platform/sdl/compose_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace sdlwindow {

void useComposeCache() {
    const char* named = std::getenv("XCOMPOSECACHE");
    if ((named && *named) || geteuid() == 0) return;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    std::string folder;
    if (cache && *cache == '/') folder = cache;
    else if (home && *home == '/') folder = std::string(home) + "/.cache";
    else return;
    mkdir(folder.c_str(), 0700);
    folder += "/vor";
    mkdir(folder.c_str(), 0700);  // Xlib takes it only when it is the player's and no one else may write in it
    setenv("XCOMPOSECACHE", folder.c_str(), 0);
}

}  // namespace sdlwindow
