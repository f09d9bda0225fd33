/*
 * Picks a language code and hands it to `Locale::Use`, once at the start and again at each switch.
 * The start only reads the stored choice; the switch alone writes it, so a language taken from the
 * system is looked up afresh at the next start.
 */
#include "locale/language_choice.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/system_locales.h"
#include "progress/prefs_manager.h"

namespace glacium {

namespace {

bool Offered(const std::string& code, const std::vector<Locale::Language>& available) {
  return std::any_of(available.begin(), available.end(),
                     [&code](const Locale::Language& language) { return language.code == code; });
}

}  // namespace

std::string LanguageChoice::Match(std::string_view localeName,
                                  const std::vector<Locale::Language>& available) {
  // The language is the part before the country ("_DE", "-CA"), encoding (".UTF-8") or
  // variant ("@euro").
  std::size_t end = localeName.find_first_of("_-.@");
  // Without any of these marks `end` is `npos` and the whole name stays; "de_DE.UTF-8" is cut at 2
  // to "de".
  std::string code(localeName.substr(0, end));
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return Locale::IsCode(code) && Offered(code, available) ? code : std::string();
}

std::string LanguageChoice::FromSystem(const std::vector<std::string>& preferred,
                                       const std::vector<Locale::Language>& available) {
  // The order of `preferred` decides, not that of `available`: "pt_BR", "de_AT" gives "de" where
  // German but not Portuguese is on offer.
  for (const std::string& name : preferred) {
    std::string code = Match(name, available);
    if (!code.empty()) return code;
  }
  return std::string(Locale::ENGLISH);
}

void LanguageChoice::ApplyAtStart() {
  const std::vector<Locale::Language> available = Locale::Available();
  std::optional<std::string> stored = PrefsManager::Language();
  std::string code;
  if (!stored) {
    code = FromSystem(engine::SystemLocales::Preferred(), available);
  } else if (Offered(*stored, available)) {
    code = *stored;
  } else {
    engine::Log::Info("LANGUAGE: the stored language \"{0}\" is not on offer; English it is",
                      *stored);
    // The stored choice is left as it is, so it applies again once its language is back on offer.
    code = Locale::ENGLISH;
  }
  Locale::Use(code);
}

std::string LanguageChoice::ChooseNext() {
  const std::vector<Locale::Language> available = Locale::Available();
  auto current = std::find_if(
      available.begin(), available.end(),
      [](const Locale::Language& language) { return language.code == Locale::Current(); });
  // A current language missing from the list also leads to the first one. The list must not be
  // empty, as `next` is dereferenced below.
  auto next = current == available.end() || current + 1 == available.end() ? available.begin()
                                                                           : current + 1;
  // A file refused now keeps the language it had; nothing is stored then.
  if (Locale::Use(next->code)) PrefsManager::SetLanguage(next->code);
  // Asked anew, since `next->code` is not the language in use after a refusal.
  return Locale::Current();
}

}  // namespace glacium
