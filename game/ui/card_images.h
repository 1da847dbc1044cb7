// The card faces and backs of the three picture variants, loaded once from "DANE\KARTY" and found by
// the card they show. A picture that is missing or cannot be read stays empty and is drawn as a
// placeholder.
#pragma once

#include <QImage>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "game/ui/core/card_pictures.h"
#include "game/ui/core/table_geometry.h"

namespace zarna {

class CardImages {
  public:
    // Loads every face and back below the program folder; returns the names of the pictures that are
    // missing or cannot be read, as the program names them.
    std::vector<std::string> LoadCardImages(const std::filesystem::path& exeFolder);

    // The face of a card in a face set (rank number 2..14, picture suit 1 spades .. 4 clubs); null when
    // that picture is not there. Variant 1 is upright, 2 the left side, any other value the right side.
    const QImage* CardImage(int variant, int faceSet, int rankNumber, int pictureSuit) const;
    const QImage* CardBack(int variant, int backSet) const;

    // The size of the upright pictures, which sets the table's geometry; the classic 71 x 96 when none
    // was loaded.
    CardSize UprightSize() const { return upright_; }

  private:
    static int VariantIndex(int variant) { return variant == 1 ? 0 : variant == 2 ? 1 : 2; }

    std::array<std::array<QImage, kFaceSlotCount>, kVariantCount> faces_;
    std::array<std::array<QImage, kBackCount>, kVariantCount> backs_;
    CardSize upright_;
};

// The picture of a card in a rectangle of the table: stretched smoothly, or, when it is missing, a
// plain pale card with a red cross that cannot be taken for any card.
void DrawCardPicture(QPainter& painter, const QRect& rect, const QImage* picture);

}  // namespace zarna
