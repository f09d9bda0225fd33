/*
 * In Emscripten builds these calls pass text to a handler object on the page's `Module`; elsewhere
 * they are empty stubs.
 */
#include "engine/platform/accessible_page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

bool AccessiblePage::Available() {
  return true;
}

void AccessiblePage::Show(const std::string& document) {
  // The page must have set up that object beforehand, as the call does not check for it.
  EM_ASM({ Module.glaciumAccessible.show(UTF8ToString($0)); }, document.c_str());
}

void AccessiblePage::Announce(const std::string& alert) {
  EM_ASM({ Module.glaciumAccessible.announce(UTF8ToString($0)); }, alert.c_str());
}

#else

bool AccessiblePage::Available() {
  return false;
}

void AccessiblePage::Show(const std::string&) {}

void AccessiblePage::Announce(const std::string&) {}

#endif

}  // namespace engine
