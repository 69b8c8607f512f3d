/*
 * Checks that a Ref reads as none once its object is deleted, and that empty refs compare equal.
 */
#include "engine/core/Object.h"

#include <gtest/gtest.h>

namespace {

struct Thing : engine::Object {};

TEST(Ref, ReadsAsNoneAfterItsObjectIsDeletedEvenWhenTheSlotIsReused) {
    auto* first = new Thing;
    engine::Ref<Thing> ref(first);
    EXPECT_EQ(ref.Get(), first);
    delete first;
    EXPECT_FALSE(ref);
    auto* second = new Thing;  // likely reuses the freed slot
    // At a reused address the pointer alone would match again, so the ref must tell the two
    // objects apart.
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    engine::Ref<Thing> other(second);
    EXPECT_TRUE(other);
    delete second;
}

TEST(Ref, NoneRefsCompareEqual) {
    engine::Ref<Thing> a, b(nullptr);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == nullptr);
}

}  // namespace
