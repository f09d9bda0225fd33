#include "scenes/key_typing.h"

#include "engine/input/input.h"

namespace glacium {

namespace {

// Keys by their names; each types itself, a letter small unless Shift is held.
constexpr const char* TYPING_KEYS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-./";

}  // namespace

bool KeyTyping::Apply(std::string& text, std::size_t maxBytes) {
  const std::string before = text;
  if (engine::Input::GetKeyDown("Backspace") && !text.empty()) {
    // A picked or loaded text may end in a letter of two bytes.
    do text.pop_back();
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80);
  }
  const bool shift = engine::Input::GetKey("Left Shift") || engine::Input::GetKey("Right Shift");
  for (const char* key = TYPING_KEYS; *key; ++key) {
    if (!engine::Input::GetKeyDown(std::string(1, *key)) || text.size() >= maxBytes) continue;
    text += *key >= 'A' && *key <= 'Z' && !shift ? char(*key - 'A' + 'a') : *key;
  }
  if (engine::Input::GetKeyDown("Space") && text.size() < maxBytes) text += ' ';
  return text != before;
}

}  // namespace glacium
