#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"

namespace glacium::fuzz {

/// A private folder for the inputs of one fuzzing process; the loaders read from files.
inline const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("glacium-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path / "levels");
    std::filesystem::create_directories(path / "snapshots");
    std::filesystem::create_directories(path / "scenes");
    engine::Log::SetQuiet(true);  // refusals are expected; only crashes matter here
    return path;
  }();
  return folder;
}

/// Writes the input to `relative` inside `Folder()` and returns the full path.
inline std::string WriteInput(const std::string& relative, const std::uint8_t* data,
                              std::size_t size) {
  std::filesystem::path path = Folder() / relative;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return path.string();
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace glacium::fuzz
