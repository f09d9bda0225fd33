/*
 * Drives the shop's entries as a player would and checks what each click leaves behind. Open
 * stores the points, builds the shop, its entries and the controller, and runs a frame in which
 * the entries are filled. Tests then click entries and compare captions, points, sound clips, skin
 * names and the settings on disk. Purchases, selections and languages that the entries should show
 * from the start must be set before Open.
 */
#include "shop/gui_shop_item.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "shop/gui_shop.h"
#include "tests/locale/scratch_locale.h"
#include "tests/shop/shop_fixture.h"

namespace glacium::testing {
namespace {

using CaptionList = std::vector<std::string>;

/// A shop of three items (free, 40, 80) with its entries, filled as the shop scene starts.
class ShopEntriesTest : public ShopTest {
 protected:
  // Points are stored before anything is built, because the controller shows them when it starts.
  // The controller gets its shop kind and label between BeginBuild and EndBuild, so both are in
  // place before it wakes. MakeEntries numbers the entries 0 to 2, which matches the three default
  // items.
  void Open(bool isSeal, int points,
            std::vector<ShopItem> items = Items({{0, 0}, {1, 40}, {2, 80}})) {
    PrefsManager::SetPoints(points);
    shop = MakeShop(isSeal, std::move(items));
    entries = MakeEntries(isSeal, 3);
    Scene().BeginBuild();
    controller = Scene().CreateGameObject("GuiShop")->AddComponent<GuiShop>();
    controller->isSealShop = isSeal;
    controller->pointsText = Label("Points");
    Scene().EndBuild();
    engine.RunFrame(0.02);  // the controller starts
  }

