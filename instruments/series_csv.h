#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "instruments/science_series.h"

namespace glacium {

/// The series as text a spreadsheet opens: a header line, then one row a sample. Each column
/// name ends in its unit: `_s` seconds, `_u` world units, `_u2` square world units of the
/// one-unit-deep side view (a volume per unit of width), `_per_s` per second.
class SeriesCsv {
 public:
  /// How cells are separated and how a decimal number is written.
  struct Style {
    char separator;
    char decimalMark;
  };

  /// The style a spreadsheet in a language with `decimalMark` reads: comma and point, or, where
  /// the language writes a decimal comma, semicolon and comma.
  static Style StyleFor(char decimalMark);
  /// "time_s,grounding_line_x_u,ice_volume_u2,ice_above_floatation_u2,sea_level_change_u,
  /// snowfall_u,ocean_melt_per_s,surface_melt_u_per_s,level", ending in a newline, with the
  /// style's separator.
  static std::string Header(Style style = {',', '.'});
  /// One sample of level `level` as a line; a missing grounding line is an empty cell.
  static std::string Row(const ScienceSeries::Sample& sample, int level, Style style = {',', '.'});
  /// The header and every sample, oldest first.
  static std::string Text(const ScienceSeries& series, int level, Style style = {',', '.'});
  /// "glacium-level-03-2027-01-02T20-15-04.csv": the level and the local time `when` of a save.
  static std::string FileName(int level, const std::tm& when);
  /// `folder / name`, or, when a file of that name is already there, the first free
  /// `<stem>-2.csv`, `<stem>-3.csv`..., so a save never replaces an earlier one.
  static std::filesystem::path FreePath(const std::filesystem::path& folder,
                                        const std::string& name);
  /// Removes the temporaries that saves cut off by a kill left in `folder`.
  static void RemoveStaleTemporaries(const std::filesystem::path& folder);
  /// Writes `text` through a temporary file synced and renamed over `path`, so a reader never
  /// sees half a file; returns the problem, empty on success.
  static std::string WriteAtomically(const std::filesystem::path& path, const std::string& text);
};

}  // namespace glacium
