/*
 * Builds the settings overlay and carries out what its controls ask for. Each choice is written to
 * the stored preferences first, and applying or showing it reads it back from there, so the stored
 * values are the single source for the screen. The component sits on the overlay's root: opening
 * the panel refreshes the controls and the hint, and dropped files are taken as progress to
 * import. Export and import report their outcome in one status line.
 */
#include "scenes/settings_panel.h"

#include "engine/core/bounded_file.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/documents_folder.h"
#include "engine/platform/file_exchange.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "locale/locale.h"
#include "menus/escape_key.h"
#include "progress/prefs_manager.h"
#include "progress/progress_file.h"
#include "scenes/menu_column.h"
#include "scenes/voicing_panel.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

// Partly transparent, so what lies behind the panel still shows through.
constexpr engine::Color SHADE{0.05f, 0.1f, 0.2f, 0.55f};
constexpr engine::Color CHOSEN_FACE{0.62f, 0.84f, 1.0f};
// A tick as well as the tint, so the choice shows without telling colours apart.
constexpr const char* TICK = "\xE2\x9C\x93";

}  // namespace

// Creates the whole panel once and leaves it closed; the open button only switches the root on.
// The status line, ticks, faces and switches are kept in the component because later calls rewrite
// them. The caller gets back the open button and the root.
SettingsPanel::Made SettingsPanel::Build(engine::Scene& scene, engine::GameObject& panelParent,
                                         engine::GameObject& buttonParent, const Place& buttonPlace,
                                         int buttonFontSize) {
  engine::Button* open = MenuWidgets::PanelButton(
      scene, &buttonParent, "Settings Button", Locale::Text("settings.open"),
      "art/icon_settings.svg", buttonPlace, buttonFontSize);
  engine::GameObject* root =
      MenuWidgets::Node(scene, &panelParent, "Settings Panel", Place::Fill());
  root->AddComponent<engine::Image>()->SetColor(SHADE);
  // A column, so a further setting is one more row: the title with Close, the text sizes, the
  // switches, the progress buttons and what they said. A portrait window gives each row the
  // height a phone's fingertip needs.
  engine::GameObject* card = MenuWidgets::Sheet(scene, root, "Settings Card", Place::Fill());
  MenuColumn* column = MenuColumn::On(*card, 50.0f, Place::At({0.5f, 0.5f}, {}, {1300.0f, 0.0f}),
                                      Place::At({0.5f, 0.5f}, {}, {1800.0f, 0.0f}));
  // The listeners hold this reference and test it before use, so a click after the root is gone
  // does nothing.
  engine::Ref<engine::GameObject> rootRef = root;
  // Each call hands out the next row's two places, for a wide and for a portrait window, so the
  // order of these calls is the order of the rows on the card.
  MenuColumn::Slot row = column->Next(110.0f, 240.0f);
  engine::GameObject* top = MenuWidgets::Node(scene, card, "Settings Top", row.place);
  MenuWidgets::PortraitPlace(*top, row.portrait);
  MenuWidgets::Label(scene, top, "Settings Title", Locale::Text("settings.title"), 80,
                     Place::Span({0.0f, 0.0f}, {0.6f, 1.0f}), engine::TextAlignment::MIDDLE_LEFT);
  engine::Button* close = MenuWidgets::PanelButton(
      scene, top, "Settings Close", Locale::Text("settings.close"), "art/icon_back.svg",
      Place::Pinned({1.0f, 0.5f}, {}, {440.0f, 110.0f}), 52);
  MenuWidgets::PortraitButton(*close, Place::Pinned({1.0f, 0.5f}, {}, {700.0f, 240.0f}));
  close->AddListener([rootRef] {
    if (rootRef) rootRef->SetActive(false);
  });
  close->SetDefaultAction(true);

  // The text size's heading on the left half of its row; the voicing button takes the right.
  row = column->Next(80.0f, 240.0f);
  engine::GameObject* sizeRow = MenuWidgets::Node(scene, card, "Text Size Row", row.place);
  MenuWidgets::PortraitPlace(*sizeRow, row.portrait);
  MenuWidgets::Label(scene, sizeRow, "Text Size Label", Locale::Text("settings.text_size"), 52,
                     Place::Span({0.0f, 0.0f}, {0.5f, 1.0f}), engine::TextAlignment::MIDDLE_LEFT);

  // Added to the root rather than the card, so it is enabled and disabled together with the panel
  // it serves.
  auto* panel = root->AddComponent<SettingsPanel>();
  engine::Ref<SettingsPanel> self = panel;
  row = column->Next(120.0f, 240.0f);
  engine::GameObject* sizes = MenuWidgets::Node(scene, card, "Text Sizes", row.place);
  MenuWidgets::PortraitPlace(*sizes, row.portrait);
  for (std::size_t i = 0; i < TEXT_SIZES.size(); ++i) {
    std::int32_t percent = TEXT_SIZES[i];
    std::string name = "Text Size " + std::to_string(percent);
    // A third of the row each, with a gap between them.
    const float third = 1.0f / float(TEXT_SIZES.size());
    // Stretched between its anchors and 24 units narrower, a button leaves a gap of 24 to its
    // neighbour. With three sizes the middle one spans 1/3 to 2/3 of the row.
    engine::Button* size = MenuWidgets::PanelButton(
        scene, sizes, name, Locale::Format("settings.percent", percent), "",
        {{third * float(i), 0.0f}, {third * float(i + 1), 1.0f}, {}, {-24.0f, 0.0f}}, 52);
    // The percentage is captured by value, since the loop variable is gone by the time of the
    // click.
    size->AddListener([self, percent] {
      if (self) self->ChooseTextSize(percent);
    });
    // The tick has its own place at the left, so the caption keeps its size when it shows.
    auto* caption = size->gameObject().GetComponentInChildren<engine::Text>()->rectTransform();
    // Moving the caption by 24 and narrowing it by 48 goes together: about a centred pivot the
    // left edge moves in by 48 and the right edge stays where it was.
    caption->SetAnchoredPosition(caption->anchoredPosition() + engine::Vector2{24.0f, 0.0f});
    caption->SetSizeDelta(caption->sizeDelta() - engine::Vector2{48.0f, 0.0f});
    // Starts empty; the tick is written when the stored size is shown.
    panel->sizeTicks_[i] =
        MenuWidgets::Label(scene, &size->gameObject(), name + " Tick", "", 52,
                           Place::At({0.0f, 0.5f}, {44.0f, 4.0f}, {56.0f, 80.0f}));
    panel->sizeFaces_[i] = size->gameObject().GetComponent<engine::Image>();
  }

  row = column->Next(100.0f, 250.0f);
  engine::Toggle* motion =
      MenuWidgets::Switch(scene, card, "Reduce Motion", Locale::Text("settings.reduce_motion"), 52,
                          row.place, row.portrait);
  // Runs when the player flips the switch; the refresh from the stored value goes round it.
  motion->AddListener([self](bool on) {
    if (self) self->ChooseReduceMotion(on);
  });
  panel->reduceMotion_ = motion;

  row = column->Next(100.0f, 250.0f);
  engine::Toggle* contrast =
      MenuWidgets::Switch(scene, card, "High Contrast", Locale::Text("settings.high_contrast"), 52,
                          row.place, row.portrait);
  contrast->AddListener([self](bool on) {
    if (self) self->ChooseHighContrast(on);
  });
  panel->highContrast_ = contrast;

  row = column->Next(110.0f, 240.0f);
  engine::GameObject* exchange = MenuWidgets::Node(scene, card, "Progress Exchange", row.place);
  MenuWidgets::PortraitPlace(*exchange, row.portrait);
  // Half the row, 18 units narrower and shifted 9 to the left: about a centred pivot the outer
  // edge stays flush and the inner one draws back by 18. The import button mirrors this, which
  // leaves 36 between them.
  MenuWidgets::PanelButton(scene, exchange, "Export Progress", Locale::Text("settings.export"), "",
                           {{0.0f, 0.0f}, {0.5f, 1.0f}, {-9.0f, 0.0f}, {-18.0f, 0.0f}}, 44)
      ->AddListener([self] {
        if (self) self->ExportProgress();
      });
  MenuWidgets::PanelButton(scene, exchange, "Import Progress", Locale::Text("settings.import"), "",
                           {{0.5f, 0.0f}, {1.0f, 1.0f}, {9.0f, 0.0f}, {-18.0f, 0.0f}}, 44)
      ->AddListener([self] {
        if (self) self->ImportNewestExport();
      });
  row = column->Next(190.0f, 300.0f);
  panel->status_ = MenuWidgets::Label(scene, card, "Progress Status", "", 40, row.place);
  panel->status_->SetBold(false);
  MenuWidgets::PortraitPlace(panel->status_->gameObject(), row.portrait);

  // Activating the root is enough to bring the controls up to date, as enabling the component
  // rereads the stored settings.
  open->AddListener([rootRef] {
    if (rootRef) rootRef->SetActive(true);
  });
  // Escape is the way back here too; it only listens while the panel is open.
  root->AddComponent<EscapeKey>()->onEscape = [rootRef] {
    if (rootRef) rootRef->SetActive(false);
  };
  root->SetActive(false);
  // The voicing button starts at 0.52 of the row, just past the heading's end at 0.5, so the two
  // don't touch.
  VoicingPanel::Build(scene, panelParent, *root, *sizeRow,
                      Place::Span({0.52f, 0.0f}, {1.0f, 1.0f}));
  return {open, root};
}

