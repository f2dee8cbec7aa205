#pragma once
// Control paths, names and usages compare without regard to case, and path components may hold '*' wildcards.
#include <string_view>

namespace eng {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// '*' matches any run of characters, including none.
bool GlobMatchIgnoreCase(std::string_view pattern, std::string_view text);

}  // namespace eng
