/*
 * Starts a sound at state entry and, for loops only, stops it at exit. Both hooks search for the
 * source anew, so no pointer is kept between them.
 */
#include "behaviours/play_sound_on_state.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace glacium {

namespace {

engine::AudioSource* NearestSource(engine::Animator& animator) {
  // The walk begins at the animator's own transform, so a source there wins over one on a parent;
  // it ends when parent() gives null.
  for (engine::Transform* at = &animator.transform(); at; at = at->parent())
    if (auto* source = at->gameObject().GetComponent<engine::AudioSource>()) return source;
  return nullptr;
}

}  // namespace

void PlaySoundOnState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                    int) {
  engine::AudioSource* source = NearestSource(animator);
  if (!source || clip.empty()) return;
  // One-shots leave the source's clip and loop flag alone, and OnStateExit does not stop them.
  if (!loop) {
    source->PlayOneShot(engine::AudioClip::Load(clip));
    return;
  }
  source->SetClip(engine::AudioClip::Load(clip));
  source->SetLoop(true);
  source->Play();
}

void PlaySoundOnState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                   int) {
  if (!loop) return;
  if (engine::AudioSource* source = NearestSource(animator)) source->Stop();
}

}  // namespace glacium
