#pragma once

#include <string>

namespace engine {

/// The hidden document a browser page keeps beside its canvas for screen readers (built by
/// `web/accessible_page.js`). On the desktop there is no page and nothing here does anything.
class AccessiblePage {
 public:
  /// Whether there is a page to mirror the game in.
  static bool Available();
  /// Gives the page the whole document, as JSON.
  static void Show(const std::string& document);
  /// Puts an alert into the page's live region, for the screen reader to say when it can.
  static void Announce(const std::string& alert);
};

}  // namespace engine
