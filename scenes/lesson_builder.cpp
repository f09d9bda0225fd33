/*
 * Presses and typing change one lesson in the making, and the page is redrawn from it. Build lays
 * out the widgets, whose listeners call Add, Remove, Switch, Focus or Save on the component.
 * Levels and switches are held in `draft_`, while the typed fields stay in `texts_` until Save
 * copies them over. Except for Switch and Save, a change ends in Refresh, which writes the state
 * back into the widgets. Save puts the draft through the lesson file's own parser, then offers a
 * download or writes a file.
 */
#include "scenes/lesson_builder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/documents_folder.h"
#include "engine/platform/file_exchange.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "locale/locale.h"
#include "menus/level_list.h"
#include "play/lesson_file.h"
#include "scenes/key_typing.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_content.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

constexpr engine::Color SHADE{0.05f, 0.1f, 0.2f, 0.6f};
// Above the lessons page, which opens it.
constexpr int BUILDER_CANVAS_ORDER = 45;
// The first row sits 315 below the card's top and each next one 72 lower, so the sixth is at -315
// - 5 * 72 = -675. Rows are 68 high, which leaves 4 between them.
constexpr float ROWS_TOP = -315.0f;
constexpr float ROW_STEP = 72.0f;
constexpr float LEVEL_SIDE = 70.0f;
// Counted without ".json", so the longest file name is 48 + 5 = 53 bytes.
constexpr std::size_t MAX_NAME_BYTES = 48;
// Room for a long folder, short of what a lesson file takes.
constexpr std::size_t MAX_FIELD_BYTES[] = {LessonFile::MAX_TITLE_CHARACTERS, 200,
                                           LessonFile::MAX_CLASS_CODE};
// Indexed by `Field`, as are `FIELD_KEYS`, `MAX_FIELD_BYTES`, `fields` and `texts_`; a new field
// needs its entry at the same place in each.
const char* const FIELD_NAMES[] = {"Lesson Title Field", "Lesson Folder Field",
                                   "Lesson Class Field"};
const char* const FIELD_KEYS[] = {"lesson.titleField", "lesson.folderField", "lesson.classField"};
// In the order of the switch index: 0 to 2 are the sliders as ControlOf picks them, 3 the labels,
// 4 the instruments. Switch and Refresh test these numbers directly, so a change of order has to
// be made there too.
const char* const SWITCH_KEYS[] = {"lesson.snowfall", "lesson.oceanMelt", "lesson.surfaceMelt",
                                   "lesson.labels", "lesson.instruments"};

/// A button whose words fill it nearly to its rim, for a number or a short word.
engine::Button* SmallButton(engine::Scene& scene, engine::GameObject* parent,
                            const std::string& name, const std::string& text, const Place& place) {
  engine::GameObject* face = MenuWidgets::Panel(scene, parent, name, place, 70.0f);
  auto* button = face->AddComponent<engine::Button>();
  MenuWidgets::Label(scene, face, name + " Label", text, 30,
                     {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 3.0f}, {-8.0f, -12.0f}});
  return button;
}

// Any index past 1 gives surface melt, so callers check for an index below 3 first.
bool& ControlOf(LessonControls& controls, std::size_t which) {
  return which == 0 ? controls.snowfall : which == 1 ? controls.oceanMelt : controls.surfaceMelt;
}

/// A field: its caption, and a button showing the text that focuses it when pressed.
void AddField(engine::Scene& scene, engine::GameObject* card, LessonBuilder& builder,
              LessonBuilder::Field field, engine::Vector2 anchor, engine::Vector2 position,
              float width) {
  const std::size_t i = std::size_t(field);
  MenuWidgets::Label(
      scene, card, std::string(FIELD_NAMES[i]) + " Caption", Locale::Text(FIELD_KEYS[i]), 28,
      Place::At(anchor, {position.x - width * 0.5f - 140.0f, position.y}, {260.0f, 70.0f}),
      engine::TextAlignment::MIDDLE_RIGHT);
  // Built without words; Refresh writes the field's text into the label kept in `fields`.
  engine::Button* box = MenuWidgets::PanelButton(scene, card, FIELD_NAMES[i], "", "",
                                                 Place::At(anchor, position, {width, 70.0f}), 28);
  builder.fields[i] = box->gameObject().GetComponentInChildren<engine::Text>();
  engine::Ref<LessonBuilder> ref = &builder;
  box->AddListener([ref, field] {
    if (ref) ref->Focus(field);
  });
}

