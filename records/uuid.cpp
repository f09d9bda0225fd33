#include "records/uuid.h"

#include <sys/random.h>
#include <unistd.h>

#include <fmt/format.h>
#include <array>
#include <cstdint>
#include <random>

namespace glacium {

namespace {

// The system's cryptographic source (the kernel's, or the browser's crypto under Emscripten);
// std::random_device only where it refuses.
std::array<std::uint8_t, 16> RandomBytes() {
  std::array<std::uint8_t, 16> bytes{};
  if (::getentropy(bytes.data(), bytes.size()) != 0) {
    std::random_device device;
    for (std::uint8_t& byte : bytes) byte = std::uint8_t(device());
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
