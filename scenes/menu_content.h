#pragma once

#include <string>
#include <vector>

#include "engine/core/vector2.h"

namespace glacium {

/// The authored settings of the intro, the main menu and the map:
/// - `scenes/menus.json`: `{"introSeconds", "antarcticaTutorialLevel", "greenlandTutorialLevel"}`
/// - `links.json`: `{"about", "teachers", "quizFollowUp"}`, the web pages the menu opens and the
///   page a quiz offers after a wrong answer whose help text holds a link
/// - `map.json`: `{"shops":{"antarctica","greenland"}, "buttons":[{"level","region","position"}]}`
///   with a region "antarctica" or "greenland" and a position as fractions [x, y] of the map
///   picture from its bottom-left corner.
/// A broken file is logged as one line naming the file, the field and the problem (or handed to
/// `error` when given); the scene is then built with what could be read.
class MenuContent {
 public:
  struct Menus {
    float introSeconds = 2.5f;
    int antarcticaTutorialLevel = -1;
    int greenlandTutorialLevel = -1;
  };
  struct Links {
    std::string about;
    std::string teachers;
    std::string quizFollowUp;
  };
  struct Place {
    int levelID = 0;
    bool greenland = false;
    engine::Vector2 position;
  };
  struct Map {
    std::string antarcticShopScene;
    std::string greenlandShopScene;
    std::vector<Place> buttons;
  };

  static Menus ReadMenus(std::string* error = nullptr);
  static Links ReadLinks(std::string* error = nullptr);
  static Map ReadMap(std::string* error = nullptr);
};

}  // namespace glacium
