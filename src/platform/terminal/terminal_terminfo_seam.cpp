// The terminal's line-drawing set as terminfo describes it, for a terminal that does not decode UTF-8.
// On its own: terminfo's header defines names that the rest of the terminal program uses.
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include "platform/terminal/terminal_machine.h"

namespace platform::terminalmachine {
namespace {

const char* capability(const char* name) {
    char* value = tigetstr(name);
    return value == nullptr || value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

}  // namespace

terminal::GlyphEncoding encodingOfTerminal(terminal::Charset charset) {
    if (charset == terminal::Charset::utf8) return {};
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return terminal::encodingFor(charset, nullptr, nullptr, nullptr);
    return terminal::encodingFor(charset, capability("acsc"), capability("smacs"), capability("rmacs"));
}

}  // namespace platform::terminalmachine
