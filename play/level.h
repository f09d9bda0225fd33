#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "play/level_claim.h"
#include "simulation/glacium_snapshot.h"
#include "simulation/level_goal.h"
#include "tutorial/tutorial_definition.h"

namespace glacium {

/// The authored description of one level. A new `Level` sets nothing: every field is 0, false,
/// empty or absent until content fills it.
struct Level {
  /// Text key of the level's title (for example "level.1.name"), looked up when shown.
  std::string name;
  bool isQuiz = false;
  /// The Zaza Vira mini-game; a level that is also a quiz is played as a quiz.
  bool isDuckDrop = false;
  /// Key of the stored stars and points, the quiz questions and the map button.
  int id = 0;
  /// Text key of the map panel's description, looked up when shown.
  std::string description;
  /// Art path of the picture shown with the title.
  std::string image;
  float inputVolume = 0.0f;
  float meltRate = 0.0f;
  float surfaceMeltRate = 0.0f;
  bool greenlandMode = false;
  int starsRequired = 0;
  /// The three thresholds in any order; the score system sorts them.
  int bronzeScore = 0;
  int silverScore = 0;
  int goldScore = 0;
  engine::Curve bedrock;
  engine::Curve siderock;
  /// Name of the background template placed at the world origin.
  std::string backgroundTemplate;
  bool enableInputVolume = false;
  bool enableMeltRate = false;
  bool enableSurfaceMeltRate = false;
  bool enableClassroomMode = false;
  engine::Vector2 customCoinPositionsMin;
  engine::Vector2 customCoinPositionsMax;
  /// Empty lists mean anywhere in the pickup's rectangle.
  std::vector<engine::Vector3> customCoinPositions;
  std::vector<engine::Vector3> customFishPositions;
  std::vector<engine::Vector3> customSealPositions;
  std::vector<engine::Vector3> customBearPositions;
  std::vector<TutorialDefinition> tutorials;
  /// The settled sheet the model starts from, shared read-only; absent for most levels.
  std::shared_ptr<const GlaciumSnapshot> snapshot;
  /// What the level's text promises the model shows; absent for levels without an ice sheet.
  std::optional<LevelClaim> claim;
  /// The science aim the level sets the player; absent for levels without an ice sheet.
  std::optional<LevelGoal> goal;
};

}  // namespace glacium
