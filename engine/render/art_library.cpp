#include "engine/render/art_library.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/core/bounded_file.h"
#include "engine/core/log.h"
#include "engine/platform/asset_folder.h"

namespace engine {

namespace {
constexpr int CHECKER_SIDE = 8;

std::unordered_map<std::string, std::shared_ptr<Texture2D>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<Texture2D>> cache;
  return cache;
}

bool IsSvg(std::string_view path) {
  if (path.size() < 4) return false;
  std::string ending(path.substr(path.size() - 4));
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return ending == ".svg";
}

SDL_Surface* ReadSurface(const std::string& path, int width, int height) {
  BoundedFile::Contents contents = BoundedFile::Read(path, BoundedFile::MAX_ASSET_BYTES);
  if (!contents.bytes) {
    SDL_SetError("%s", contents.problem.c_str());
    return nullptr;
  }
  SDL_RWops* file = SDL_RWFromConstMem(contents.bytes->data(), int(contents.bytes->size()));
  if (!file) return nullptr;
  SDL_Surface* surface =
      IsSvg(path) ? IMG_LoadSizedSVG_RW(file, width, height) : IMG_Load_RW(file, 0);
  SDL_RWclose(file);
  return surface;
}

// The number of a width or height attribute of the drawing's root element, in pixels; 0 when
// it is missing or in other units.
float RootLength(const std::string& head, const char* name) {
  size_t at = head.find(std::string(" ") + name + "=\"");
  if (at == std::string::npos) return 0.0f;
  at += std::strlen(name) + 3;
  size_t end = head.find('"', at);
  if (end == std::string::npos) return 0.0f;
  std::string value = head.substr(at, end - at);
  if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0)
    value.resize(value.size() - 2);
  char* rest = nullptr;
  float number = std::strtof(value.c_str(), &rest);
  return rest && *rest == '\0' && std::isfinite(number) && number > 0.0f ? number : 0.0f;
}

// The size SDL_image gives an SVG drawn into `width` x `height`: the drawing's own size scaled
// by the smaller of the two ratios, rounded up. Nothing when the root element does not state
// its size in pixels.
std::optional<std::pair<int, int>> SvgDrawnSize(const std::string& path, int width, int height) {
  BoundedFile::Contents contents = BoundedFile::Read(path, BoundedFile::MAX_ASSET_BYTES);
  if (!contents.bytes) return std::nullopt;
  std::string head = contents.bytes->substr(0, 1024);
  size_t root = head.find("<svg");
  if (root == std::string::npos) return std::nullopt;
  size_t close = head.find('>', root);
  if (close == std::string::npos) return std::nullopt;
  head = head.substr(root, close - root);
  for (char& c : head)
    if (std::isspace(static_cast<unsigned char>(c))) c = ' ';
  const float own[2] = {RootLength(head, "width"), RootLength(head, "height")};
  if (own[0] <= 0.0f || own[1] <= 0.0f) return std::nullopt;
  const float scale = std::min(float(width) / own[0], float(height) / own[1]);
  return std::pair{int(std::ceil(own[0] * scale)), int(std::ceil(own[1] * scale))};
}

// Reads the picture again for its texture: at the box first asked for when wanted at the
// texture's own size (`ownWidth` x `ownHeight`), which is what that box gave, else to fit the
// size wanted.
// A file gone or broken since is reported once, however often its texture asks.
Texture2D::Reloader ReadAgain(const std::string& path, int boxWidth, int boxHeight, int ownWidth,
                              int ownHeight) {
  auto reported = std::make_shared<bool>(false);
  return [=](int width, int height) {
    const bool own = width == ownWidth && height == ownHeight;
    SDL_Surface* surface = ReadSurface(path, own ? boxWidth : width, own ? boxHeight : height);
    if (!surface && !*reported) {
      *reported = true;
      Log::Error("Art {0} could not be drawn ({1}); it stays empty", path, SDL_GetError());
    }
    return surface;
  };
}

// Large drawings are read when they are first drawn: a scene builds pictures it may never show
// (the other region's map, a closed panel), and each would cost its time and memory at once.
std::shared_ptr<Texture2D> LoadLater(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  auto size = SvgDrawnSize(path, width, height);
  if (!size || size->first < 1 || size->second < 1 ||
      size_t(size->first) * size_t(size->second) < Texture2D::RELEASE_FROM_PIXELS)
    return nullptr;
  return Texture2D::Unread(size->first, size->second,
                           ReadAgain(path, width, height, size->first, size->second));
}

