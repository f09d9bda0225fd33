#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "instruments/probe_marker.h"
#include "instruments/science_series.h"
#include "instruments/series_graph.h"
#include "instruments/sheet_sampler.h"
#include "simulation/friendly_units.h"
#include "simulation/glacium_system.h"
#include "simulation/sheet_measures.h"

namespace glacium {

/// The classroom instruments: records the sheet's grounding line, ice volume and sea-level
/// change twice a second into a fixed-size series, shows them as graphs with their current
/// values, reads the thickness probe, and saves the series as CSV in the player's documents.
/// Offered on classroom levels and in teacher mode.
class InstrumentsPanel : public engine::Component {
 public:
  /// Seconds of play between two samples.
  static constexpr float SAMPLE_INTERVAL = 0.5f;
  /// The three graphs, in the order of `graphs` and `values`.
  enum Graph { GROUNDING_LINE, ICE_VOLUME, SEA_LEVEL, GRAPH_COUNT };
  /// Millimetres of sea a world unit of sea-level change is, as the result card reads it.
  static constexpr float MM_PER_UNIT = FriendlyUnits::MM_PER_UNIT;

  engine::Ref<GlaciumSystem> system;
  /// The button that opens the panel; shown only where the instruments are offered.
  engine::Ref<engine::GameObject> openButton;
  /// The panel itself, hidden until opened.
  engine::Ref<engine::GameObject> panel;
  std::array<engine::Ref<SeriesGraph>, GRAPH_COUNT> graphs;
  std::array<engine::Ref<engine::Text>, GRAPH_COUNT> values;
  /// Where along the sheet the probe stands, 0 at the divide and 1 at the calving front.
  engine::Ref<engine::Slider> probeSlider;
  engine::Ref<engine::Text> probeText;
  engine::Ref<ProbeMarker> probeMarker;
  /// Says where "Save data" wrote, or what went wrong.
  engine::Ref<engine::Text> saveText;

  /// The probe's reading as the panel shows it.
  static std::string ProbeCaption(float x, const std::optional<SheetMeasures::ProbeReading>& at);
  /// How each graph writes its axis: unit, factor from world units and floor of its span.
  static const std::array<SeriesGraph::Axis, GRAPH_COUNT>& Axes();
  /// Whether this level offers the instruments: a classroom level or teacher mode.
  static bool Offered();

  void Start() override;
  /// Samples the sheet on time and refreshes what the open panel shows.
  void Update() override;
  /// Opens or closes the panel.
  void Toggle();
  /// Saves the series as a new file named by the level and the time: a download in a browser,
  /// else in the player's documents folder; shows where, or that it could not.
  void SaveData();
  /// The series of level `level` as the file's text, in the current language's separators.
  std::string SaveText(int level) const;
  /// Writes `text` as a new file `name` (or the first free name like it) in `folder`, made when
  /// missing, and shows where; the path written, empty when it could not be.
  std::filesystem::path SaveInto(const std::filesystem::path& folder, const std::string& name,
                                 const std::string& text);
  const ScienceSeries& Series() const { return series_; }

 private:
  void Sample();
  void ShowValues();
  void ShowProbe();
  void ShowSaved(const std::string& text);

  ScienceSeries series_;
  std::optional<SheetSampler> sampler_;
  float startTime_ = 0.0f;
  float nextSample_ = 0.0f;
};

}  // namespace glacium
