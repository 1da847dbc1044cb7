// The floating-window frame that fills a small fixed dialog of the game: a caption, a close button,
// neither a minimise button nor a sizer, not movable.
#pragma once

#include <QDialog>
#include <QString>

#include "game/components/GOkno.h"

namespace zarna {

TGOkno* MakeDialogFrame(QDialog& dialog, const QString& caption, int width, int height, int fontPixels);

}  // namespace zarna
