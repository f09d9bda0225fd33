#include "creatures/kill_penguin.h"

#include "engine/physics/layer_mask.h"
#include "play/game_manager.h"

namespace glacium {

void KillPenguin::Start() {
  animator = GetComponent<engine::Animator>();
}

void KillPenguin::OnTriggerEnter2D(engine::Collider2D& other) {
  bool isPenguin = other.gameObject().layer() == engine::LayerMask::NameToLayer("Penguin");
  if (isPenguin && animator) animator->SetTrigger("HitPenguin");
  // Through the setter, so the seals can turn into whales.
  if (GameManager* manager = GameManager::Instance())
    manager->SetKillCount(GameManager::KillCount() + 1);
}

}  // namespace glacium
