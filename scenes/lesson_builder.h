#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "play/lesson.h"
#include "play/level.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace glacium {

/// The teachers' page that builds a lesson: a typed title, levels added in order from the
/// catalogue, for each the sliders it shows and whether labels and instruments are on, an
/// optional results folder and class code. Saved as a lesson file in the documents folder's
/// `lessons/` (in a browser, a download); what keeps it from being saved is said on the page.
class LessonBuilder : public engine::Component {
 public:
  /// The levels one page shows; a longer lesson is written by hand.
  static constexpr std::size_t MAX_ROWS = 6;
  /// The switches of a row: the three sliders, labels, instruments.
  static constexpr std::size_t SWITCHES = 5;
  /// The field the keys type into.
  enum class Field { TITLE, FOLDER, CLASS_CODE };

  /// The page, hidden, on a canvas of its own above the menu's.
  static engine::GameObject* Build(engine::Scene& scene);
  /// The file name a title gives: its letters and digits in small letters, the rest as '-'.
  static std::string FileNameFor(const std::string& title);

  /// The lesson as built so far.
  const Lesson& Draft() const { return draft_; }
  /// Adds the catalogue's level at the end, as its own defaults set it; a level already in the
  /// lesson, or one more than a page shows, is left out.
  void Add(int levelID);
  /// Takes the row's level out of the lesson.
  void Remove(std::size_t row);
  /// Sets one switch of a row (in the order of `SWITCHES`).
  void Switch(std::size_t row, std::size_t which, bool on);
  /// Where typing goes.
  void Focus(Field field);
  /// Sets a field's text, as typing does.
  void SetText(Field field, const std::string& text);
  /// Checks the lesson as a lesson file is checked and saves it; false, saying why, when not.
  bool Save();

  void Update() override;

  std::vector<Level> catalogue;
  std::array<engine::Ref<engine::Text>, 3> fields;
  engine::Ref<engine::Text> status;
  std::array<engine::Ref<engine::GameObject>, MAX_ROWS> rows;
  std::array<engine::Ref<engine::Text>, MAX_ROWS> rowLabels;
  std::array<std::array<engine::Ref<engine::Toggle>, SWITCHES>, MAX_ROWS> switches;

 private:
  const Level* Find(int levelID) const;
  /// The lesson file's text checked as it will be read; the refusal, empty when it reads.
  std::string Problem() const;
  void Refresh();

  Lesson draft_;
  std::array<std::string, 3> texts_;
  Field focus_ = Field::TITLE;
};

}  // namespace glacium
