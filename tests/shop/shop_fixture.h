#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "creatures/penguin_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/store/settings_store.h"
#include "engine/ui/text.h"
#include "play/game_manager.h"
#include "progress/prefs_manager.h"
#include "shop/gui_shop_item.h"
#include "shop/shop_manager.h"

namespace glacium::testing {

/// A fresh run of the program as far as the shop can tell: empty settings, both first-time
/// flags set, no skin names, a game manager, and the log lines kept.
class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::path(::testing::TempDir()) /
             ("shop-" + std::string(info->name()) + "-" + std::to_string(::getpid()) + "-" +
              std::to_string(std::rand()));
    std::filesystem::create_directories(folder);
    PrefsManager::Open(SettingsFile());
    ResetRun();
    engine::Log::SetQuiet(true);
    engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
      (level == engine::Log::Level::ERROR ? errors : lines).push_back(line);
    });
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(engine::AudioDevice::Open());
    positive = engine::AudioClip::Load("audio/buy.wav");
    negative = engine::AudioClip::Load("audio/refuse.wav");
    manager = Scene().CreateGameObject("GameManager")->AddComponent<GameManager>();
  }
  void TearDown() override {
    // These live for the whole process: leave them as a fresh process has them.
    ResetRun();
    positive.reset();
    negative.reset();
    engine::AudioDevice::Close();
    engine::Log::SetListener({});
    engine::Log::SetQuiet(false);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  static void ResetRun() {
    ShopManager::isFirstTimePenguinInit = true;
    ShopManager::isFirstTimeSealInit = true;
    PenguinManager::penguinResource.clear();
    PenguinManager::greenlandPenguinAltResource.clear();
  }

  static engine::Scene& Scene() { return engine::SceneManager::GetActiveScene(); }
  std::filesystem::path SettingsFile() const { return folder / "settings.json"; }
  /// The settings as they are on disk, not as the running store holds them.
  engine::SettingsStore Saved() const { return engine::SettingsStore(SettingsFile()); }

  /// Items with the given ids and prices; each skin template is named "skin <id>".
  static std::vector<ShopItem> Items(const std::vector<std::pair<int, int>>& idsAndCosts) {
    std::vector<ShopItem> items;
    for (auto [id, cost] : idsAndCosts) {
      ShopItem item;
      item.id = id;
      item.cost = cost;
      item.skinTemplate =
          engine::Template("skin " + std::to_string(id), [](engine::GameObject&) {});
      item.name = "Skin " + std::to_string(id);
      item.description = "About skin " + std::to_string(id);
      items.push_back(std::move(item));
    }
    return items;
  }

  /// A shop wired before it wakes, as a scene builds it.
  ShopManager* MakeShop(bool isSealShop, std::vector<ShopItem> items) {
    Scene().BeginBuild();
    auto* shop = Scene().CreateGameObject("Shop")->AddComponent<ShopManager>();
    shop->isSealShop = isSealShop;
    shop->shopItems = std::move(items);
    shop->positiveSound = positive;
    shop->negativeSound = negative;
    Scene().EndBuild();
    return shop;
  }

  engine::Text* Label(const std::string& name) {
    return Scene().CreateGameObject(name)->AddComponent<engine::Text>();
  }

  /// An entry with all its labels and a sound source, wired before it wakes.
  GUIShopItem* MakeEntry(bool isSeal, int listOrder) {
    Scene().BeginBuild();
    auto* entry = Scene().CreateGameObject("Entry")->AddComponent<GUIShopItem>();
    entry->listOrder = listOrder;
    entry->isGreenlandSeal = isSeal;
    entry->nameText = Label("Name");
    entry->descriptionText = Label("Description");
    entry->buttonText = Label("Caption");
    entry->cost = Label("Cost");
    entry->buyAudioSource = entry->gameObject().AddComponent<engine::AudioSource>();
    Scene().EndBuild();
    return entry;
  }

  std::vector<GUIShopItem*> MakeEntries(bool isSeal, int count) {
    std::vector<GUIShopItem*> entries;
    for (int i = 0; i < count; ++i) entries.push_back(MakeEntry(isSeal, i));
    return entries;
  }

  static std::vector<std::string> Captions(const std::vector<GUIShopItem*>& entries) {
    std::vector<std::string> captions;
    for (const GUIShopItem* entry : entries) captions.push_back(entry->Caption());
    return captions;
  }

  static const std::shared_ptr<engine::AudioClip>& ClipOf(const GUIShopItem& entry) {
    return entry.buyAudioSource->clip();
  }

  static bool Has(const std::vector<std::string>& log, const std::string& line) {
    for (const std::string& l : log)
      if (l == line) return true;
    return false;
  }

  engine::Engine engine;
  GameManager* manager = nullptr;
  std::shared_ptr<engine::AudioClip> positive;
  std::shared_ptr<engine::AudioClip> negative;
  std::filesystem::path folder;
  std::vector<std::string> lines;
  std::vector<std::string> errors;
};

}  // namespace glacium::testing
