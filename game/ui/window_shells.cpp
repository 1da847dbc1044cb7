#include "game/ui/window_shells.h"

namespace zarna {
namespace {

void Name(QDialog& dialog, const char* name) {
    dialog.setObjectName(name);
    dialog.setModal(true);
}

}  // namespace

TfSiec::TfSiec(QWidget* parent) : QDialog(parent) { Name(*this, "fSiec"); }
TfNowa::TfNowa(QWidget* parent) : QDialog(parent) { Name(*this, "fNowa"); }
TMRozdaj::TMRozdaj(QWidget* parent) : QDialog(parent) { Name(*this, "MRozdaj"); }

}  // namespace zarna
