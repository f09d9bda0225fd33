/*
 * Keeps one process-wide asset root and derives paths from it, by plain joining or through the
 * checks of `BoundedFile`.
 */
#include "engine/platform/asset_folder.h"

#include "engine/platform/share_folder.h"

namespace engine {

namespace {
std::string& Root() {
  // Built on first use, so static initialisers elsewhere may already call it.
  static std::string folder = (ShareFolder::Path() / "assets").string();
  return folder;
}
}  // namespace

const std::string& AssetFolder::root() {
  return Root();
}

void AssetFolder::SetRoot(std::string folder) {
  Root() = std::move(folder);
}

std::string AssetFolder::Path(const std::string& relative) {
  return Root() + "/" + relative;
}

BoundedFile::Resolved AssetFolder::Resolve(const std::string& relative) {
  return BoundedFile::Resolve(Root(), relative);
}

}  // namespace engine
