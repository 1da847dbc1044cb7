#include "game/ui/card_images.h"

#include <QPainter>

#include "platform/data_path.h"

namespace zarna {
namespace {

// Loads one picture; its name goes to `missing` when it is not there or cannot be read.
QImage LoadPicture(const std::filesystem::path& exeFolder, const std::string& name,
                   std::vector<std::string>& missing) {
    QImage picture;
    if (!picture.load(QString::fromStdString(ResolvePath(exeFolder, name).string()))) {
        missing.push_back(name);
        return QImage();
    }
    return picture;
}

}  // namespace

std::vector<std::string> CardImages::LoadCardImages(const std::filesystem::path& exeFolder) {
    std::vector<std::string> missing;
    for (int variant = 1; variant <= kVariantCount; ++variant) {
        auto& faces = faces_[VariantIndex(variant)];
        for (int slot = 0; slot < kFaceSlotCount; ++slot)
            faces[slot] = LoadPicture(exeFolder, CardFaceFile(FaceOfSlot(slot), variant), missing);
    }
    for (int variant = 1; variant <= kVariantCount; ++variant) {
        auto& backs = backs_[VariantIndex(variant)];
        for (int number = 1; number <= kBackCount; ++number)
            backs[number - 1] = LoadPicture(exeFolder, CardBackFile(number, variant), missing);
    }
    upright_ = CardSize();
    for (const QImage& face : faces_[0]) {
        if (face.isNull()) continue;
        upright_ = {face.width(), face.height()};
        break;
    }
    return missing;
}

const QImage* CardImages::CardImage(int variant, int faceSet, int rankNumber, int pictureSuit) const {
    const std::optional<int> slot = FaceSlot(faceSet, rankNumber, pictureSuit);
    if (!slot) return nullptr;
    const QImage& picture = faces_[VariantIndex(variant)][*slot];
    return picture.isNull() ? nullptr : &picture;
}

const QImage* CardImages::CardBack(int variant, int backSet) const {
    if (backSet < 1 || backSet > kBackCount) return nullptr;
    const QImage& picture = backs_[VariantIndex(variant)][backSet - 1];
    return picture.isNull() ? nullptr : &picture;
}

void DrawCardPicture(QPainter& painter, const QRect& rect, const QImage* picture) {
    if (picture) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect, *picture);
        painter.restore();
        return;
    }
    painter.save();
    painter.fillRect(rect, QColor(236, 236, 236));
    painter.setPen(QPen(QColor(200, 0, 0), 2));
    const QRect inside = rect.adjusted(4, 4, -4, -4);
    painter.drawLine(inside.topLeft(), inside.bottomRight());
    painter.drawLine(inside.topRight(), inside.bottomLeft());
    painter.restore();
}

}  // namespace zarna
