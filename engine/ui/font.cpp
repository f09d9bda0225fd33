/*
 * Opens a font file once per pixel size and hands the same object to later callers. `Get` looks in
 * the cache first, then starts the font library if needed, then opens the file; either failure is
 * stored as null, so that pair is not tried again.
 */
#include "engine/ui/font.h"

#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/asset_folder.h"

namespace engine {

namespace {
// Null entries remember files that failed, so a broken font logs once, not every frame.
std::map<std::pair<std::string, int>, std::shared_ptr<Font>>& Cache() {
  static std::map<std::pair<std::string, int>, std::shared_ptr<Font>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<Font> Font::Get(const std::string& file, int pixelSize) {
  std::string path = AssetFolder::Path("fonts/" + file);
  auto key = std::make_pair(path, pixelSize);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error("Text cannot be drawn: the font library did not start: {0}", TTF_GetError());
    return cache[key] = nullptr;
  }
  TTF_Font* native = TTF_OpenFont(path.c_str(), pixelSize);
  if (!native) {
    Log::Error("Font {0} cannot be opened, its text is not drawn: {1}", path, TTF_GetError());
    return cache[key] = nullptr;
  }
  return cache[key] = std::shared_ptr<Font>(new Font(native, pixelSize));
}

Font::~Font() {
  // Copying is deleted, so an opened handle is closed once, when its last shared owner goes; the
  // cache is one of those owners.
  TTF_CloseFont(font_);
}

}  // namespace engine
