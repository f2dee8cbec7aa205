#pragma once
// JSON text from outside (asset files) into a document, with errors that name the file and where it went wrong.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// Throws AssetError "<fileName>: not valid JSON at byte N (line L)".
nlohmann::json ParseJsonText(std::string_view text, std::string_view fileName);

// A short one-line rendering of a value for messages.
std::string JsonExcerpt(const nlohmann::json& value);

}  // namespace eng