void AddCatalogue(engine::Scene& scene, engine::GameObject* card, LessonBuilder& builder) {
  engine::Ref<LessonBuilder> ref = &builder;
  // The middle index, which centres the line of buttons on the card. Four levels give 1.5, and
  // with a step of 78 the buttons stand at -117, -39, 39 and 117.
  const float middle = (float(builder.catalogue.size()) - 1.0f) * 0.5f;
  for (std::size_t i = 0; i < builder.catalogue.size(); ++i) {
    const int id = builder.catalogue[i].id;
    SmallButton(scene, card, "Lesson Add " + std::to_string(id), std::to_string(id),
                Place::At({0.5f, 1.0f}, {(float(i) - middle) * (LEVEL_SIDE + 8.0f), -230.0f},
                          {LEVEL_SIDE, LEVEL_SIDE}))
        ->AddListener([ref, id] {
          if (ref) ref->Add(id);
        });
  }
}

// Each row is made once, empty, for a position on the page and not for a level. Refresh decides
// which level it shows and whether it is seen at all, so the listeners hand over the row number.
void AddRow(engine::Scene& scene, engine::GameObject* card, LessonBuilder& builder,
            std::size_t row) {
  const std::string name = "Lesson Row " + std::to_string(row + 1);
  engine::GameObject* line = MenuWidgets::Node(
      scene, card, name,
      Place::At({0.5f, 1.0f}, {0.0f, ROWS_TOP - float(row) * ROW_STEP}, {1740.0f, 68.0f}));
  builder.rows[row] = line;
  builder.rowLabels[row] = MenuWidgets::Label(scene, line, name + " Level", "", 26,
                                              Place::Span({0.0f, 0.0f}, {0.24f, 1.0f}),
                                              engine::TextAlignment::MIDDLE_LEFT);
  builder.rowLabels[row]->SetBestFitMinSize(16);
  engine::Ref<LessonBuilder> ref = &builder;
  for (std::size_t s = 0; s < LessonBuilder::SWITCHES; ++s) {
    // Shares of the row's width: the level's name ends at 0.24, the switches start at 0.245, 0.38,
    // 0.515, 0.65 and 0.785, and the last ends at 0.915, just short of Remove at 0.925. A sixth
    // switch would need narrower steps.
    const float left = 0.245f + float(s) * 0.135f;
    auto* toggle = MenuWidgets::Node(scene, line, name + " Switch " + std::to_string(s + 1),
                                     Place::Span({left, 0.0f}, {left + 0.13f, 1.0f}))
                       ->AddComponent<engine::Toggle>();
    MenuWidgets::Label(scene, &toggle->gameObject(), "Lesson Switch Label",
                       Locale::Text(SWITCH_KEYS[s]), 24,
                       {{0.0f, 0.0f}, {1.0f, 1.0f}, {36.0f, 0.0f}, {-72.0f, 0.0f}},
                       engine::TextAlignment::MIDDLE_LEFT)
        ->SetBestFitMinSize(12);
    toggle->AddListener([ref, row, s](bool on) {
      if (ref) ref->Switch(row, s, on);
    });
    builder.switches[row][s] = toggle;
  }
  SmallButton(scene, line, name + " Remove", Locale::Text("lesson.remove"),
              Place::Span({0.925f, 0.0f}, {1.0f, 1.0f}))
      ->AddListener([ref, row] {
        if (ref) ref->Remove(row);
      });
}

}  // namespace

