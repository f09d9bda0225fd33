#pragma once

#include <string>
#include <vector>

namespace engine {

/// The languages the user asked their system for, most wanted first.
class SystemLocales {
 public:
  /// Locale names such as "de_DE" or "fr-CA", from SDL where it can tell, else from the
  /// LANGUAGE, LC_ALL, LC_MESSAGES and LANG variables; empty when none is set.
  static std::vector<std::string> Preferred();
};

}  // namespace engine
