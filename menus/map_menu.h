#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/paged_text.h"
#include "play/level.h"

namespace glacium {

/// The level map: the stored star total, one button per level on the Antarctic or the Greenland
/// map, and an information panel for the chosen level whose Go button starts it. A level opens
/// once the star total reaches its `starsRequired`, in teacher mode, or when a teacher opened
/// every level for the class; while a lesson is open, exactly the lesson's levels are open.
class MapMenu : public engine::Component {
 public:
  engine::Ref<engine::Text> StarText;
  engine::Ref<engine::Text> levelTitle;
  engine::Ref<engine::Text> levelDescription;
  /// Optional: shows the description a page at a time in `levelDescription`'s place.
  engine::Ref<PagedText> descriptionPages;
  engine::Ref<engine::Image> levelImage;
  /// Shown only while a level is selected; optional.
  engine::Ref<engine::GameObject> goButton;
  /// Each may be unassigned; an unassigned one is skipped when the region changes.
  engine::Ref<engine::GameObject> antarcticaCamView;
  engine::Ref<engine::GameObject> greenlandCamView;
  engine::Ref<engine::GameObject> antarcticButtons;
  engine::Ref<engine::GameObject> greenlandButtons;
  /// Shown only while a lesson is open: its title and the button that closes it; optional.
  engine::Ref<engine::GameObject> lessonBar;
  engine::Ref<engine::Text> lessonTitle;
  /// Every level the map can start.
  std::vector<Level> levelList;
  /// The level whose information shows and which Go starts; empty each time the map loads.
  std::optional<Level> selectedLevel;

  /// The first level of `levelList` with this id, or null.
  const Level* GetLevelWithID(int ID) const;
  /// Whether the stored star total reaches the level's requirement, teacher mode is on or every
  /// level is open for the class. An id that names no level is locked.
  bool LevelIsUnlocked(int levelID) const;
  /// Selects the level, fills the panel and makes its button the default action (Enter on it
  /// again starts it); an unknown id clears the selection and leaves the panel showing the
  /// previous level.
  void OnShowLevelInfo(int levelID);
  /// Clears the selection and says in the panel how many stars open the level.
  void OnShowLockedLevel(int levelID);
  /// Starts the selected level through the game manager; nothing without a selection.
  void OnPressGo();
  /// Ends the menu music and leaves for `sceneName`; a scene the game lacks is logged and
  /// nothing changes.
  void OnOpenScene(const std::string& sceneName);
  /// Shows the Greenland map and its buttons (true) or the Antarctic ones (false); a level
  /// chosen on the other map is let go, so Go cannot start what is no longer on screen.
  void ForceChangeToGreenlandView(bool setGreenland);

  /// Shows the star total and opens on the region of the last level played, with the keys'
  /// focus on that level's button (or the region's first open level). The developer controls
  /// may run it again.
  void Start() override;

 private:
  /// Makes the button of `levelID` the default action of its region; a region without an open
  /// button of that id gets its first open level instead.
  void MarkDefaultLevel(int levelID);
  /// The panel as it is before any level is chosen.
  void ShowNoSelection();
  void ShowPanel(const std::string& title, const std::string& description,
                 std::shared_ptr<engine::Sprite> picture);
  void ShowGo();
};

}  // namespace glacium
