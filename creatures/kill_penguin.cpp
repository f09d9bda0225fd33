#include "creatures/kill_penguin.h"

#include "creatures/level_link.h"
#include "engine/physics/layer_mask.h"

namespace glacium {

void KillPenguin::Start() {
  animator = GetComponent<engine::Animator>();
}

void KillPenguin::OnTriggerEnter2D(engine::Collider2D& other) {
  bool isPenguin = other.gameObject().layer() == engine::LayerMask::NameToLayer("Penguin");
  if (isPenguin && animator) animator->SetTrigger("HitPenguin");
  LevelLink::CountKill();
}

}  // namespace glacium
