#pragma once

#include <cstddef>
#include <string>

namespace glacium {

/// Text typed on the keys this frame, for the few fields the game has: letters (capitals with
/// Shift), digits, the space, '-', '.', '/', and Backspace taking back one character.
class KeyTyping {
 public:
  /// Applies this frame's keys to `text`, keeping it to `maxBytes`; whether it changed.
  static bool Apply(std::string& text, std::size_t maxBytes);
};

}  // namespace glacium
