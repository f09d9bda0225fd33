/*
 * Keeps one folder string for the whole program, set to the share folder's content directory on
 * first use, and joins relative names onto it.
 */
#include "scenes/scene_content.h"

#include "engine/platform/share_folder.h"

namespace glacium {

namespace {

std::string& Folder() {
  static std::string folder = (engine::ShareFolder::Path() / "content").string();
  return folder;
}

}  // namespace

const std::string& SceneContent::root() {
  return Folder();
}

void SceneContent::SetRoot(std::string folder) {
  Folder() = std::move(folder);
}

std::string SceneContent::Path(const std::string& relative) {
  return Folder() + "/" + relative;
}

}  // namespace glacium
