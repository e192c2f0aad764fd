/*
 * Checks the table from GraphicOperations(): six operations, three steps in the first, the default
 * operation's caption, and which operations enable the picture and contrast controls.
 */
#include "graphics/model/graphic_operations.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphicOperations, StepsAndEnabledControls) {
    const auto ops = fp::gfx::GraphicOperations();
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[0].steps.size(), 3u);
    EXPECT_STREQ(ops[fp::gfx::kDefaultGraphicOperation].caption,
                 "Usunięcie i programowanie grafiki");
    EXPECT_TRUE(ops[2].usesPicture);
    EXPECT_FALSE(ops[3].usesPicture);
    EXPECT_TRUE(ops[3].usesContrast);
    EXPECT_FALSE(ops[4].usesContrast);
}

}  // namespace
