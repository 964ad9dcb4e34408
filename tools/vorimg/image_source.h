// Screen image files and their editable text sources: each turns into the other byte for byte.
#pragma once

#include <string>

// The text source of any image file: header fields, the 80x25 cells as glyph, foreground and
// background rows, and the memory behind the visible cells.
std::string dumpImage(const std::string& file);

// The image file that a source describes. False, with a message naming the line, when the source
// is malformed; `file` is then undefined.
bool buildImage(const std::string& source, std::string& file, std::string& error);
