/*
 * Records measurements of the running ice sheet and shows them as graphs, value labels and a probe
 * reading, with a way to save the series. Update drives it: it samples the simulation into series_
 * at intervals, then refreshes the labels and probe while the panel is open. Saving turns the same
 * series into text and offers it as a download in a browser, or writes it to the documents folder
 * elsewhere. Graphs, axes and labels are matched by index alone, so their arrays must keep one
 * order.
 */
#include "instruments/instruments_panel.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/documents_folder.h"
#include "engine/platform/file_exchange.h"
#include "instruments/series_csv.h"
#include "locale/locale.h"
#include "play/game_manager.h"
#include "presentation/sheet_front_view.h"

namespace glacium {

std::string InstrumentsPanel::ProbeCaption(float x,
                                           const std::optional<SheetMeasures::ProbeReading>& at) {
  auto number = [](float value, int decimals) {
    return Locale::Decimals(fmt::format("{:.{}f}", value, decimals));
  };
  // No reading means no ice at x, so only the position is given.
  if (!at) return Locale::Format("instruments.probeWater", number(x, 1));
  return Locale::Format(at->grounded ? "instruments.probeGrounded" : "instruments.probeFloating",
                        number(x, 1), number(at->thickness, 2), number(at->surface, 2));
}

bool InstrumentsPanel::Offered() {
  return GameManager::InstrumentsOffered();
}

void InstrumentsPanel::Start() {
  for (int g = 0; g < GRAPH_COUNT; ++g) {
    static constexpr std::array<SeriesGraph::Field, GRAPH_COUNT> fields{
        &ScienceSeries::Sample::groundingLineX, &ScienceSeries::Sample::iceVolume,
        &ScienceSeries::Sample::seaLevelChange};
    if (graphs[g]) graphs[g]->Show(&series_, fields[g], Axes()[g]);
  }
  if (panel) panel->SetActive(false);
}

const std::array<SeriesGraph::Axis, InstrumentsPanel::GRAPH_COUNT>& InstrumentsPanel::Axes() {
  // A world unit reads as a kilometre, so the sea's change is a millionth of a unit a
  // millimetre. The floors are what a child should see as a change: a few kilometres of
  // grounding line, a few square kilometres of ice, two metres of sea.
  static const std::array<SeriesGraph::Axis, GRAPH_COUNT> axes{
      SeriesGraph::Axis{1.0f, "km", 5.0f}, SeriesGraph::Axis{1.0f, "km²", 20.0f},
      SeriesGraph::Axis{MM_PER_UNIT, "mm", 2000.0f}};
  return axes;
}

void InstrumentsPanel::Update() {
  const bool offered = Offered();
  if (openButton) openButton->SetActive(offered);
  // The marker is switched separately from the panel, so both must be hidden when the instruments
  // stop being offered.
  if (!offered && panel && panel->activeSelf()) {
    panel->SetActive(false);
    if (probeMarker) probeMarker->gameObject().SetActive(false);
  }
  // Sampling does not depend on the panel being open, so the series already has its history when
  // the player opens it. It comes before the display, which then shows this frame's sample.
  if (system && system->runSimulation) Sample();
  if (panel && panel->activeSelf()) {
    ShowValues();
    ShowProbe();
  }
}

void InstrumentsPanel::Sample() {
  const float now = engine::Time::time();
  // The first sample is taken once the level has begun, on the sheet it began with.
  if (!sampler_) {
    sampler_.emplace(*system);
    startTime_ = now;
    nextSample_ = now;
  }
  if (now < nextSample_) return;
  series_.Push(sampler_->Take(*system, now - startTime_));
  // Counting from the due time rather than from now keeps late frames from adding up to a drift.
  // With an interval of 0.5, a sample due at 2.0 but taken at 2.1 leaves the next at 2.5. After a
  // stall until 4.0, 2.5 has passed, so the next is 4.5 and no burst of catch-up samples follows.
  nextSample_ += SAMPLE_INTERVAL;
  if (nextSample_ < now) nextSample_ = now + SAMPLE_INTERVAL;
}

void InstrumentsPanel::ShowValues() {
  if (series_.Size() == 0) return;
  const ScienceSeries::Sample& latest = series_.Latest();
  // A NaN grounding line stands for none, and gets words instead of a number.
  const std::array<std::string, GRAPH_COUNT> texts{
      std::isnan(latest.groundingLineX)
          ? Locale::Text("instruments.noGroundingLine")
          : Locale::Decimals(fmt::format("{:.1f} km", latest.groundingLineX)),
      Locale::Format("instruments.iceVolumeValue", fmt::format("{:.0f} km²", latest.iceVolume),
                     fmt::format("{:.0f}", latest.volumeAboveFloatation)),
      fmt::format("{:+.0f} mm", latest.seaLevelChange * MM_PER_UNIT)};
  for (int g = 0; g < GRAPH_COUNT; ++g) {
    if (values[g]) values[g]->SetText(texts[g]);
  }
}

void InstrumentsPanel::ShowProbe() {
  if (!system || !probeSlider) return;
  const std::vector<IceBlock>& blocks = system->iceBlocks;
  const std::size_t front = SheetFrontView::CalvingFront(blocks);
  // The slider's value is a share of the distance to the east wall of the last block before the
  // front: 0.25 with that wall at 80 probes x = 20. Without such a block the probe stays at 0.
  const float end = front > 0 ? blocks[front - 1].eastWall : 0.0f;
  const float x = probeSlider->value() * end;
  std::optional<SheetMeasures::ProbeReading> reading = SheetMeasures::Probe(blocks, x);
  if (probeText) probeText->SetText(ProbeCaption(x, reading));
  if (probeMarker) {
    // The marker reaches one unit beyond the ice both ways: a surface at 3 with thickness 10 spans
    // -8 to 4. Without ice it runs from the bedrock up to 1.
    float top = reading ? reading->surface + 1.0f : 1.0f;
    float bottom = reading ? reading->surface - reading->thickness - 1.0f : system->Bedrock(x);
    probeMarker->Place(x, bottom, top);
  }
}

void InstrumentsPanel::Toggle() {
  if (!panel) return;
  const bool open = !panel->activeSelf();
  panel->SetActive(open);
  if (probeMarker) probeMarker->gameObject().SetActive(open);
}

std::string InstrumentsPanel::SaveText(int level) const {
  // Passing a lone point through the locale reveals its decimal mark. StyleFor is given a single
  // char, so a mark of another length falls back to the point.
  const std::string mark = Locale::Decimals(".");
  const SeriesCsv::Style style = SeriesCsv::StyleFor(mark.size() == 1 ? mark[0] : '.');
  return SeriesCsv::Text(series_, level, style);
}

void InstrumentsPanel::SaveData() {
  const std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  const GameManager* manager = GameManager::Instance();
  const int level = manager ? manager->currLevelID : 0;
  const std::string name = SeriesCsv::FileName(level, when);
  const std::string text = SaveText(level);
  // A browser save ends here, whether or not the download could be offered; no file is written to
  // the documents folder.
  if (engine::FileExchange::InBrowser()) {
    const bool offered = engine::FileExchange::OfferDownload(name, text);
    ShowSaved(offered ? Locale::Format("instruments.downloaded", name)
                      : Locale::Text("instruments.saveFailed"));
    return;
  }
  SaveInto(engine::DocumentsFolder::Path(), name, text);
}

std::filesystem::path InstrumentsPanel::SaveInto(const std::filesystem::path& folder,
                                                 const std::string& name, const std::string& text) {
  std::string problem;
  std::filesystem::path path;
  // The folder has to exist before a file can be written into it. Failures here and in the write
  // both end up in problem, so one branch below logs the detail, shows the player a general
  // message and returns an empty path.
  if (std::error_code error = engine::DataFolder::Create(folder)) {
    problem = fmt::format("Cannot make the folder {0}: {1}", folder.string(), error.message());
  } else {
    path = SeriesCsv::FreePath(folder, name);
    problem = SeriesCsv::WriteAtomically(path, text);
  }
  if (!problem.empty()) {
    engine::Log::Error("{0}", problem);
    ShowSaved(Locale::Text("instruments.saveFailed"));
    return {};
  }
  ShowSaved(Locale::Format("instruments.saved", path.string()));
  return path;
}

void InstrumentsPanel::ShowSaved(const std::string& text) {
  if (saveText) saveText->SetText(text);
}

}  // namespace glacium
