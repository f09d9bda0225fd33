#include "records/uuid.h"

#include <sys/random.h>

#include <array>
#include <cstdint>
#include <fmt/format.h>
#include <random>

namespace glacium {

namespace {

// The kernel's source; std::random_device only where it refuses (it reads the same source on
// Linux, and the browser's crypto through Emscripten).
std::array<std::uint8_t, 16> RandomBytes() {
  std::array<std::uint8_t, 16> bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got <= 0) break;
    filled += std::size_t(got);
  }
  if (filled < bytes.size()) {
    std::random_device device;
    for (std::size_t i = filled; i < bytes.size(); ++i) bytes[i] = std::uint8_t(device());
  }
  return bytes;
}

}  // namespace

std::string Uuid::NewV4() {
  std::array<std::uint8_t, 16> b = RandomBytes();
  b[6] = std::uint8_t((b[6] & 0x0f) | 0x40);  // version 4
  b[8] = std::uint8_t((b[8] & 0x3f) | 0x80);  // the RFC 4122 variant
  std::string text;
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += fmt::format("{:02x}", b[i]);
  }
  return text;
}

}  // namespace glacium
