/*
 * Checks that a runtime error keeps both its number and text.
 */
#include <gtest/gtest.h>
#include "platform/errors.h"
TEST(Errors, CarryNumberAndText) {
    vb::RuntimeError e(53, "Data\\ok.bmp");
    EXPECT_EQ(e.number(), 53);
    EXPECT_TRUE(e.text().contains("ok.bmp"));
}