// The component sits on the shade, the object that is shown and hidden. Close only hides it, so
// the draft and the typed texts are still there when the page is opened again.
engine::GameObject* LessonBuilder::Build(engine::Scene& scene) {
  engine::GameObject* layer = scene.CreateGameObject("Lesson Builder Canvas");
  layer->AddComponent<engine::Canvas>()->SetSortingOrder(BUILDER_CANVAS_ORDER);
  engine::GameObject* shade = MenuWidgets::Node(scene, layer, "Lesson Builder", Place::Fill());
  shade->AddComponent<engine::Image>()->SetColor(SHADE);
  engine::GameObject* card =
      MenuWidgets::Panel(scene, shade, "Lesson Builder Card", Place::Fill(40.0f));
  auto* builder = shade->AddComponent<LessonBuilder>();
  // Loaded before AddCatalogue, which makes one button for each level found here; Find and Problem
  // look levels up in the same list.
  builder->catalogue = LevelList::Load(SceneContent::root()).levels;
  MenuWidgets::Label(scene, card, "Lesson Builder Heading", Locale::Text("lesson.build"), 40,
                     Place::At({0.0f, 1.0f}, {420.0f, -70.0f}, {700.0f, 80.0f}));
  AddField(scene, card, *builder, Field::TITLE, {0.5f, 1.0f}, {100.0f, -150.0f}, 1000.0f);
  AddCatalogue(scene, card, *builder);
  for (std::size_t row = 0; row < MAX_ROWS; ++row) AddRow(scene, card, *builder, row);
  AddField(scene, card, *builder, Field::FOLDER, {0.5f, 0.0f}, {-150.0f, 252.0f}, 700.0f);
  AddField(scene, card, *builder, Field::CLASS_CODE, {0.5f, 0.0f}, {640.0f, 252.0f}, 260.0f);
  engine::Ref<LessonBuilder> ref = builder;
  MenuWidgets::PanelButton(scene, card, "Lesson Save", Locale::Text("lesson.save"),
                           "art/icon_play.svg",
                           Place::At({0.0f, 0.0f}, {300.0f, 150.0f}, {360.0f, 96.0f}), 36)
      ->AddListener([ref] {
        if (ref) ref->Save();
      });
  builder->status =
      MenuWidgets::Label(scene, card, "Lesson Builder Status", Locale::Text("lesson.buildHint"), 26,
                         Place::At({0.5f, 0.0f}, {190.0f, 150.0f}, {1200.0f, 100.0f}));
  builder->status->SetBestFitMinSize(14);
  engine::Ref<engine::GameObject> self = shade;
  MenuWidgets::PanelButton(scene, card, "Lesson Builder Close", Locale::Text("lessons.close"),
                           "art/icon_back.svg",
                           Place::At({1.0f, 1.0f}, {-180.0f, -70.0f}, {300.0f, 90.0f}), 36)
      ->AddListener([self] {
        if (self) self->SetActive(false);
      });
  // Runs once all widgets are in place, to hide the rows without a level and mark the focused
  // field.
  builder->Refresh();
  shade->SetActive(false);
  return shade;
}

// Each run of other characters becomes a single '-', and none is kept at either end: "Ice & Sea
// 2!" gives "ice-sea-2.json". A title with no plain letter or digit gives "lesson.json". Titles
// that differ only in their signs or capitals share a name.
std::string LessonBuilder::FileNameFor(const std::string& title) {
  std::string name;
  for (char c : title) {
    // The character functions are undefined for negative values, which a plain char can hold for
    // bytes of 0x80 and up. Those bytes count as signs, so an accented letter turns into '-'.
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isalnum(u) && u < 0x80)
      name += char(std::tolower(u));
    else if (!name.empty() && name.back() != '-')
      name += '-';
    // A pass adds at most one byte, so the name stops at the limit exactly. A '-' left at the cut
    // is removed below.
    if (name.size() >= MAX_NAME_BYTES) break;
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return (name.empty() ? "lesson" : name) + ".json";
}

// Null for an unknown id. The pointer leads into `catalogue`, so it must not be kept across a
// change to that list.
const Level* LessonBuilder::Find(int levelID) const {
  auto found = std::find_if(catalogue.begin(), catalogue.end(),
                            [levelID](const Level& level) { return level.id == levelID; });
  return found == catalogue.end() ? nullptr : &*found;
}

void LessonBuilder::Add(int levelID) {
  const Level* level = Find(levelID);
  const bool listed = std::any_of(draft_.levels.begin(), draft_.levels.end(),
                                  [levelID](const LessonLevel& l) { return l.level == levelID; });
  // Left out without a word on the page. The row limit also keeps every level of the draft on a
  // row that can show it.
  if (!level || listed || draft_.levels.size() >= MAX_ROWS) return;
  LessonLevel added;
  added.level = levelID;
  // Starts as the level itself plays; quizzes and the mini-game have no sliders to choose.
  if (!level->isQuiz && !level->isDuckDrop) {
    // Surface melt is on only for a Greenland level that enables it. Refresh hides that switch
    // elsewhere, so a true value there could not be switched off on the page.
    added.controls = LessonControls{level->enableInputVolume, level->enableMeltRate,
                                    level->enableSurfaceMeltRate && level->greenlandMode};
    added.labels = level->enableClassroomMode;
    added.instruments = level->enableClassroomMode;
  }
  draft_.levels.push_back(added);
  Refresh();
}

