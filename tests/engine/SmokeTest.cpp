/*
 * Checks that a world finds a created object by name.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(World, CreatesObjects) {
    eng::World w;
    auto* o = w.createObject("A");
    EXPECT_EQ(w.find("A"), o);
}
