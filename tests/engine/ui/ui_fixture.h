#pragma once

#include <string>
#include <type_traits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing_support {

/// A scene with one canvas and helpers to place widgets by their reference-unit rectangle.
class UiScene {
 public:
  explicit UiScene(int sortingOrder = 0) { canvas_ = AddCanvas("Canvas", sortingOrder); }

  Canvas& canvas() { return *canvas_; }

  Canvas* AddCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = engine_.activeScene().CreateGameObject(name);
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }

  /// An object under `parent` (the canvas when null) covering `rect` of the reference screen,
  /// measured from the parent's bottom-left corner, with a component T.
  template <typename T>
  T* Add(const std::string& name, Rect rect, GameObject* parent = nullptr) {
    GameObject* object = engine_.activeScene().CreateGameObject(name);
    object->transform().SetParent(&(parent ? parent : &canvas_->gameObject())->transform());
    auto* rt = object->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({rect.x, rect.y});
    rt->SetSizeDelta({rect.width, rect.height});
    if constexpr (std::is_same_v<T, RectTransform>)
      return rt;
    else
      return object->AddComponent<T>();
  }

  Engine& engine() { return engine_; }

 private:
  Engine engine_;
  Canvas* canvas_;
};

}  // namespace engine::testing_support
