/*
 * Passes game texts to the platform's voice. `Say` filters by the stored switches, read afresh on
 * each call, and opens the voice through `Ready`; a failed opening leaves a notice for
 * `TakeUnavailableNotice`.
 */
#include "presentation/voicing.h"

#include "engine/core/log.h"
#include "locale/locale.h"
#include "progress/prefs_manager.h"

namespace glacium {

Voicing::Switches Voicing::Stored() {
  return {PrefsManager::Voicing(), PrefsManager::VoicingDetails(), PrefsManager::VoicingChanges(),
          PrefsManager::VoicingHints()};
}

bool Voicing::Speaks(const Switches& switches, Part part) {
  if (!switches.on) return false;
  switch (part) {
    case Part::DETAILS:
      return switches.details;
    case Part::CHANGES:
      return switches.changes;
    case Part::HINTS:
      return switches.hints;
  }
  return false;
}

bool Voicing::Say(Part part, const std::string& text, bool interrupt) {
  // `Ready` comes last, so a text that is empty or switched off never opens the voice.
  if (text.empty() || !Speaks(Stored(), part) || !Ready()) return false;
  if (interrupt) speech_.Cancel();
  speech_.Speak(text, Locale::Current(), PrefsManager::VoicingRate());
  return true;
}

std::optional<std::string> Voicing::TakeUnavailableNotice() {
  if (!noticeDue_) return std::nullopt;
  noticeDue_ = false;
  return Locale::Text("voicing.unavailable");
}

bool Voicing::Ready() {
  if (!tried_) {
    // Set before opening, so a failure is neither retried nor logged again.
    tried_ = true;
    std::string problem;
    if (!speech_.Open(&problem)) {
      engine::Log::Error("VOICING: not available, the game plays on silent: {0}", problem);
      noticeDue_ = true;
    }
  }
  return speech_.Available();
}

}  // namespace glacium
