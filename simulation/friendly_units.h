#pragma once

namespace glacium {

/// How the model's world units read in the units a child knows. The sheet is drawn at one
/// scale along and up the flow line, so one world unit is one kilometre both ways: the ice is
/// some 3.6 km thick at the divide and its shelves 0.2 to 1 km, as real ones. The sea-level
/// change is a height in world units too, so it converts the same way, written in millimetres.
class FriendlyUnits {
 public:
  static constexpr float KM_PER_UNIT = 1.0f;
  static constexpr float MM_PER_UNIT = 1.0e6f;

  static constexpr float Km(float units) { return units * KM_PER_UNIT; }
  static constexpr float Mm(float units) { return units * MM_PER_UNIT; }
};

}  // namespace glacium