  // These stay null or empty until Open fills them. They point at components that live in the
  // scene, so the fixture does not delete them.
  ShopManager* shop = nullptr;
  GuiShop* controller = nullptr;
  std::vector<GUIShopItem*> entries;
};

// Item 2 is stored as bought and selected, so item 0 offers Select: being free, it counts as owned
// without a stored purchase. Item 1 is neither and offers Buy.
TEST_F(ShopEntriesTest, StartingTheShopFillsTheEntriesFromStorage) {
  PrefsManager::SetPenguinPurchased(2, true);
  PrefsManager::SetCurrentlySelectedPenguin(2);
  Open(false, 15);
  EXPECT_EQ(Captions(entries), (CaptionList{"Select", "Buy", "Selected"}));
  EXPECT_EQ(entries[1]->Id(), 1);
  EXPECT_EQ(entries[1]->nameText->text(), "Skin 1");
  EXPECT_EQ(entries[1]->descriptionText->text(), "About skin 1");
  EXPECT_EQ(entries[1]->cost->text(), "40");
  EXPECT_EQ(controller->pointsText->text(), "15");
  EXPECT_FALSE(manager->isOnGreenlandSystem);
}

// Items hold text keys: an entry shows their words in the current language, English where it
// has none.
TEST_F(ShopEntriesTest, AnEntryShowsItsItemsTextsInTheCurrentLanguage) {
  // The French text leaves out the description, so entry 1 covers both a translated text and the
  // fallback to English.
  ScratchLocale texts(
      {{"en", R"({"items":{"seal":{"1":{"name":"Spotted Seal","description":"Dark spots."}}}})"},
       {"fr", R"({"items":{"seal":{"1":{"name":"Phoque tachet\u00e9"}}}})"}});
  ASSERT_TRUE(Locale::Use("fr"));
  std::vector<ShopItem> items = Items({{0, 0}, {1, 40}, {2, 80}});
  items[1].name = "items.seal.1.name";
  items[1].description = "items.seal.1.description";
  Open(true, 0, std::move(items));
  EXPECT_EQ(entries[1]->nameText->text(), "Phoque tachet\u00e9");
  EXPECT_EQ(entries[1]->descriptionText->text(), "Dark spots.");
  EXPECT_EQ(entries[0]->nameText->text(), "Skin 0") << "words that are no key show as they are";
}

TEST_F(ShopEntriesTest, TheSealShopPointsTheMapAtGreenland) {
  Open(true, 0);
  EXPECT_TRUE(manager->isOnGreenlandSystem);
  EXPECT_EQ(Captions(entries), (CaptionList{"Selected", "Buy", "Buy"}));
}

// Item 1 costs 40 of the 50 points, which leaves the 10 checked below.
TEST_F(ShopEntriesTest, BuyingSelectsTheItemAndFreesTheOldSelection) {
  for (bool isSeal : {false, true}) {
    SCOPED_TRACE(isSeal ? "seal shop" : "penguin shop");
    // The second round needs a first start too: without resetting the flags, skin names and
    // settings, the penguin round's state would carry over into the seal shop.
    ResetRun();
    PrefsManager::Store().DeleteAll();
    Open(isSeal, 50);
    entries[1]->OnClick();

    EXPECT_EQ(Captions(entries), (CaptionList{"Select", "Selected", "Buy"}));
    EXPECT_EQ(controller->pointsText->text(), "10");
    EXPECT_EQ(ClipOf(*entries[1]), positive);
    const std::string& skin =
        isSeal ? PenguinManager::greenlandPenguinAltResource : PenguinManager::penguinResource;
    EXPECT_EQ(skin, isSeal ? "seal1" : "penguin1");
    // The choice is on disk at once, so closing the game now keeps it.
    EXPECT_EQ(Saved().GetInt(isSeal ? "currentSeal" : "currentPenguin"), 1);
  }
}

// The first click spends 40 of 50 points on item 1. Going back to item 0 leaves the 10 as they are
// and restores its skin name.
TEST_F(ShopEntriesTest, AnOwnedItemIsSelectedWithoutPaying) {
  Open(false, 50);
  entries[1]->OnClick();
  entries[0]->OnClick();
  EXPECT_EQ(Captions(entries), (CaptionList{"Selected", "Select", "Buy"}));
  EXPECT_EQ(PrefsManager::Points(), 10);
  EXPECT_EQ(PenguinManager::penguinResource, "penguin0");
}

// 79 is one point short of item 2's price of 80, so this checks the limit itself.
TEST_F(ShopEntriesTest, TooFewPointsKeepBuyAndGiveTheRefusal) {
  Open(false, 79);
  entries[2]->OnClick();
  EXPECT_EQ(Captions(entries), (CaptionList{"Selected", "Buy", "Buy"}));
  EXPECT_EQ(ClipOf(*entries[2]), negative);
  // Read through a new store from the file, so this shows the points on disk and not just those in
  // memory.
  EXPECT_EQ(Saved().GetInt("Points"), 79);
  EXPECT_FALSE(PrefsManager::IsPenguinPurchased(2));
  EXPECT_EQ(PenguinManager::penguinResource, "penguin0");
}

TEST_F(ShopEntriesTest, ARefusedPurchaseSaysSoUntilTheNextClickAndSelectedLooksApart) {
  Open(false, 79);
  for (GUIShopItem* entry : entries) {
    // The fixture's entries have no button or refusal note, so both are added here. The selection
    // is then set again now that there is a button to colour.
    entry->button = entry->gameObject().AddComponent<engine::Button>();
    entry->refusalNote = Scene().CreateGameObject("Refusal");
    entry->refusalNote->SetActive(false);
    entry->SetIsSelected(entry == entries[0]);
  }
  entries[2]->OnClick();
  EXPECT_TRUE(entries[2]->refusalNote->activeSelf());
  EXPECT_FALSE(entries[1]->refusalNote->activeSelf());
  entries[1]->OnClick();  // 40 of the 79 points: bought
  EXPECT_FALSE(entries[1]->refusalNote->activeSelf());
  EXPECT_EQ(entries[1]->button->color(), GUIShopItem::SELECTED_COLOUR);
  // Entry 0 is owned and offers Select, yet has the same colour as Buy: the colour sets only the
  // selected entry apart.
  EXPECT_EQ(entries[0]->button->color(), GUIShopItem::BUY_COLOUR);
  entries[2]->OnClick();
  EXPECT_TRUE(entries[2]->refusalNote->activeSelf()) << "39 points left, still too few";
}

TEST_F(ShopEntriesTest, ClickingTheSelectedEntryChangesNothing) {
  Open(false, 50);
  // Kept from before the click, so the check below shows that neither the purchase nor the refusal
  // sound was put in.
  auto clip = ClipOf(*entries[0]);
  entries[0]->OnClick();
  EXPECT_TRUE(Has(lines, "Already Selected"));
  EXPECT_EQ(Captions(entries), (CaptionList{"Selected", "Buy", "Buy"}));
  EXPECT_EQ(ClipOf(*entries[0]), clip);
  EXPECT_EQ(PrefsManager::Points(), 50);
}

// A click acts according to the button's caption, so a caption it does not know logs an error and
// leaves points and caption alone.
TEST_F(ShopEntriesTest, AnUnknownCaptionIsAnError) {
  Open(false, 50);
  entries[1]->buttonText->SetText("Sold out");
  entries[1]->OnClick();
  EXPECT_TRUE(Has(errors, "Button Case Not Found"));
  EXPECT_EQ(PrefsManager::Points(), 50);
  EXPECT_EQ(entries[1]->Caption(), "Sold out");
}

// Uses a single entry without Open, so its state comes only from these calls. Deselecting gives
// Select only once the item is owned; before that the entry falls back to Buy.
TEST_F(ShopEntriesTest, ANotSelectedEntryThatIsNotOwnedStaysOnBuy) {
  GUIShopItem* entry = MakeEntry(false, 0);
  entry->SetIsSelected(false);
  EXPECT_EQ(entry->Caption(), "Buy");
  entry->SetIsPurchased(true);
  entry->SetIsSelected(false);
  EXPECT_EQ(entry->Caption(), "Select");
  entry->SetIsSelected(true);
  EXPECT_EQ(entry->Caption(), "Selected");
}

TEST_F(ShopEntriesTest, BackOpensTheMap) {
  // A small scene under the same name takes the map's place. It has to be registered before the
  // click that asks for it.
  engine.RegisterScene("Map", [](engine::Scene& scene) { scene.CreateGameObject("Map marker"); });
  Open(false, 0);
  controller->OnClickBack();
  // The check waits a frame, so the scene may change after the click and not only during it.
  engine.RunFrame(0.02);
  EXPECT_EQ(Scene().name(), "Map");
}

}  // namespace
}  // namespace glacium::testing
