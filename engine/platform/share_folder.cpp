/*
 * Searches for the data folder beside the running program once, then keeps that answer for the
 * rest of the process.
 */
#include "engine/platform/share_folder.h"

#include <system_error>

namespace engine {

namespace {

constexpr const char* SHARE = "share/glacium";

std::filesystem::path ProgramFolder() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // The working folder stands in when the link cannot be read.
  return error ? std::filesystem::current_path(error) : program.parent_path();
}

}  // namespace

std::filesystem::path ShareFolder::Find(const std::filesystem::path& programFolder) {
  const std::filesystem::path installed = programFolder.parent_path() / SHARE;
  for (const std::filesystem::path& candidate : {installed, programFolder / SHARE}) {
    // With an error code passed, a candidate that cannot be examined counts as absent instead of
    // throwing.
    std::error_code error;
    if (std::filesystem::is_directory(candidate, error)) return candidate;
  }
  return installed;
}

const std::filesystem::path& ShareFolder::Path() {
  static const std::filesystem::path folder = Find(ProgramFolder());
  return folder;
}

}  // namespace engine
