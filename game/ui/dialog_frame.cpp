#include "game/ui/dialog_frame.h"

#include "game/components/fonts.h"

namespace zarna {

TGOkno* MakeDialogFrame(QDialog& dialog, const QString& caption, int width, int height, int fontPixels) {
    dialog.setModal(true);
    dialog.setFixedSize(width, height);
    auto* frame = new TGOkno(&dialog);
    frame->setGeometry(0, 0, width, height);
    frame->SetCaption(caption);
    frame->setFont(SansFont(fontPixels, true));
    frame->SetButtonMinimize(false);
    frame->SetSizer(false);
    frame->Moveable = false;
    return frame;
}

}  // namespace zarna
