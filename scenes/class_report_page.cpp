/*
 * Builds the hidden page on which a teacher makes the class report, and does the work behind its
 * button. Build puts the widgets together; showing the object it returns runs FolderLine, which
 * names the folder and clears the old status. A press runs DownloadResults in a browser and
 * MakeReport elsewhere, and either one returns the sentence to show, for success and failure
 * alike. Widgets used after Build are held as Refs and tested first.
 */
#include "scenes/class_report_page.h"

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/platform/documents_folder.h"
#include "engine/platform/file_exchange.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "locale/locale.h"
#include "records/class_report.h"
#include "records/line_file.h"
#include "records/results_recorder.h"
#include "scenes/menu_widgets.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

constexpr engine::Color SHADE{0.05f, 0.1f, 0.2f, 0.6f};
constexpr int PAGE_CANVAS_ORDER = 40;
// 16 pixels and more on the smallest classroom screen (800x600).
constexpr int TEXT_SIZE = 44;
constexpr const char* REPORT_NAME = "class-report.html";
constexpr const char* DOWNLOADED_RESULTS = "glacium-results.jsonl";

/// Names the folder as the page opens, since a lesson may have opened since the menu was built.
class FolderLine : public engine::Component {
 public:
  // Both are set after the component is added, so OnEnable has to test them.
  engine::Ref<engine::Text> folder;
  engine::Ref<engine::Text> status;
  void OnEnable() override {
    if (folder)
      folder->SetText(Locale::Format("records.reportFolder", ClassReportPage::Folder().string()));
    if (status) status->SetText("");
  }
};

std::string MakeReport() {
  const std::filesystem::path folder = ClassReportPage::Folder();
  const std::filesystem::path page = folder / REPORT_NAME;
  ClassReport report;
  // Write answers with the problem in words, empty when it worked.
  if (std::string problem = ClassReport::Write(folder, page, report); !problem.empty())
    return Locale::Format("records.failed", problem);
  return Locale::Format("records.written", page.string());
}

// The browser keeps the results in its storage: they go out as a download, with the report made
// from them.
std::string DownloadResults() {
  // Taken once and used for both the scratch copy and the download, so the report is made from the
  // same lines the teacher gets.
  const std::string statements = ResultsRecorder::QueuedStatements();
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "class-report";
  std::error_code ignored;
  std::filesystem::create_directories(scratch, ignored);
  const std::filesystem::path copy = scratch / DOWNLOADED_RESULTS;
  if (std::string problem = LineFile::Replace(copy, statements); !problem.empty())
    return Locale::Format("records.failed", problem);
  ClassReport report = ClassReport::Read(scratch);
  // The report is offered once the results were accepted; if either is refused, the teacher is
  // told it failed.
  const bool offered = engine::FileExchange::OfferDownload(DOWNLOADED_RESULTS, statements) &&
                       engine::FileExchange::OfferDownload(REPORT_NAME, report.Html());
  // Clears the children's results out of the temporary folder, whether or not the downloads were
  // offered.
  std::filesystem::remove_all(scratch, ignored);
  return offered ? Locale::Text("records.downloaded")
                 : Locale::Format("records.failed", DOWNLOADED_RESULTS);
}

}  // namespace

// Worked out at each call, so the line on the page and a report made later both follow a lesson
// that starts or stops.
std::filesystem::path ClassReportPage::Folder() {
  const std::filesystem::path& lesson = ResultsRecorder::Folder();
  return lesson.empty() ? engine::DocumentsFolder::Path() : lesson;
}

engine::GameObject* ClassReportPage::Build(engine::Scene& scene) {
  // A canvas of its own above the menu's, as the lessons page has.
  engine::GameObject* layer = scene.CreateGameObject("Class Report Canvas");
  layer->AddComponent<engine::Canvas>()->SetSortingOrder(PAGE_CANVAS_ORDER);
  engine::GameObject* shade = MenuWidgets::Node(scene, layer, "Class Report Page", Place::Fill());
  shade->AddComponent<engine::Image>()->SetColor(SHADE);
  engine::GameObject* card = MenuWidgets::Panel(scene, shade, "Class Report Card",
                                                Place::At({0.5f, 0.5f}, {}, {1400.0f, 640.0f}));
  MenuWidgets::Label(scene, card, "Class Report Heading", Locale::Text("records.reportTitle"),
                     TEXT_SIZE, Place::Span({0.05f, 0.82f}, {0.7f, 0.94f}));
  // Sits on the shade because that is the object switched on and off: its OnEnable then comes with
  // each opening.
  auto* line = shade->AddComponent<FolderLine>();
  line->folder = MenuWidgets::Label(scene, card, "Class Report Folder", "", TEXT_SIZE,
                                    Place::Span({0.05f, 0.56f}, {0.95f, 0.76f}));
  engine::Text* status = MenuWidgets::Label(scene, card, "Class Report Status", "", TEXT_SIZE,
                                            Place::Span({0.05f, 0.08f}, {0.95f, 0.3f}));
  line->status = status;
  const bool browser = engine::FileExchange::InBrowser();
  engine::Ref<engine::Text> statusRef = status;
  engine::Button* make = MenuWidgets::PanelButton(
      scene, card, "Make Class Report", Locale::Text(browser ? "records.download" : "records.make"),
      "art/icon_teacher.svg", Place::At({0.5f, 0.42f}, {}, {640.0f, 104.0f}), TEXT_SIZE);
  // Captured by value, as the listener outlives this function's locals; the Ref is tested since
  // the label may be gone by then.
  make->AddListener([statusRef, browser] {
    const std::string said = browser ? DownloadResults() : MakeReport();
    if (statusRef) statusRef->SetText(said);
  });
  make->SetDefaultAction(true);
  engine::Ref<engine::GameObject> self = shade;
  MenuWidgets::PanelButton(scene, card, "Class Report Close", Locale::Text("records.close"),
                           "art/icon_back.svg",
                           Place::At({1.0f, 1.0f}, {-200.0f, -66.0f}, {340.0f, 96.0f}), TEXT_SIZE)
      ->AddListener([self] {
        if (self) self->SetActive(false);
      });
  // The shade is hidden, not its canvas, so the caller opens the page by activating the object
  // returned here.
  shade->SetActive(false);
  return shade;
}

}  // namespace glacium
