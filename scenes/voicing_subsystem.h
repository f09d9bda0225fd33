#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/subsystem.h"
#include "presentation/voicing.h"

namespace engine {
class GameObject;
class Selectable;
}  // namespace engine

namespace glacium {

/// Voices what a player would otherwise have to see, on every screen: the focused widget's name
/// and help when keys move the focus, the level's summary at its start and whenever `SUMMARY_KEY`
/// is pressed, the narrator's alerts and the tutorial's messages. When there is no voice it
/// shows that once on the screen. Added to the engine after the UI, so the focus has settled.
class VoicingSubsystem : public engine::Subsystem {
 public:
  /// Reads the scene's summary (on a screen without one, the focused widget) on demand.
  static constexpr const char* SUMMARY_KEY = "V";
  /// Seconds of real time the "not available" line stays on the screen.
  static constexpr float NOTICE_SECONDS = 6.0f;
  /// Above every other canvas, so the line is never hidden.
  static constexpr int NOTICE_CANVAS_ORDER = 2000;

  /// Hears what the scene's narrator says (its listener passes it on): the first summary of a
  /// scene and every alert.
  void Narrated(std::string_view kind, const std::string& text);
  /// The words spoken for the widget whose object is `object`: its name and help, or for a
  /// widget without a description the caption it shows; empty when it has neither.
  static std::string Describe(const engine::GameObject& object);

  void AfterLateUpdate() override;
  void OnSceneUnloaded() override;

 private:
  void VoiceFocus();
  void VoiceSummaryKey();
  void VoiceHint();
  /// Puts the "not available" line on the screen once, and takes it away after its time.
  void ShowNotice();

  Voicing voicing_;
  // The widget last voiced while the focus ring showed; none while the ring is hidden.
  engine::Ref<engine::Selectable> voicedFocus_;
  // The tutorial message last voiced, so each is said once.
  std::string voicedHint_;
  bool summarySaid_ = false;
  engine::Ref<engine::GameObject> notice_;
  float noticeLeft_ = 0.0f;
};

}  // namespace glacium
