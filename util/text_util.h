#pragma once
// Rich-text markup for labels.
#include <string>
#include <string_view>

#include "core/singleton/singleton.h"

namespace GameLib {

class TextUtil : public Singleton<TextUtil> {
 public:
  // Six hex digits, no leading '#'.
  static constexpr const char* Red = "B71C1C";
  static constexpr const char* Green_Dard = "43A047";
  static constexpr const char* White = "E0E0E0";
  static constexpr const char* Blue = "2196F3";
  static constexpr const char* Orange = "FF5722";
  static constexpr const char* Gold = "f2be45";

  struct TextEmoji {
    static constexpr const char* Coin = "<sprite name=coin>";
  };

  // A bad colour is logged and the text comes back unchanged.
  static std::string CreateColoredText(std::string_view inputText, std::string_view hexColor);
  std::string CreateBoldText(std::string_view inputText) const;
  std::string CreateColorBoldText(std::string_view inputText, std::string_view hexColor) const;

 private:
  static bool IsValidHexColor(std::string_view hexColor);
};

}  // namespace GameLib
