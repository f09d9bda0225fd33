/*
 * Reads the authored JSON settings into plain structs. The public readers give ReadFile a file
 * name and a lambda that checks and copies the fields; ReadFile does the loading and settles where
 * an error goes. The lambdas return nothing: a failed step is remembered by the JsonReader, and
 * reading stops there with what was filled so far.
 */
#include "scenes/menu_content.h"

#include "engine/core/log.h"
#include "scenes/scene_content.h"
#include "simulation/json_reader.h"

namespace glacium {

namespace {

/// Reads one file through `fill`, logging the first problem.
template <typename T, typename Fill>
T ReadFile(const std::string& relative, std::string* error, Fill fill) {
  // Starts from the struct's defaults, so a menus file that cannot be loaded gives an intro of 2.5
  // seconds and tutorial levels of -1.
  T out;
  JsonReader reader(SceneContent::Path(relative));
  if (std::optional<Json> json = reader.Load()) fill(reader, *json, out);
  // A given error string is assigned on success too, which leaves it empty, and nothing is logged
  // in that case.
  if (error)
    *error = reader.error();
  else if (!reader.ok())
    engine::Log::Error("{0}", reader.error());
  return out;
}

// On false, out may be half filled; the caller then drops it.
bool ReadPlace(JsonReader& r, const Json& entry, const std::string& at, MenuContent::Place& out) {
  std::string region;
  if (!r.RequireObject(entry, at) || !r.OnlyKeys(entry, at, {"level", "region", "position"}) ||
      !r.ReadInt(entry, at, "level", out.levelID) || !r.ReadString(entry, at, "region", region) ||
      !r.ReadVector2(entry, at, "position", out.position))
    return false;
  if (region != "antarctica" && region != "greenland")
    return r.Fail(JsonReader::Child(at, "region"), "expected \"antarctica\" or \"greenland\"");
  out.greenland = region == "greenland";
  return true;
}

}  // namespace

MenuContent::Menus MenuContent::ReadMenus(std::string* error) {
  return ReadFile<Menus>(
      "scenes/menus.json", error, [](JsonReader& r, const Json& json, Menus& out) {
        r.OnlyKeys(json, "$",
                   {"introSeconds", "antarcticaTutorialLevel", "greenlandTutorialLevel"}) &&
            r.ReadFloat(json, "$", "introSeconds", out.introSeconds, 0.0f, 600.0f) &&
            r.ReadInt(json, "$", "antarcticaTutorialLevel", out.antarcticaTutorialLevel) &&
            r.ReadInt(json, "$", "greenlandTutorialLevel", out.greenlandTutorialLevel);
      });
}

MenuContent::Links MenuContent::ReadLinks(std::string* error) {
  return ReadFile<Links>("links.json", error, [](JsonReader& r, const Json& json, Links& out) {
    r.OnlyKeys(json, "$", {"about", "teachers", "quizFollowUp"}) &&
        r.ReadString(json, "$", "about", out.about) &&
        r.ReadString(json, "$", "teachers", out.teachers) &&
        r.ReadString(json, "$", "quizFollowUp", out.quizFollowUp);
  });
}

MenuContent::Map MenuContent::ReadMap(std::string* error) {
  return ReadFile<Map>("map.json", error, [](JsonReader& r, const Json& json, Map& out) {
    if (!r.OnlyKeys(json, "$", {"shops", "buttons"})) return;
    // The shops may be left out, but a broken entry ends the read before the buttons, so the map
    // then has none.
    if (const Json* shops = JsonReader::Find(json, "shops")) {
      if (!r.RequireObject(*shops, "$.shops") ||
          !r.OnlyKeys(*shops, "$.shops", {"antarctica", "greenland"}) ||
          !r.ReadString(*shops, "$.shops", "antarctica", out.antarcticShopScene) ||
          !r.ReadString(*shops, "$.shops", "greenland", out.greenlandShopScene))
        return;
    }
    const Json* buttons = r.FindArray(json, "$", "buttons");
    if (!buttons) return;
    for (std::size_t i = 0; i < buttons->size(); ++i) {
      Place place;
      // Entries before a broken one are kept: with a problem in the third, the first two stay and
      // the fourth is not reached.
      if (!ReadPlace(r, (*buttons)[i], JsonReader::Element("$.buttons", i), place)) return;
      out.buttons.push_back(place);
    }
  });
}

}  // namespace glacium
