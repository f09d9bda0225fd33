#pragma once

#include <string>

namespace glacium {

/// Random identifiers for learning records, so two statements never share an id, on one PC or
/// across a class.
class Uuid {
 public:
  /// A version 4 UUID in lower-case hex ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"), its 122 random
  /// bits from the system's cryptographic source.
  static std::string NewV4();
};

}  // namespace glacium
