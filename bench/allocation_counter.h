#pragma once

// Counts every heap allocation of a benchmark program, so a benchmark can show that its steady
// state allocates nothing. Include it in the program's one source file. The replacements are not
// inlined, so the compiler does not pair the `malloc` and `free` inside them with their callers.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
/// Allocations made through `new` since the program started.
inline std::atomic<long long> allocations{0};
}  // namespace bench

[[gnu::noinline]] void* operator new(std::size_t size) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
