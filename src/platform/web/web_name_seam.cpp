// The browser keeps the name the player chose in PLAYER.CFG: a page's player has no other way to write it.
#include <string>

#include "platform/file_system.h"
#include "platform/platform.h"

namespace platform {

void playerNameChosen(const std::string& name) {
    if (name.empty() || name[0] == ';') return;  // a leading ';' would read back as a comment line
    (void)writeFileAtomically("PLAYER.CFG", name + "\r\n");  // kept or not, the game plays on
}

}  // namespace platform
