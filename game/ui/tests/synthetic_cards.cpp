#include "game/ui/tests/synthetic_cards.h"

#include <QImage>

#include "game/ui/core/card_pictures.h"
#include "platform/data_path.h"

namespace zarna {
namespace {

void Save(const std::filesystem::path& programFolder, const std::string& name, const QColor& colour,
          int variant) {
    QImage picture(variant == 1 ? QSize(71, 96) : QSize(96, 71), QImage::Format_RGB32);
    picture.fill(colour);
    std::filesystem::path file = ResolvePath(programFolder, name);
    std::filesystem::create_directories(file.parent_path());
    picture.save(QString::fromStdString(file.string()), "BMP");
}

}  // namespace

QColor FaceColour(int slot, int variant) { return QColor(2 * slot, 50 + 50 * variant, 255); }
QColor BackColour(int back, int variant) { return QColor(255, 40 * back, 60 * variant); }

void WriteSyntheticCards(const std::filesystem::path& programFolder) {
    for (int variant = 1; variant <= kVariantCount; ++variant) {
        for (int slot = 0; slot < kFaceSlotCount; ++slot)
            Save(programFolder, CardFaceFile(FaceOfSlot(slot), variant), FaceColour(slot, variant), variant);
        for (int back = 1; back <= kBackCount; ++back)
            Save(programFolder, CardBackFile(back, variant), BackColour(back, variant), variant);
    }
}

}  // namespace zarna
