#pragma once

namespace glacium {

/// The drawing layers of the level scene, back to front, and the physics layers its objects
/// use. Everything a level shows sits on one of these, so nothing depends on "Default".
class SceneLayers {
 public:
  static constexpr const char* SKY = "Sky";
  static constexpr const char* BACKGROUND = "Background";
  static constexpr const char* SEA = "Sea";
  static constexpr const char* TERRAIN = "Terrain";
  static constexpr const char* ICE = "Ice";
  static constexpr const char* PICKUPS = "Pickups";
  static constexpr const char* CREATURES = "Creatures";

  /// Physics layer of the riders, which pickups and hazards react to.
  static constexpr const char* PENGUIN = "Penguin";
  /// Physics layer of pickups and hazards.
  static constexpr const char* PICKUP = "Pickup";

  /// Adds the drawing layers in order and the physics layers; safe to call again.
  static void Register();
};

}  // namespace glacium
