#include "menus/memory_cleaner.h"

#include "engine/render/art_library.h"

namespace glacium {

void MemoryCleaner::Awake() {
  // Pictures still in use stay alive with their users; only the cache lets go of them.
  engine::ArtLibrary::Clear();
}

}  // namespace glacium
