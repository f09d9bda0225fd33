/*
 * Checks how shop files are read, from small texts written to a temporary folder and from the
 * game's own content. A well-formed text must give both shops with their items in file order.
 * Damaged copies of that text must give no content and a one-line error naming the file and the
 * field. The authored file must read without error, and the art and sounds it names must exist.
 */
#include "shop/shop_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/asset_folder.h"

namespace glacium {
namespace {

// One file per test: ctest runs the tests of this file side by side.
std::string Write(const std::string& text) {
  // The running test's name makes the file name unique among these tests. Later calls within one
  // test overwrite the same file.
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) / ("shop-" + test + ".json");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // anyone reads the file.
  std::ofstream(file) << text;
  return file.string();
}

// The damage cases search this text for exact pieces, so a change in wording or spacing here has
// to be made there too. It also shows what is allowed: ids may skip numbers, as 0 and 3 do, and a
// description may be empty.
const char* GOOD = R"({"positiveSound": "audio/buy.wav", "negativeSound": "audio/refuse.wav",
  "penguinShop": [{"id": 0, "cost": 0, "name": "Classic", "description": "", "art": "a.svg"},
                  {"id": 3, "cost": 40, "name": "Scarf", "description": "Warm", "art": "b.svg"}],
  "sealShop": [{"id": 0, "cost": 0, "name": "Grey", "description": "Grey", "art": "c.svg"}]})";

TEST(ShopFileTest, ReadsBothShopsInOrder) {
  ShopFile::Result read = ShopFile::Read(Write(GOOD));
  ASSERT_TRUE(read.content) << read.error;
  ASSERT_EQ(read.content->penguinShop.size(), 2u);
  EXPECT_EQ(read.content->penguinShop[1].id, 3);
  EXPECT_EQ(read.content->penguinShop[1].cost, 40);
  EXPECT_EQ(read.content->penguinShop[1].name, "Scarf");
  EXPECT_EQ(read.content->penguinShop[1].art, "b.svg");
  EXPECT_EQ(read.content->sealShop.size(), 1u);
  EXPECT_EQ(read.content->negativeSound, "audio/refuse.wav");
}

TEST(ShopFileTest, AProblemIsOneLineNamingTheFileAndTheField) {
  // The first match of from is replaced by to, and field is text the error must contain. Hence the
  // long piece for the Grey seal: "id": 0 alone would match the first penguin item instead.
  struct Case {
    std::string from, to, field;
  } cases[] = {
      {R"("negativeSound": "audio/refuse.wav",)", "", "$.negativeSound: missing"},
      {R"("id": 3, "cost": 40)", R"("id": 3, "cost": -1)", "$.penguinShop[1].cost"},
      {R"("id": 3)", R"("id": 0)", "$.penguinShop[1].id: id 0 is used by an earlier item"},
      {R"("id": 0, "cost": 0, "name": "Grey")", R"("id": 1, "cost": 0, "name": "Grey")",
       "$.sealShop[0].id: the first item must have id 0"},
      {R"("name": "Scarf", )", "", "$.penguinShop[1].name: missing"},
      {R"("art": "c.svg")", R"("art": "")", "$.sealShop[0].art: must not be empty"},
      {R"([{"id": 0, "cost": 0, "name": "Grey", "description": "Grey", "art": "c.svg"}])", "[]",
       "$.sealShop: a shop needs at least one item"},
      {R"("cost": 40)", R"("cost": "forty")", "$.penguinShop[1].cost"},
      {R"("cost": 40)", R"("cots": 40)",
       R"($.penguinShop[1].cots: unknown key "cots" (did you mean "cost"?))"},
      {R"("sealShop")", R"("sealshop")",
       R"($.sealshop: unknown key "sealshop" (did you mean "sealShop"?))"},
      {R"("cost": 40)", R"("cost": null)", "$.penguinShop[1].cost: missing"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh copy, so every text has only its own damage.
    std::string text = GOOD;
    std::size_t at = text.find(c.from);
    // Fails the case if its piece is no longer in the good text, so an undamaged file is never
    // tested by mistake.
    ASSERT_NE(at, std::string::npos) << c.from;
    std::string path = Write(text.replace(at, c.from.size(), c.to));
    ShopFile::Result read = ShopFile::Read(path);
    EXPECT_FALSE(read.content) << c.field;
    EXPECT_NE(read.error.find(path), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(c.field), std::string::npos) << read.error;
    EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
  }
}

TEST(ShopFileTest, TheAuthoredShopsReadAndTheirArtExists) {
  ShopFile::Result read = ShopFile::Read(std::string(GLACIUM_SOURCE_DIR) + "/content/shop.json");
  ASSERT_TRUE(read.content) << read.error;
  EXPECT_FALSE(read.content->penguinShop.empty());
  EXPECT_FALSE(read.content->sealShop.empty());
  // Each path is resolved through the asset folder, so a misspelt art name in either shop fails
  // here with that name.
  for (const auto* shop : {&read.content->penguinShop, &read.content->sealShop})
    for (const ShopFile::Item& item : *shop)
      EXPECT_TRUE(std::filesystem::exists(engine::AssetFolder::Path(item.art))) << item.art;
  for (const std::string& sound : {read.content->positiveSound, read.content->negativeSound})
    EXPECT_TRUE(std::filesystem::exists(engine::AssetFolder::Path(sound))) << sound;
}

}  // namespace
}  // namespace glacium
