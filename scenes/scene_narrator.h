#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "presentation/scene_describer.h"

namespace glacium {

/// Puts the level screen into words while a level is played: gathers what the scene shows once
/// a frame, hands it to a `SceneDescriber` and passes on a summary at each level start and every
/// `SUMMARY_EVERY` seconds of play, and each alert when it is due. Nothing is gathered while no
/// one listens.
class SceneNarrator : public engine::Component {
 public:
  /// Seconds of play from one summary to the next.
  static constexpr float SUMMARY_EVERY = 10.0f;
  /// The kinds of what is said, as listeners are told them.
  static constexpr std::string_view SUMMARY = "summary";
  static constexpr std::string_view ALERT = "alert";

  /// Hears everything said: the run's game time in seconds, `SUMMARY` or `ALERT`, the words.
  using Listener = std::function<void(float time, std::string_view kind, const std::string& text)>;

  /// The one listener of every narrator; an empty one silences them.
  static void SetListener(Listener listener);
  /// Whether a listener is set.
  static bool Listening();

  /// The summary of the scene as it stands; empty while no level is played.
  std::string Summary() const;

  void Update() override;

 private:
  /// What the scene shows now; none while no level is played.
  std::optional<SceneFacts> Gather() const;
  void Say(std::string_view kind, const std::string& text) const;

  SceneDescriber describer_;
  // Play time left until the next summary; none before the level's first frame of play.
  std::optional<float> untilSummary_;
  // The process-wide count of caught riders when the level started.
  int caughtAtStart_ = 0;
};

}  // namespace glacium
