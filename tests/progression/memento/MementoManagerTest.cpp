/*
 * Checks the picture pieces each pet collects. Unlocking writes one store key per pet and piece,
 * and the count and the finished state have to agree with what was unlocked. The template lookup
 * keeps a single template, which a request for another pet replaces.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "progression/memento/MementoManager.h"
#include "support/Harness.h"

namespace {

TEST(MementoManagerTest, APictureIsFinishedOnlyWithEveryOneOfItsPieces) {
    test::Harness h;
    for (int piece : {0, 3, 14}) MementoManager::UnlockMemento(7, piece);
    EXPECT_EQ(MementoManager::GetUnlockedMementoCount(7), 3);
    EXPECT_EQ(MementoManager::GetUnlockedMementoCount(8), 0) << "every pet has a picture of its own";
    EXPECT_EQ(h.store().GetInt("Cat_7Mementos_14"), 1);
    // Unlocks pieces 0 to 13, one short of the full 15, so the picture must stay unfinished until
    // piece 14 follows.
    for (int piece = 0; piece < MementoManager::MementoLimit - 1; ++piece) MementoManager::UnlockMemento(8, piece);
    EXPECT_FALSE(MementoManager::IsMementoFinished(8));
    MementoManager::UnlockMemento(8, 14);
    EXPECT_TRUE(MementoManager::IsMementoFinished(8));
}

TEST(MementoManagerTest, APieceOutsideThePictureIsRefused) {
    test::Harness h;
    // The nearest values on either side of the valid range 0 to 14; neither may leave a key in the
    // store.
    for (int piece : {-1, MementoManager::MementoLimit}) {
        MementoManager::UnlockMemento(2, piece);
        EXPECT_FALSE(h.store().HasKey("Cat_2Mementos_" + std::to_string(piece))) << piece;
    }
    EXPECT_TRUE(h.log().ContainsPart("a memento has no piece 15"));
}

TEST(MementoManagerTest, AnotherPetsPictureReplacesTheOneKeptAndTheSamePetLoadsItOnce) {
    test::Harness h;
    const auto seven = MementoManager::GetMementoTemplate(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(MementoManager::GetMementoTemplate(7), seven);
    const auto twelve = MementoManager::GetMementoTemplate(12);
    ASSERT_NE(twelve, nullptr);
    EXPECT_NE(twelve, seven);
    MementoManager::ClearMementoTemplate();
    EXPECT_EQ(MementoManager::GetMementoTemplate(99), nullptr) << "a pet without a picture shows none";
}

}  // namespace
