#include "game/components/fonts.h"

#include <QStringList>

namespace zarna {
namespace {

QFont Make(const char* family, const char* fallback, int pixelSize, bool bold) {
    QFont font(family);
    font.setFamilies(QStringList{QString(family), QString(fallback)});
    font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont SansFont(int pixelSize, bool bold) { return Make("DejaVu Sans", "Arial", pixelSize, bold); }
QFont SerifFont(int pixelSize, bool bold) { return Make("DejaVu Serif", "Times New Roman", pixelSize, bold); }

}  // namespace zarna
