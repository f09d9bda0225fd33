/*
 * Checks how templates and curves are stored under a key and found again. For both, the first
 * entry under a key stays unless the caller asks to replace it. Templates are shared by every
 * GlaciumResources object and outlive them, while curves stay with the object that took them.
 */
#include "play/glacium_resources.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"

namespace glacium {
namespace {

// The library is shared by the whole test run, so each test uses keys of its own.
engine::Template Named(const std::string& name) {
  // The builder does nothing, since these tests only read the name back.
  return engine::Template(name, [](engine::GameObject&) {});
}

TEST(GlaciumResourcesTest, ASecondRegistrationKeepsTheFirstUnlessReplacing) {
  GlaciumResources resources;
  resources.AddTemplateToLibrary(Named("sea fish"), "fish.keep", false);
  resources.AddTemplateToLibrary(Named("other fish"), "fish.keep", false);
  engine::Template found;
  ASSERT_TRUE(resources.TryGetTemplate("fish.keep", found));
  EXPECT_EQ(found.name(), "sea fish");

  resources.AddTemplateToLibrary(Named("other fish"), "fish.keep", true);
  ASSERT_TRUE(resources.TryGetTemplate("fish.keep", found));
  EXPECT_EQ(found.name(), "other fish");
}

TEST(GlaciumResourcesTest, AMissingKeyGivesFalseAndNoTemplate) {
  GlaciumResources resources;
  engine::Template found;
  EXPECT_FALSE(resources.TryGetTemplate("never registered", found));
  EXPECT_FALSE(found.valid());
}

TEST(GlaciumResourcesTest, TemplatesOutliveTheObjectThatRegisteredThem) {
  {
    GlaciumResources first;
    first.AddTemplateToLibrary(Named("coin"), "collectable.shared", false);
  }
  // The first object is gone by now, so the coin can only come from the shared library.
  GlaciumResources second;
  engine::Template found;
  ASSERT_TRUE(second.TryGetTemplate("collectable.shared", found));
  EXPECT_EQ(found.name(), "coin");
}

TEST(GlaciumResourcesTest, CurvesBelongToTheirObject) {
  GlaciumResources owner;
  owner.AddCurveToLibrary(engine::Curve({{0, 1}}), "test", false);
  owner.AddCurveToLibrary(engine::Curve({{0, 2}}), "test", false);
  engine::Curve found;
  ASSERT_TRUE(owner.TryGetAnimationCurve("test", found));
  // Both curves have one key at time 0, with value 1 or 2, so reading 1 proves that the second did
  // not replace the first.
  EXPECT_EQ(found.Evaluate(0), 1.0f);

  GlaciumResources other;
  EXPECT_FALSE(other.TryGetAnimationCurve("test", found));
}

}  // namespace
}  // namespace glacium
