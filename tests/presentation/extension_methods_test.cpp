/*
 * Checks rounding up to an int: whole values stay, 0.001 gives 1, and -2.5 gives -2 because up
 * means towards positive infinity.
 */
#include "presentation/extension_methods.h"

#include <gtest/gtest.h>

namespace glacium {
namespace {

TEST(ExtensionMethodsTest, RoundUpToIntGivesTheSmallestIntegerNotBelow) {
  const struct {
    float value;
    int expected;
  } cases[] = {{2.0f, 2}, {2.1f, 3}, {-2.5f, -2}, {0.0f, 0}, {-3.0f, -3}, {0.001f, 1}, {2.2f, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(ExtensionMethods::RoundUpToInt(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace glacium
