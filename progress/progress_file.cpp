#include "progress/progress_file.h"

#include <ctime>

#include "engine/core/bounded_file.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "progress/prefs_manager.h"

namespace glacium {

namespace {
namespace fs = std::filesystem;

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
  // The listing is sorted, and every file of it lies in `folder`.
  for (const std::string& path : listing.files) {
    if (fs::path(path).filename().string().rfind(EXPORT_PREFIX, 0) == 0) newest = path;
  }
  return newest;
}

}  // namespace glacium