std::shared_ptr<Texture2D> MakeChecker() {
  auto texture = std::make_shared<Texture2D>(CHECKER_SIDE, CHECKER_SIDE);
  const Color magenta{1, 0, 1, 1};
  for (int y = 0; y < CHECKER_SIDE; ++y)
    for (int x = 0; x < CHECKER_SIDE; ++x)
      texture->SetPixel(x, y, ((x / 2 + y / 2) % 2) ? Color::Black() : magenta);
  texture->SetFilterMode(Texture2D::FilterMode::POINT);
  texture->Apply();
  return texture;
}
}  // namespace

std::shared_ptr<Texture2D> ArtLibrary::Placeholder() {
  static std::shared_ptr<Texture2D> checker = MakeChecker();
  return checker;
}

bool ArtLibrary::IsPlaceholder(const std::shared_ptr<Texture2D>& texture) {
  return texture && texture == Placeholder();
}

std::shared_ptr<Texture2D> ArtLibrary::Load(const std::string& relativePath, int pixelWidth,
                                            int pixelHeight) {
  pixelWidth = std::max(0, pixelWidth);
  pixelHeight = std::max(0, pixelHeight);
  // A PNG has one size, whatever was asked.
  std::string key = IsSvg(relativePath)
                        ? fmt::format("{0}@{1}x{2}", relativePath, pixelWidth, pixelHeight)
                        : relativePath;
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  const BoundedFile::Resolved resolved = AssetFolder::Resolve(relativePath);
  if (!resolved.problem.empty()) {
    Log::Error("Art {0}: {1}; a placeholder is shown instead", relativePath, resolved.problem);
    return cache.emplace(std::move(key), Placeholder()).first->second;
  }
  const std::string& path = resolved.path;
  if (IsSvg(relativePath))
    if (auto later = LoadLater(path, pixelWidth, pixelHeight)) {
      cache.emplace(std::move(key), later);
      return later;
    }
  SDL_ClearError();
  SDL_Surface* surface = ReadSurface(path, pixelWidth, pixelHeight);
  std::shared_ptr<Texture2D> texture;
  if (surface && surface->w > 0 && surface->h > 0) texture = Texture2D::FromSurface(surface);
  if (surface) SDL_FreeSurface(surface);
  if (texture)
    texture->SetReloader(
        ReadAgain(path, pixelWidth, pixelHeight, texture->width(), texture->height()));
  if (!texture) {
    // The cache keeps the placeholder too, so a broken file is reported once, not every frame.
    const char* reason = SDL_GetError();
    Log::Error("Art {0} could not be loaded ({1}); a placeholder is shown instead", path,
               reason && *reason ? reason : "no picture in the file");
    texture = Placeholder();
  }
  cache.emplace(std::move(key), texture);
  return texture;
}

std::shared_ptr<Sprite> ArtLibrary::LoadSprite(const std::string& relativePath, Vector2 worldSize,
                                               float pixelsPerUnit, Vector2 pivot) {
  if (!(pixelsPerUnit > 0.0f)) pixelsPerUnit = 100.0f;
  // Layout files bound their sizes; this keeps any other caller from asking SDL for gigabytes.
  constexpr double MAX_SIDE = 4096.0;
  double wide = std::clamp(double(worldSize.x) * pixelsPerUnit, 1.0, MAX_SIDE);
  double high = std::clamp(double(worldSize.y) * pixelsPerUnit, 1.0, MAX_SIDE);
  if (std::isnan(wide) || std::isnan(high)) wide = high = 1.0;
  int width = int(std::lround(wide));
  int height = int(std::lround(high));
  auto texture = Load(relativePath, width, height);
  // The sprite keeps the asked world size even when the picture came out at another size.
  float ppu = float(texture->height()) / std::max(worldSize.y, 1e-6f);
  return Sprite::Create(std::move(texture), pivot, ppu);
}

void ArtLibrary::Clear() {
  Cache().clear();
}

void ArtLibrary::ReleaseUnused() {
  std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
