/*
 * Offers lesson files as buttons and makes the chosen one the active lesson. Build asks Files for
 * the paths once and captions each button by reading its file. A press on a button and a file
 * dropped on the window both end in Open, which reads the file anew against the level catalogue.
 * From there it either hands the lesson to ActiveLesson and leaves for the map, or writes the
 * refusal into `status`.
 */
#include "scenes/lesson_picker.h"

#include <filesystem>

#include "engine/core/bounded_file.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/documents_folder.h"
#include "engine/platform/file_exchange.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "locale/locale.h"
#include "menus/level_list.h"
#include "menus/main_menu.h"
#include "play/active_lesson.h"
#include "play/lesson_file.h"
#include "play/scene_change.h"
#include "scenes/map_scene.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_content.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

constexpr engine::Color SHADE{0.05f, 0.1f, 0.2f, 0.6f};
// Above the lessons page, which opens it.
constexpr int PICKER_CANVAS_ORDER = 45;
// With the gap, buttons are 94 apart: the first is 190 below the card's top, the second 284.
constexpr float ROW_HEIGHT = 84.0f;
constexpr float ROW_GAP = 10.0f;

// Loads the list at each call, so AddFileButtons calls it once and shares the result among all
// captions.
std::vector<Level> Catalogue() {
  return LevelList::Load(SceneContent::root()).levels;
}

/// The button's words: the lesson's title, or its file name when it cannot be read.
std::string Caption(const std::string& path, const std::vector<Level>& catalogue) {
  // An unreadable file still gets its button, named after the file; pressing it has Open put the
  // reason on the page.
  LessonFile::Result read = LessonFile::Read(path, catalogue);
  if (read.lesson) return read.lesson->title;
  return Locale::Format("lesson.unreadable", std::filesystem::path(path).filename().string());
}

void AddFileButtons(engine::Scene& scene, engine::GameObject* card, LessonPicker& picker) {
  const std::vector<std::string> files = LessonPicker::Files();
  const std::vector<Level> catalogue = Catalogue();
  engine::Ref<LessonPicker> ref = &picker;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Copied for the listener, which runs long after this loop and its list are gone.
    const std::string path = files[i];
    engine::Button* button = MenuWidgets::PanelButton(
        scene, card, "Lesson File " + std::to_string(i + 1), Caption(path, catalogue), "",
        Place::At({0.5f, 1.0f}, {0.0f, -190.0f - float(i) * (ROW_HEIGHT + ROW_GAP)},
                  {900.0f, ROW_HEIGHT}),
        30);
    button->AddListener([ref, path] {
      if (ref) ref->Open(path);
    });
    if (i == 0) button->SetDefaultAction(true);
  }
  // The hint naming the folder is for an empty list outside a browser; in a browser the page has
  // its pick button instead.
  if (!files.empty() || engine::FileExchange::InBrowser()) return;
  const std::string folder = (engine::DocumentsFolder::Path() / "lessons").string();
  picker.status->SetText(Locale::Format("lesson.none", folder));
}

}  // namespace

// The shipped folder comes first and both share the one limit of 8: with 5 shipped lessons and 6
// of the teacher's, the teacher's first 3 are listed. Entries the listing skipped are logged even
// when the list is already full.
std::vector<std::string> LessonPicker::Files() {
  std::vector<std::string> files;
  for (const std::string& folder :
       {SceneContent::Path("lessons"), (engine::DocumentsFolder::Path() / "lessons").string()}) {
    engine::BoundedFile::Listing listing = engine::BoundedFile::List(folder, ".json");
    for (const std::string& line : listing.skipped) engine::Log::Error("{0}", line);
    for (const std::string& file : listing.files)
      if (files.size() < MAX_LISTED) files.push_back(file);
  }
  return files;
}

engine::GameObject* LessonPicker::Build(engine::Scene& scene) {
  engine::GameObject* layer = scene.CreateGameObject("Lesson Picker Canvas");
  layer->AddComponent<engine::Canvas>()->SetSortingOrder(PICKER_CANVAS_ORDER);
  engine::GameObject* shade = MenuWidgets::Node(scene, layer, "Lesson Picker", Place::Fill());
  shade->AddComponent<engine::Image>()->SetColor(SHADE);
  engine::GameObject* card = MenuWidgets::Panel(scene, shade, "Lesson Picker Card",
                                                Place::At({0.5f, 0.5f}, {}, {1100.0f, 1000.0f}));
  auto* picker = shade->AddComponent<LessonPicker>();
  MenuWidgets::Label(scene, card, "Lesson Picker Heading", Locale::Text("lesson.pickHeading"), 40,
                     Place::At({0.5f, 1.0f}, {-120.0f, -80.0f}, {760.0f, 80.0f}));
  // Set before AddFileButtons, which writes the hint for an empty list into it.
  picker->status = MenuWidgets::Label(scene, card, "Lesson Picker Status", "", 26,
                                      Place::At({0.5f, 0.0f}, {0.0f, 190.0f}, {960.0f, 120.0f}));
  picker->status->SetBestFitMinSize(16);
  AddFileButtons(scene, card, *picker);
  if (engine::FileExchange::InBrowser())
    MenuWidgets::PanelButton(scene, card, "Lesson Pick File", Locale::Text("lesson.pickFile"),
                             "art/icon_info.svg",
                             Place::At({0.5f, 0.0f}, {0.0f, 80.0f}, {600.0f, 90.0f}), 30)
        ->AddListener([] { engine::FileExchange::PickFile(); });
  engine::Ref<engine::GameObject> self = shade;
  MenuWidgets::PanelButton(scene, card, "Lesson Picker Close", Locale::Text("lessons.close"),
                           "art/icon_back.svg",
                           Place::At({1.0f, 1.0f}, {-180.0f, -80.0f}, {300.0f, 90.0f}), 36)
      ->AddListener([self] {
        if (self) self->SetActive(false);
      });
  shade->SetActive(false);
  return shade;
}

// Reads the file again instead of relying on what the caption found, so an edit made since the
// page was built counts. A refusal goes to the log and the page, and leaves the active lesson as
// it was.
bool LessonPicker::Open(const std::string& path) {
  LessonFile::Result read = LessonFile::Read(path, Catalogue());
  if (!read.lesson) {
    engine::Log::Error("LESSON PICKER: {0}", read.error);
    if (status) status->SetText(Locale::Format("lesson.refused", read.error));
    return false;
  }
  // The lesson is in place before the change of scene is asked for. It is moved out of `read`, so
  // nothing below may use it.
  ActiveLesson::Open(std::move(*read.lesson));
  // The music's end is handed over as a function, not called here.
  SceneChange::Leave(MapScene::NAME, "LESSON PICKER", MainMenu::EndMenuMusic);
  return true;
}

void LessonPicker::Update() {
  // A picked file in a browser arrives as a drop; of several, the last one counts.
  const std::vector<std::string>& dropped = engine::Input::droppedFiles();
  // The result is not needed, since Open itself shows a refusal. The path need not be among the
  // listed files.
  if (!dropped.empty()) Open(dropped.back());
}

}  // namespace glacium
