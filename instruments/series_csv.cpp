#include "instruments/series_csv.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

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
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return fmt::format("Cannot write {0}: {1}", temporary.string(), std::strerror(errno));
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  written = std::fflush(file) == 0 && written;
  written = std::fclose(file) == 0 && written;
  std::error_code error;
  if (written) std::filesystem::rename(temporary, path, error);
  if (!written || error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return fmt::format("Cannot write {0}: {1}", path.string(),
                       error ? error.message() : std::string("the disk refused the data"));
  }
  return {};
}

}  // namespace glacium
