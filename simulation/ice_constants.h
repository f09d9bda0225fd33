#pragma once

namespace glacium::ice {

// The block's two constants, here so the block's inline rules can use them; the game reads them as
// `GlaciumSystem::FLOAT_RATIO` and `GlaciumSystem::CALVING_THRESHOLD`.
inline constexpr float FLOAT_RATIO = 0.1f;
inline constexpr float CALVING_THRESHOLD = 1.0f;

}  // namespace glacium::ice
