#pragma once

#include <filesystem>
#include <string>

#include "instruments/science_series.h"

namespace glacium {

/// The series as comma-separated text a spreadsheet opens: a header line, then one row a sample.
class SeriesCsv {
 public:
  /// The name of the file "Save data" writes beside the settings file.
  static constexpr const char* FILE_NAME = "glacium-data.csv";

  /// "time_s,grounding_line_x_u,ice_volume_u2,ice_above_floatation_u2,sea_level_change_u", ending
  /// in a newline: each name ends in its unit, seconds, world units (u) or square world units of
  /// the one-unit-deep side view (u2, a volume per unit of width).
  static std::string Header();
  /// One sample as a line; a missing grounding line is an empty cell.
  static std::string Row(const ScienceSeries::Sample& sample);
  /// The header and every sample, oldest first.
  static std::string Text(const ScienceSeries& series);
  /// Where "Save data" writes for the settings file `settingsFile`: the same folder.
  static std::filesystem::path PathBeside(const std::filesystem::path& settingsFile);
  /// Writes `text` through a temporary file synced and renamed over `path`, so a reader never
  /// sees half a file; returns the problem, empty on success.
  static std::string WriteAtomically(const std::filesystem::path& path, const std::string& text);
};

}  // namespace glacium
