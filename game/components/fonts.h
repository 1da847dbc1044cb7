// The fonts of the game's windows. The original's Arial and Times New Roman map to the DejaVu families
// the program installs with; the suit signs come from the sans family too.
#pragma once

#include <QFont>

namespace zarna {

QFont SansFont(int pixelSize, bool bold = false);
QFont SerifFont(int pixelSize, bool bold = false);

}  // namespace zarna
