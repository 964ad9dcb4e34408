// A UTF-8 text as a JSON string, the one way the page's texts are handed to it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` in double quotes: quotes, backslashes and control characters escaped.
std::string jsonString(std::string_view text);

}  // namespace platform
