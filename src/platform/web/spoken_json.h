// What the game tells a screen reader, as the JSON text the page's mirror (site/mirror.js) reads.
#pragma once

#include <string>

#include "platform/spoken_screen.h"

namespace web {

// One object: screen, news, card (rows of {text, label}), activeRow, activeColumn, totals,
// controls ({name, shortcuts, key, toggle, pressed}), text, nameLabel, nameField.
std::string spokenJson(const platform::SpokenScreen& screen);

}  // namespace web