// The levels after the removed one move up a row: with three levels, removing row 0 puts the
// second in row 0 and hides the third row. Refresh has to follow, since the listeners go by row
// number.
void LessonBuilder::Remove(std::size_t row) {
  if (row >= draft_.levels.size()) return;
  draft_.levels.erase(draft_.levels.begin() + std::ptrdiff_t(row));
  Refresh();
}

void LessonBuilder::Switch(std::size_t row, std::size_t which, bool on) {
  if (row >= draft_.levels.size() || which >= SWITCHES) return;
  LessonLevel& level = draft_.levels[row];
  // Quizzes and the mini-game carry no controls, and for them labels and instruments stay unset as
  // well.
  if (!level.controls) return;
  if (which < 3)
    ControlOf(*level.controls, which) = on;
  else
    (which == 3 ? level.labels : level.instruments) = on;
}

void LessonBuilder::Focus(Field field) {
  focus_ = field;
  Refresh();
}

// Takes the text as given; the byte limits apply to typing in Update only.
void LessonBuilder::SetText(Field field, const std::string& text) {
  texts_[std::size_t(field)] = text;
  Refresh();
}

// Writes the draft out and parses it again, so a lesson is held to the same rules here as when it
// is opened. It reads the title and results from `draft_`, so Save fills them in first.
std::string LessonBuilder::Problem() const {
  return LessonFile::Parse(FileNameFor(texts_[0]), LessonFile::Text(draft_), catalogue).error;
}

bool LessonBuilder::Save() {
  draft_.title = texts_[0];
  // Cleared first, so results set by an earlier Save do not linger once both fields are emptied.
  // One filled field is enough to set them again.
  draft_.results.reset();
  if (!texts_[1].empty() || !texts_[2].empty())
    draft_.results = LessonResults{texts_[1], texts_[2]};
  const std::string name = FileNameFor(draft_.title);
  std::string problem = Problem();
  // A download taken by the browser ends the save here. A refused one sets `problem`, which skips
  // the write to disk below and is shown as the reason.
  if (problem.empty() && engine::FileExchange::InBrowser()) {
    if (engine::FileExchange::OfferDownload(name, LessonFile::Text(draft_))) {
      if (status) status->SetText(Locale::Format("lesson.downloaded", name));
      return true;
    }
    problem = name + ": the browser took no download";
  }
  const std::filesystem::path file = engine::DocumentsFolder::Path() / "lessons" / name;
  if (problem.empty())
    if (std::error_code error = LessonFile::Save(file, draft_))
      problem = file.string() + ": " + error.message();
  if (status)
    status->SetText(problem.empty() ? Locale::Format("lesson.saved", file.string())
                                    : Locale::Format("lesson.notSaved", problem));
  return problem.empty();
}

// Draws the whole page from `draft_`, `texts_` and `focus_`, and changes none of them. The "_"
// after a text marks the focused field and is never part of the text itself.
void LessonBuilder::Refresh() {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i]) fields[i]->SetText(texts_[i] + (focus_ == Field(i) ? "_" : ""));
  for (std::size_t row = 0; row < MAX_ROWS; ++row) {
    if (!rows[row]) continue;
    const bool used = row < draft_.levels.size();
    rows[row]->SetActive(used);
    if (!used) continue;
    const LessonLevel& entry = draft_.levels[row];
    const Level* level = Find(entry.level);
    if (rowLabels[row] && level)
      rowLabels[row]->SetText(Locale::Format("lesson.row", row + 1, Locale::Text(level->name)));
    for (std::size_t s = 0; s < SWITCHES; ++s) {
      engine::Toggle* toggle = switches[row][s].Get();
      if (!toggle) continue;
      // Switches show only for a level with controls, and the third, surface melt, only in
      // Greenland.
      const bool offered = entry.controls && (s != 2 || (level && level->greenlandMode));
      toggle->gameObject().SetActive(offered);
      if (!offered) continue;
      // A copy, because ControlOf takes a reference it could write through and `entry` is const.
      LessonControls controls = *entry.controls;
      // Set without notifying, so that drawing the page does not call Switch through the toggle's
      // listener. Labels or instruments left unset show as off.
      toggle->SetIsOnWithoutNotify(
          s < 3 ? ControlOf(controls, s)
                : (s == 3 ? entry.labels : entry.instruments).value_or(false));
    }
  }
}

// The keys edit the focused text in place, and the page is redrawn only in a frame that changed
// it.
void LessonBuilder::Update() {
  std::string& text = texts_[std::size_t(focus_)];
  if (KeyTyping::Apply(text, MAX_FIELD_BYTES[std::size_t(focus_)])) Refresh();
}

}  // namespace glacium
