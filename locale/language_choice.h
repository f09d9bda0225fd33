#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "locale/locale.h"

namespace glacium {

/// Which language the game speaks: the stored choice, else the system's, else English; and the
/// main menu's switch to the next language on offer.
class LanguageChoice {
 public:
  /// The code of `available` that a system locale name asks for: "de_DE.UTF-8", "de-AT" and
  /// "de" give "de" when German is on offer. Empty when it asks for none of them ("C", "pt").
  static std::string Match(std::string_view localeName,
                           const std::vector<Locale::Language>& available);
  /// The first of `preferred` that matches one of `available`; English when none does.
  static std::string FromSystem(const std::vector<std::string>& preferred,
                                const std::vector<Locale::Language>& available);
  /// The language a start of the game uses: the stored choice when there is one (English when
  /// its file is not on offer), else the system's. Applied with `Locale::Use`.
  static void ApplyAtStart();
  /// Moves on to the language after the current one in `Locale::Available()` (after the last,
  /// the first), uses it and stores it. Returns its code.
  static std::string ChooseNext();
};

}  // namespace glacium
