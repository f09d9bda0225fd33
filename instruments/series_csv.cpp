/*
 * Turns a series of samples into CSV text and puts such text on disk. One style runs through
 * header and rows, so that separators and decimal marks agree across the whole text. For a save,
 * the name from `FileName` has to pass through `FreePath` before `WriteAtomically`, because the
 * write itself replaces a file already at its path.
 */
#include "instruments/series_csv.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/store/atomic_file.h"

namespace glacium {

namespace {

// `Row` sizes its cells from this list and fills them in the same order. An extra cell there fails
// to compile, but a column added only here leaves the last cell silently empty.
constexpr std::array<const char*, 9> COLUMNS{"time_s",
                                             "grounding_line_x_u",
                                             "ice_volume_u2",
                                             "ice_above_floatation_u2",
                                             "sea_level_change_u",
                                             "snowfall_u",
                                             "ocean_melt_per_s",
                                             "surface_melt_u_per_s",
                                             "level"};
// `RemoveStaleTemporaries` finds files by these two parts, so after a change to either it no
// longer matches temporaries left under the old names.
constexpr std::string_view PREFIX = "glacium-level-";
constexpr std::string_view EXTENSION = ".csv";
// Far more saves of one level in one second than a hand can click.
constexpr int MAX_SAME_NAME = 1000;

// `number` as fmt prints it, with the style's decimal mark.
std::string Cell(std::string number, SeriesCsv::Style style) {
  // A fixed-point number holds at most one point and no thousands separators, so 12.50 becomes
  // 12,50 and nothing else changes.
  std::replace(number.begin(), number.end(), '.', style.decimalMark);
  return number;
}

}  // namespace

SeriesCsv::Style SeriesCsv::StyleFor(char decimalMark) {
  // A decimal comma rules out the comma as separator, since 12,50 would split into two cells.
  return decimalMark == ',' ? Style{';', ','} : Style{',', '.'};
}

std::string SeriesCsv::Header(Style style) {
  std::string text;
  for (const char* column : COLUMNS) {
    if (!text.empty()) text += style.separator;
    text += column;
  }
  return text + '\n';
}

std::string SeriesCsv::Row(const ScienceSeries::Sample& sample, int level, Style style) {
  const std::array<std::string, COLUMNS.size()> cells{
      Cell(fmt::format("{:.2f}", sample.time), style),
      std::isnan(sample.groundingLineX) ? std::string()
                                        : Cell(fmt::format("{:.3f}", sample.groundingLineX), style),
      Cell(fmt::format("{:.3f}", sample.iceVolume), style),
      Cell(fmt::format("{:.3f}", sample.volumeAboveFloatation), style),
      Cell(fmt::format("{:.6f}", sample.seaLevelChange), style),
      Cell(fmt::format("{:.3f}", sample.snowfall), style),
      Cell(fmt::format("{:.4f}", sample.oceanMelt), style),
      Cell(fmt::format("{:.4f}", sample.surfaceMelt), style),
      std::to_string(level)};
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += style.separator;
    text += cells[i];
  }
  return text + '\n';
}

std::string SeriesCsv::Text(const ScienceSeries& series, int level, Style style) {
  std::string text = Header(style);
  for (std::size_t i = 0; i < series.Size(); ++i) text += Row(series.At(i), level, style);
  return text;
}

std::string SeriesCsv::FileName(int level, const std::tm& when) {
  // `std::tm` counts years from 1900 and months from 0: 127 and 0 give 2027-01. Hyphens divide the
  // time because Windows refuses colons in file names.
  return fmt::format("{}{:02}-{:04}-{:02}-{:02}T{:02}-{:02}-{:02}{}", PREFIX, level,
                     when.tm_year + 1900, when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min,
                     when.tm_sec, EXTENSION);
}

std::filesystem::path SeriesCsv::FreePath(const std::filesystem::path& folder,
                                          const std::string& name) {
  std::filesystem::path path = folder / name;
  // Taken once from the wanted name, so the numbers replace each other: a.csv, a-2.csv, a-3.csv,
  // not a-2-3.csv.
  const std::string stem = path.stem().string();
  std::error_code error;
  for (int n = 2; std::filesystem::exists(path, error) && n <= MAX_SAME_NAME; ++n)
    path = folder / fmt::format("{}-{}{}", stem, n, path.extension().string());
  return path;
}

// Matching files are collected first and removed afterwards, because removing entries during the
// walk leaves it unspecified what the iterator still visits. A folder that cannot be opened sets
// `error` and skips the loop. Matching goes by name alone, so no save into `folder` may be under
// way.
void SeriesCsv::RemoveStaleTemporaries(const std::filesystem::path& folder) {
  const std::string marker = std::string(EXTENSION) + ".tmp";
  std::vector<std::filesystem::path> stale;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::error_code ignored;
    if (name.rfind(PREFIX, 0) == 0 && name.find(marker) != std::string::npos &&
        it->is_regular_file(ignored))
      stale.push_back(it->path());
  }
  for (const std::filesystem::path& path : stale) std::filesystem::remove(path, error);
}

std::string SeriesCsv::WriteAtomically(const std::filesystem::path& path, const std::string& text) {
  std::error_code error = engine::AtomicFile::Write(path, text);
  return error ? fmt::format("Cannot write {0}: {1}", path.string(), error.message()) : "";
}

}  // namespace glacium
