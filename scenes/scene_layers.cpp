/*
 * Adds the seven drawing layers from the sky forward, then the two physics layers; the list's
 * order is the drawing order.
 */
#include "scenes/scene_layers.h"

#include "engine/physics/layer_mask.h"
#include "engine/render/sorting_layers.h"

namespace glacium {

void SceneLayers::Register() {
  for (const char* name : {SKY, BACKGROUND, SEA, TERRAIN, ICE, PICKUPS, CREATURES})
    engine::SortingLayers::Add(name);
  engine::LayerMask::AddLayer(PENGUIN);
  engine::LayerMask::AddLayer(PICKUP);
}

}  // namespace glacium