// The preference is a percentage and the engine takes a factor: 125 becomes 1.25.
void SettingsPanel::ApplyStoredTextSize() {
  engine::Text::SetTextScale(float(PrefsManager::TextSize()) / 100.0f);
}

// The order matters: the size is stored before the other two calls, because both read it back from
// the preferences.
void SettingsPanel::ChooseTextSize(std::int32_t percent) {
  PrefsManager::SetTextSize(percent);
  ApplyStoredTextSize();
  ShowStored();
}

// Only stores the choice; unlike text size and contrast, nothing is pushed to the engine here.
void SettingsPanel::ChooseReduceMotion(bool on) {
  PrefsManager::SetReduceMotion(on);
}

void SettingsPanel::ApplyStoredContrast() {
  engine::Application::SetHighContrast(PrefsManager::HighContrast());
}

// Stored first, since applying reads the preference and would otherwise set the old value.
void SettingsPanel::ChooseHighContrast(bool on) {
  PrefsManager::SetHighContrast(on);
  ApplyStoredContrast();
}

// Writes the export to the documents folder, then reports the file or the problem. In a browser
// the written file is read back and offered as a download, so success there needs both steps.
void SettingsPanel::ExportProgress() {
  ProgressFile::Result result = ProgressFile::Export(engine::DocumentsFolder::Path());
  // In a browser the file stays in the page's own storage: it reaches the player as a download.
  if (result.problem.empty() && engine::FileExchange::InBrowser()) {
    // The read is capped at the content limit; a file that gives no bytes is reported the same way
    // as a refused download.
    engine::BoundedFile::Contents written =
        engine::BoundedFile::Read(result.file.string(), engine::BoundedFile::MAX_CONTENT_BYTES);
    const std::string name = result.file.filename().string();
    if (!written.bytes || !engine::FileExchange::OfferDownload(name, *written.bytes))
      result.problem = "the browser took no download";
    else if (status_) {
      // Returns here so that the message below does not replace this one with a path inside the
      // page's storage, which the player cannot open.
      status_->SetText(Locale::Format("settings.downloaded", name));
      return;
    }
  }
  if (!status_) return;
  status_->SetText(
      result.problem.empty()
          ? Locale::Format("settings.exported", result.file.string())
          : Locale::Format("settings.export_failed", result.file.string(), result.problem));
}

