// The shop file.
#include "fuzz/fuzz_file.h"
#include "shop/shop_file.h"

// Stores the input as shop.json, then reads it through its path, ignoring the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glacium::ShopFile::Read(glacium::fuzz::WriteInput("shop.json", data, size));
  return 0;
}
