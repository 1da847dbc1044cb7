// The names of the card pictures under the program folder and the slot that holds the picture of a
// card: the slot follows from the card itself, never from which files happened to be found.
#pragma once

#include <optional>
#include <string>

namespace zarna {

inline constexpr int kFaceSetCount = 4;
inline constexpr int kBackCount = 4;
inline constexpr int kVariantCount = 3;
// Set 1 holds all 52 cards; sets 2..4 only the jack, queen and king of each suit.
inline constexpr int kFaceSlotCount = 52 + 3 * 12;

// One face picture: set 1..4, picture suit 1 spades .. 4 clubs, rank number 2..14.
struct FacePicture {
    int Set = 1, Suit = 1, Rank = 2;
    bool operator==(const FacePicture&) const = default;
};

// The picture suit of a card suit (0 clubs .. 3 spades) and back.
constexpr int PictureSuit(int cardSuit) { return 4 - cardSuit; }

// The slot of the picture that shows a card in a face set: the face set's own picture for its jacks,
// queens and kings, set 1's for every other card. None for a rank, suit or set out of range.
std::optional<int> FaceSlot(int faceSet, int rankNumber, int pictureSuit);
FacePicture FaceOfSlot(int slot);

// "DANE\KARTY\" + set, suit, rank and the variant digit, "DANE\KARTY\revers" + number and the digit.
std::string CardFaceFile(const FacePicture& face, int variant);
std::string CardBackFile(int number, int variant);

}  // namespace zarna
