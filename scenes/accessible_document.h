#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/subsystem.h"

namespace engine {
class Selectable;
}

namespace glacium {

/// The screen as a screen reader meets it: the screen's name, the last summary of the scene,
/// and every widget the keys can reach now, in Tab order, with its name, help text and value.
/// Every few drawn frames, and on the frame a request from the page was applied, it hands the
/// page that document whenever it changed; each alert the narrator says goes to the page as it
/// is said. The
/// page asks back to press a widget, set a slider or move the focus; those wait for the next
/// frame's input, so they act where a key would.
class AccessibleDocument : public engine::Subsystem {
 public:
  /// Drawn frames from one look at the screen to the next: listing what keys can reach costs
  /// as much as the focus's own settling, and a tenth of a second is soon enough for a reader.
  static constexpr int DRAWN_FRAMES_PER_LOOK = 6;

  struct Control {
    /// The widget's object name; a later widget of the same name gets " #2", " #3" after it.
    std::string id;
    /// "button", "slider" or "toggle".
    std::string role;
    std::string name;
    /// Empty for a widget no help text is written for.
    std::string help;
    /// A slider's value, range and key step, and its value in words; a toggle's state.
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 0.0f;
    float step = 0.0f;
    std::string valueText;
    bool on = false;
    /// The game's focus ring is on it.
    bool focused = false;
  };

  /// Where the document goes: `show` gets it whole, as JSON, `announce` each alert.
  struct Page {
    std::function<void(const std::string& document)> show;
    std::function<void(const std::string& alert)> announce;
  };

  explicit AccessibleDocument(Page page);
  AccessibleDocument(const AccessibleDocument&) = delete;
  AccessibleDocument& operator=(const AccessibleDocument&) = delete;

  /// Every widget keys can reach on the screen now, in Tab order.
  static std::vector<Control> Controls();
  /// The active screen's name in the run's language.
  static std::string Heading();

  /// The document as the page gets it: "lang", "heading", "summary", "controls" and "focus"
  /// (the focused control's id, or null while the ring is hidden).
  nlohmann::json Document() const;

  /// Asks, for the next frame, to press the control (a button clicks, a toggle flips), to set
  /// a slider as the player would, or to move the game's focus ring onto it. A control no
  /// longer on the screen, or that keys cannot reach, is left alone.
  void Press(std::string id);
  void SetValue(std::string id, float value);
  void Focus(std::string id);

  /// What the scene narrator said: a summary stands in the document, an alert goes to the page.
  void Narrated(std::string_view kind, const std::string& text);

  void PollInput() override;
  void Render() override;
  void OnSceneUnloaded() override;

 private:
  struct Request {
    enum class Kind { PRESS, SET, FOCUS } kind;
    std::string id;
    float value = 0.0f;
  };

  /// Sends the document when it changed since it was last sent.
  void Look();
  static void Apply(const Request& request);

  Page page_;
  std::string summary_;
  std::vector<Request> requests_;
  // The document last shown, so an unchanged one is not sent again.
  std::string shown_;
  // Drawn frames until the next look; 0 looks at the next one.
  int untilLook_ = 0;
};

}  // namespace glacium
