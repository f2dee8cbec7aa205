#pragma once
// Turns arbitrary bytes into valid UTF-8, the way a lenient UTF-8 decoder reads them.
#include <string>
#include <string_view>

namespace ArchiveNs {

// Each maximal ill-formed subpart becomes one U+FFFD (the Unicode recommended practice, which
// is also what the .NET UTF-8 decoder does); valid sequences, U+0000 included, pass unchanged.
std::string ReplaceInvalidUtf8(std::string_view bytes);

}  // namespace ArchiveNs
