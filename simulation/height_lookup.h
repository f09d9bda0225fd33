#pragma once

#include <functional>

namespace glacium {

/// A height along the flow line as a function of x: the bedrock or side-rock lookup handed to the
/// blocks, the velocity solver and the views.
using HeightLookup = std::function<float(float)>;

}  // namespace glacium
