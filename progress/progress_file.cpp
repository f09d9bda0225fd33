#include "progress/progress_file.h"

#include <ctime>
#include <string_view>
#include <utility>

#include "engine/core/bounded_file.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "progress/prefs_manager.h"

namespace glacium {

namespace {
namespace fs = std::filesystem;

// "2027-01-02-203512": the date and time in a name, of this many characters.
constexpr std::size_t STAMP_LENGTH = 17;

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &utc);
  return text;
}

// A name no file in `folder` has yet: two exports within a second get "-2", "-3", ...
fs::path FreeName(const fs::path& folder) {
  std::string stem = std::string(ProgressFile::EXPORT_PREFIX) + UtcStamp();
  fs::path file = folder / (stem + ".json");
  for (int n = 2; fs::exists(file) || fs::is_symlink(file); ++n)
    file = folder / (stem + "-" + std::to_string(n) + ".json");
  return file;
}
// The place of an export among others: by the time in its name, then by the count a second
// export within the same second has after it ("-2" sorts before nothing as text, not as time).
std::pair<std::string, long> Order(const fs::path& file) {
  std::string stem =
      file.stem().string().substr(std::string_view(ProgressFile::EXPORT_PREFIX).size());
  if (stem.size() > STAMP_LENGTH + 1 && stem[STAMP_LENGTH] == '-' &&
      stem.find_first_not_of("0123456789", STAMP_LENGTH + 1) == std::string::npos &&
      stem.size() - STAMP_LENGTH <= 9)
    return {stem.substr(0, STAMP_LENGTH), std::stol(stem.substr(STAMP_LENGTH + 1))};
  return {stem, 1};
}
}  // namespace

ProgressFile::Result ProgressFile::Export(const fs::path& folder) {
  if (std::error_code error = engine::DataFolder::Create(folder))
    return {folder, "the folder cannot be made: " + error.message()};
  fs::path file = FreeName(folder);
  if (!PrefsManager::Store().SaveAs(file)) return {file, "the file cannot be written"};
  engine::Log::Info("PROGRESS: exported to {0}", file.string());
  return {file, {}};
}

ProgressFile::Result ProgressFile::Import(const fs::path& file) {
  std::string problem;
  std::optional<engine::SettingsStore> imported =
      engine::SettingsStore::ReadStrictly(file, problem);
  if (imported) problem = PrefsManager::StoredValueProblem(*imported);
  if (!problem.empty()) {
    engine::Log::Error("PROGRESS: refused {0}: {1}", file.string(), problem);
    return {file, problem};
  }

  engine::SettingsStore& store = PrefsManager::Store();
  fs::path before = store.file().parent_path() / BEFORE_IMPORT;
  if (!store.SaveAs(before)) return {file, "the progress stored now cannot be kept aside"};
  engine::SettingsStore previous = store;
  store.ReplaceWith(*imported);
  if (!PrefsManager::Save()) {
    store.ReplaceWith(previous);
    return {file, "the progress cannot be saved"};
  }
  engine::Log::Info("PROGRESS: imported {0}; the progress before is kept in {1}", file.string(),
                    before.string());
  return {file, {}};
}

fs::path ProgressFile::NewestExport(const fs::path& folder) {
  engine::BoundedFile::Listing listing = engine::BoundedFile::List(folder.string(), ".json");
  fs::path newest;
  for (const std::string& path : listing.files) {
    if (fs::path(path).filename().string().rfind(EXPORT_PREFIX, 0) != 0) continue;
    if (newest.empty() || Order(newest) < Order(path)) newest = path;
  }
  return newest;
}

}  // namespace glacium
