#include "engine/platform/analytics.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

namespace engine {

namespace {
using nlohmann::json;

// An empty path means that no file was chosen, and the default applies.
std::filesystem::path& ChosenFile() {
  static std::filesystem::path file;
  return file;
}

std::string UtcNow() {
  // Cut to whole seconds, because fmt would otherwise print fractions for %S.
  auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", now);
}

std::string EventLine(const std::string& name, const Analytics::Values& values) {
  json recorded = json::object();
  for (const auto& entry : values) {
    const std::string& key = entry.first;
    // Visiting the variant keeps each value's own JSON type, so true stays a boolean and 3 a
    // number rather than text.
    std::visit([&recorded, &key](const auto& v) { recorded[key] = v; }, entry.second);
  }
  json event = {{"event", name}, {"time", UtcNow()}, {"values", recorded}};
  // Replacing broken UTF-8 keeps a bad text from costing the whole event.
  return event.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

// One write of the whole line to a file opened for appending, so lines from two runs of the game
// do not interleave.
std::string Append(const std::filesystem::path& file, const std::string& line) {
  if (std::error_code error = DataFolder::Create(file.parent_path())) return error.message();
  int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return std::strerror(errno);
  struct stat before {};
  const bool sized = ::fstat(fd, &before) == 0;
  ssize_t written = ::write(fd, line.data(), line.size());
  std::string problem;
  if (written < 0) {
    problem = std::strerror(errno);
  } else if (std::size_t(written) != line.size()) {
    // Cut back to the whole lines, or the next event would be glued to half of this one.
    problem = "the disk took only part of the line";
    if (sized && ::ftruncate(fd, before.st_size) != 0) problem += " and kept it";
  }
  if (::close(fd) != 0 && problem.empty()) problem = std::strerror(errno);
  return problem;
}
}  // namespace

bool Analytics::CustomEvent(const std::string& name, const Values& values) {
  std::filesystem::path file = File();
  std::string problem = Append(file, EventLine(name, values));
  if (!problem.empty()) {
    Log::Error("Analytics: cannot record \"{0}\" in {1}: {2}", name, file.string(), problem);
    return false;
  }
  DataFolder::Persist();
  return true;
}

void Analytics::SetFile(std::filesystem::path file) {
  ChosenFile() = std::move(file);
}

std::filesystem::path Analytics::File() {
  return ChosenFile().empty() ? DataFolder::Path() / "analytics.jsonl" : ChosenFile();
}

}  // namespace engine
