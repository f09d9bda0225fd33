/*
 * Gathers the user's locale names from SDL, and turns to the environment only when SDL yields
 * none, so the two lists are never mixed.
 */
#include "engine/platform/system_locales.h"

#include <SDL.h>

#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

std::vector<std::string> FromSdl() {
  std::vector<std::string> names;
#if SDL_VERSION_ATLEAST(2, 0, 14)
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // The array ends at an entry with a null language, and is itself null on failure.
  for (SDL_Locale* it = locales; it && it->language; ++it)
    names.push_back(it->country ? std::string(it->language) + "_" + it->country : it->language);
  SDL_free(locales);
#endif
  return names;
}

std::vector<std::string> FromEnvironment() {
  std::vector<std::string> names;
  // LANGUAGE is a list ("de:en"); the others name one locale each.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value) continue;
    std::stringstream list(value);
    // LANGUAGE "de::en" with LANG "de" gives de, en, de: empty parts are dropped, repeats stay.
    for (std::string name; std::getline(list, name, ':');)
      if (!name.empty()) names.push_back(name);
  }
  return names;
}

}  // namespace

std::vector<std::string> SystemLocales::Preferred() {
  std::vector<std::string> names = FromSdl();
  return names.empty() ? FromEnvironment() : names;
}

}  // namespace engine
