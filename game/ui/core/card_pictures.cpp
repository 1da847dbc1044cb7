#include "game/ui/core/card_pictures.h"

namespace zarna {

std::optional<int> FaceSlot(int faceSet, int rankNumber, int pictureSuit) {
    if (faceSet < 1 || faceSet > kFaceSetCount || rankNumber < 2 || rankNumber > 14 || pictureSuit < 1 ||
        pictureSuit > 4)
        return std::nullopt;
    if (faceSet > 1 && rankNumber >= 11 && rankNumber <= 13)
        return 52 + (faceSet - 2) * 12 + (pictureSuit - 1) * 3 + rankNumber - 11;
    return (pictureSuit - 1) * 13 + rankNumber - 2;
}

FacePicture FaceOfSlot(int slot) {
    if (slot < 52) return {1, slot / 13 + 1, slot % 13 + 2};
    const int court = slot - 52;
    return {court / 12 + 2, court % 12 / 3 + 1, court % 3 + 11};
}

std::string CardFaceFile(const FacePicture& face, int variant) {
    return "DANE\\KARTY\\" + std::to_string(face.Set) + std::to_string(face.Suit) +
           std::to_string(face.Rank) + std::to_string(variant) + ".bmp";
}

std::string CardBackFile(int number, int variant) {
    return "DANE\\KARTY\\revers" + std::to_string(number) + std::to_string(variant) + ".bmp";
}

}  // namespace zarna
