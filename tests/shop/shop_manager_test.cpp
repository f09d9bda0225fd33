/*
 * Checks buying and selecting skins in the penguin and seal shops, which work through static
 * state: PrefsManager holds points, ownership and selection, and PenguinManager holds the chosen
 * skin names. MakeShop takes true for the seal shop and false for the penguin one, and Items takes
 * pairs of item id and price. A stored selection has to be set before MakeShop, because the skin
 * name is chosen while the shop is made.
 */
#include "shop/shop_manager.h"

#include <gtest/gtest.h>

#include "play/glacium_resources.h"
#include "tests/shop/shop_fixture.h"

namespace glacium::testing {
namespace {

TEST_F(ShopTest, FirstRunOwnsAndSelectsTheFirstItemOfEachShop) {
  MakeShop(false, Items({{0, 0}, {1, 40}}));
  MakeShop(true, Items({{0, 0}, {1, 50}}));

  EXPECT_EQ(PenguinManager::penguinResource, "penguin0");
  EXPECT_EQ(PenguinManager::greenlandPenguinAltResource, "seal0");
  EXPECT_TRUE(Has(lines, "Hero Resource => Seal: seal0. Penguin: penguin0"));
  EXPECT_EQ(PrefsManager::CurrentlySelectedPenguin(), 0);
  EXPECT_EQ(PrefsManager::CurrentlySelectedSeal(), 0);
  engine::SettingsStore saved = Saved();
  EXPECT_EQ(saved.GetInt("Penguin0"), 1);
  EXPECT_EQ(saved.GetInt("Seal0"), 1);
  EXPECT_FALSE(PrefsManager::IsPenguinPurchased(1));
  EXPECT_FALSE(PrefsManager::IsSealPurchased(1));
}

TEST_F(ShopTest, TheSkinNameComesFromTheStoredSelectionOncePerRun) {
  PrefsManager::SetCurrentlySelectedSeal(2);
  MakeShop(true, Items({{0, 0}, {2, 50}}));
  EXPECT_EQ(PenguinManager::greenlandPenguinAltResource, "seal2");
  // Only the seal shop has run: the penguin's name stays empty until its shop is made.
  EXPECT_EQ(PenguinManager::penguinResource, "");

  // The seal name is already set, so storing 0 and making another seal shop leaves seal2 in place.
  PrefsManager::SetCurrentlySelectedSeal(0);
  MakeShop(true, Items({{0, 0}, {2, 50}}));
  EXPECT_EQ(PenguinManager::greenlandPenguinAltResource, "seal2");
}

TEST_F(ShopTest, SkinsAlreadyInTheLibraryAreNotReplaced) {
  GlaciumResources resources;
  resources.AddTemplateToLibrary(engine::Template("earlier", [](engine::GameObject&) {}),
                                 "penguin917", false);
  // Id 917 is taken by the template above and 918 is free, so one shop shows both the skip and the
  // normal registration.
  MakeShop(false, Items({{0, 0}, {917, 10}, {918, 10}}));

  engine::Template found;
  ASSERT_TRUE(resources.TryGetTemplate("penguin917", found));
  EXPECT_EQ(found.name(), "earlier");
  ASSERT_TRUE(resources.TryGetTemplate("penguin918", found));
  EXPECT_EQ(found.name(), "skin 918");
}

TEST_F(ShopTest, APurchaseNeedsThePriceAndLowersThePointTotal) {
  struct Case {
    int points;
    bool bought;
    int pointsAfter;
  } cases[] = {
      {30, true, 0},    // exactly the price
      {29, false, 29},  // one short: nothing changes
      {100, true, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    ResetRun();
    // The wipe has to come before SetPoints, or it would erase the points too. Without it,
    // Penguin4 bought in the 30-point case would still be stored when the 29-point case expects 0.
    PrefsManager::Store().DeleteAll();
    PrefsManager::SetPoints(c.points);
    ShopManager* shop = MakeShop(false, Items({{0, 0}, {4, 30}}));
    engine::Text* total = Label("Points");
    shop->SetPointsText(total);

    EXPECT_EQ(shop->Purchase(4), c.bought);
    EXPECT_EQ(Saved().GetInt("Points"), c.pointsAfter);
    EXPECT_EQ(Saved().GetInt("Penguin4"), c.bought ? 1 : 0);
    // Neither SetPointsText nor a refused purchase writes the label, so its text is still empty
    // then.
    EXPECT_EQ(total->text(), c.bought ? std::to_string(c.pointsAfter) : "");
  }
}

TEST_F(ShopTest, TheSealShopStoresItsPurchasesUnderItsOwnKeys) {
  PrefsManager::SetPoints(60);
  ShopManager* shop = MakeShop(true, Items({{0, 0}, {1, 50}}));
  EXPECT_TRUE(shop->Purchase(1));
  EXPECT_TRUE(PrefsManager::IsSealPurchased(1));
  EXPECT_FALSE(PrefsManager::IsPenguinPurchased(1));
  // Both shops spend from one point total: 60 - 50 leaves 10.
  EXPECT_EQ(PrefsManager::Points(), 10);
}

TEST_F(ShopTest, BuyingAnItemTheShopDoesNotHaveIsRefused) {
  PrefsManager::SetPoints(100);
  ShopManager* shop = MakeShop(false, Items({{0, 0}}));
  // Points are plentiful, so the refusal comes from the unknown id 7, and it is reported as an
  // error.
  EXPECT_FALSE(shop->Purchase(7));
  EXPECT_EQ(PrefsManager::Points(), 100);
  EXPECT_FALSE(PrefsManager::IsPenguinPurchased(7));
  EXPECT_FALSE(errors.empty());
}

TEST_F(ShopTest, AnEntryOutsideTheItemsIsLoggedAndNotRegistered) {
  ShopManager* shop = MakeShop(false, Items({{0, 0}, {1, 10}}));
  // Two items give valid positions 0 and 1, so 2 is the first past the end and -1 the first below.
  for (int listOrder : {2, -1}) {
    MakeEntry(false, listOrder);
    EXPECT_TRUE(Has(lines, "Gui Shop Item with 'list order: " + std::to_string(listOrder) +
                               "' is out of range. Check to see if its in ShopManager "
                               "'shopItems'."));
  }
  EXPECT_EQ(shop->GuiShopItemAt(0), nullptr);
  EXPECT_EQ(shop->GuiShopItemAt(1), nullptr);
}

TEST_F(ShopTest, TheLatestShopOfAKindIsTheOneTheGameManagerHolds) {
  ShopManager* first = MakeShop(false, Items({{0, 0}}));
  ShopManager* seal = MakeShop(true, Items({{0, 0}}));
  EXPECT_EQ(manager->PenguinShopManager(), first);
  EXPECT_EQ(manager->SealShopManager(), seal);
  ShopManager* second = MakeShop(false, Items({{0, 0}}));
  EXPECT_EQ(manager->PenguinShopManager(), second);
}

}  // namespace
}  // namespace glacium::testing
