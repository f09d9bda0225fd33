#include "instruments/series_csv.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/store/atomic_file.h"

namespace glacium {

std::string SeriesCsv::Header() {
  return "time_s,grounding_line_x_u,ice_volume_u2,ice_above_floatation_u2,sea_level_change_u\n";
}

std::string SeriesCsv::Row(const ScienceSeries::Sample& sample) {
  std::string groundingLine =
      std::isnan(sample.groundingLineX) ? "" : fmt::format("{:.3f}", sample.groundingLineX);
  return fmt::format("{:.2f},{},{:.3f},{:.3f},{:.6f}\n", sample.time, groundingLine,
                     sample.iceVolume, sample.volumeAboveFloatation, sample.seaLevelChange);
}

std::string SeriesCsv::Text(const ScienceSeries& series) {
  std::string text = Header();
  for (std::size_t i = 0; i < series.Size(); ++i) text += Row(series.At(i));
  return text;
}

std::filesystem::path SeriesCsv::PathBeside(const std::filesystem::path& settingsFile) {
  return settingsFile.parent_path() / FILE_NAME;
}

std::string SeriesCsv::WriteAtomically(const std::filesystem::path& path, const std::string& text) {
  std::error_code error = engine::AtomicFile::Write(path, text);
  return error ? fmt::format("Cannot write {0}: {1}", path.string(), error.message()) : "";
}

}  // namespace glacium
