#include "game/ui/core/card_pictures.h"

#include <gtest/gtest.h>

namespace zarna {
namespace {

TEST(CardPictures, EachCardHasItsSlot) {
    struct Case {
        const char* what;
        int faceSet, rank, suit;
        std::optional<int> slot;
    };
    const Case cases[] = {
        {"queen of spades of face set 3", 3, 12, 1, 65},
        {"ten of spades of face set 3 comes from set 1", 3, 10, 1, 8},
        {"ten of spades of face set 1", 1, 10, 1, 8},
        {"ace of spades of face set 4 comes from set 1", 4, 14, 1, 12},
        {"two of clubs", 1, 2, 4, 39},
        {"king of clubs of face set 4, the last slot", 4, 13, 4, kFaceSlotCount - 1},
        {"jack of hearts of face set 2", 2, 11, 2, 55},
        {"face set 5 does not exist", 5, 12, 1, std::nullopt},
        {"rank 15 does not exist", 1, 15, 1, std::nullopt},
        {"suit 0 does not exist", 1, 5, 0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FaceSlot(c.faceSet, c.rank, c.suit), c.slot) << c.what;
}

TEST(CardPictures, EverySlotNamesTheFileOfItsCard) {
    for (int slot = 0; slot < kFaceSlotCount; ++slot) {
        const FacePicture face = FaceOfSlot(slot);
        EXPECT_EQ(FaceSlot(face.Set, face.Rank, face.Suit), slot);
    }
    EXPECT_EQ(CardFaceFile(FaceOfSlot(*FaceSlot(1, 13, 2)), 1), "DANE\\KARTY\\12131.bmp");
    EXPECT_EQ(CardFaceFile(FaceOfSlot(65), 3), "DANE\\KARTY\\31123.bmp");
    EXPECT_EQ(CardBackFile(1, 1), "DANE\\KARTY\\revers11.bmp");
    EXPECT_EQ(CardBackFile(4, 2), "DANE\\KARTY\\revers42.bmp");
    EXPECT_EQ(PictureSuit(3), 1);  // spades
    EXPECT_EQ(PictureSuit(0), 4);  // clubs
}

}  // namespace
}  // namespace zarna
