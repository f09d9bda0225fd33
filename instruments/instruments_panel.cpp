#include "instruments/instruments_panel.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "instruments/series_csv.h"
#include "locale/locale.h"
#include "play/game_manager.h"
#include "presentation/sheet_front_view.h"
#include "progress/prefs_manager.h"

namespace glacium {

std::string InstrumentsPanel::ProbeCaption(float x,
                                           const std::optional<SheetMeasures::ProbeReading>& at) {
  auto number = [](float value, int decimals) {
    return Locale::Decimals(fmt::format("{:.{}f}", value, decimals));
  };
  if (!at) return Locale::Format("instruments.probeWater", number(x, 1));
  return Locale::Format(at->grounded ? "instruments.probeGrounded" : "instruments.probeFloating",
                        number(x, 1), number(at->thickness, 2), number(at->surface, 2));
}

bool InstrumentsPanel::Offered() {
  return GameManager::ScienceOffered();
}

void InstrumentsPanel::Start() {
  for (int g = 0; g < GRAPH_COUNT; ++g) {
    static constexpr std::array<SeriesGraph::Field, GRAPH_COUNT> fields{
        &ScienceSeries::Sample::groundingLineX, &ScienceSeries::Sample::iceVolume,
        &ScienceSeries::Sample::seaLevelChange};
    if (graphs[g]) graphs[g]->Show(&series_, fields[g]);
  }
  if (panel) panel->SetActive(false);
}

void InstrumentsPanel::Update() {
  const bool offered = Offered();
  if (openButton) openButton->SetActive(offered);
  if (!offered && panel && panel->activeSelf()) panel->SetActive(false);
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
  nextSample_ += SAMPLE_INTERVAL;
  if (nextSample_ < now) nextSample_ = now + SAMPLE_INTERVAL;
}

void InstrumentsPanel::ShowValues() {
  if (series_.Size() == 0) return;
  const ScienceSeries::Sample& latest = series_.Latest();
  const std::array<std::string, GRAPH_COUNT> texts{
      std::isnan(latest.groundingLineX)
          ? Locale::Text("instruments.noGroundingLine")
          : Locale::Decimals(fmt::format("{:.1f}", latest.groundingLineX)),
      Locale::Format("instruments.iceVolumeValue", fmt::format("{:.0f}", latest.iceVolume),
                     fmt::format("{:.0f}", latest.volumeAboveFloatation)),
      Locale::Decimals(fmt::format("{:+.4f}", latest.seaLevelChange))};
  for (int g = 0; g < GRAPH_COUNT; ++g) {
    if (values[g]) values[g]->SetText(texts[g]);
  }
}

void InstrumentsPanel::ShowProbe() {
  if (!system || !probeSlider) return;
  const std::vector<IceBlock>& blocks = system->iceBlocks;
  const std::size_t front = SheetFrontView::CalvingFront(blocks);
  const float end = front > 0 ? blocks[front - 1].eastWall : 0.0f;
  const float x = probeSlider->value() * end;
  std::optional<SheetMeasures::ProbeReading> reading = SheetMeasures::Probe(blocks, x);
  if (probeText) probeText->SetText(ProbeCaption(x, reading));
  if (probeMarker) {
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

void InstrumentsPanel::SaveData() {
  std::filesystem::path path = SeriesCsv::PathBeside(PrefsManager::Store().file());
  std::string problem = SeriesCsv::WriteAtomically(path, SeriesCsv::Text(series_));
  if (!problem.empty()) engine::Log::Error("{0}", problem);
  if (saveText)
    saveText->SetText(problem.empty() ? Locale::Format("instruments.saved", path.string())
                                      : problem);
}

}  // namespace glacium