// On the desktop this imports straight away from the newest export in the documents folder. In a
// browser it only opens the file picker, and the import happens in a later update.
void SettingsPanel::ImportNewestExport() {
  if (engine::FileExchange::InBrowser()) {
    // The picked file arrives as a drop, which Update takes.
    engine::FileExchange::PickFile();
    return;
  }
  std::filesystem::path folder = engine::DocumentsFolder::Path();
  std::filesystem::path newest = ProgressFile::NewestExport(folder);
  // An empty path means there is no export to take, so the message names the folder that was
  // searched.
  if (newest.empty()) {
    if (status_) status_->SetText(Locale::Format("settings.no_export", folder.string()));
    return;
  }
  ImportProgress(newest.string());
}

// Shared by the import button and by dropped files. After a successful import the text size,
// contrast and controls are all reread, as the stored settings may have changed; after a refusal
// they are left alone and the problem is shown.
void SettingsPanel::ImportProgress(const std::string& file) {
  ProgressFile::Result result = ProgressFile::Import(file);
  if (result.problem.empty()) {
    ApplyStoredTextSize();
    ApplyStoredContrast();
    ShowStored();
  }
  if (!status_) return;
  status_->SetText(result.problem.empty()
                       ? Locale::Format("settings.imported", file)
                       : Locale::Format("settings.import_refused", file, result.problem));
}

std::string SettingsPanel::Status() const {
  return status_ ? status_->text() : std::string();
}

// Runs at each opening, so the controls match settings changed elsewhere and the last export or
// import message gives way to the hint.
void SettingsPanel::OnEnable() {
  ShowStored();
  if (status_)
    status_->SetText(Locale::Text(engine::FileExchange::InBrowser() ? "settings.progress_hint_web"
                                                                    : "settings.progress_hint"));
}

void SettingsPanel::Update() {
  // Of several files dropped at once, the last one counts, as the last one dropped would.
  const std::vector<std::string>& dropped = engine::Input::droppedFiles();
  // Runs only while the panel is open, so files dropped at other times are not imported from here.
  if (!dropped.empty()) ImportProgress(dropped.back());
}

// Brings ticks, tints and switches in line with the preferences. If the stored size is none of
// those offered, no button is marked.
void SettingsPanel::ShowStored() {
  std::int32_t current = PrefsManager::TextSize();
  for (std::size_t i = 0; i < TEXT_SIZES.size(); ++i) {
    bool chosen = TEXT_SIZES[i] == current;
    if (sizeTicks_[i]) sizeTicks_[i]->SetText(chosen ? TICK : "");
    if (sizeFaces_[i]) sizeFaces_[i]->SetColor(chosen ? CHOSEN_FACE : engine::Color::White());
  }
  // Set without notifying, or the listeners would treat this refresh as a choice by the player and
  // store the value again.
  if (reduceMotion_) reduceMotion_->SetIsOnWithoutNotify(PrefsManager::ReduceMotion());
  if (highContrast_) highContrast_->SetIsOnWithoutNotify(PrefsManager::HighContrast());
}

}  // namespace glacium
