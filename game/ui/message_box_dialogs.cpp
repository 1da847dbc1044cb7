#include "game/ui/message_box_dialogs.h"

#include "game/ui/modal_box.h"
#include "game/ui/uMessage.h"
#include "game/ui/ui_text.h"

namespace zarna {
namespace {

// Fills the box line by line and shows it; true for the first button. Without a box nothing is shown
// and the answer is the second button.
bool ShowLines(const BoxText& text, bool question, std::string_view first = {}, std::string_view second = {}) {
    TfMessage* box = fMessage();
    if (!box) return false;
    box->pMessage->SetCaption(Ui(text.Title));
    box->pMessage->RebuildFrame = true;
    QLabel* lines[] = {box->l1, box->l2, box->l3, box->l4, box->l5};
    for (size_t i = 0; i < text.Lines.size(); ++i) lines[i]->setText(Ui(text.Lines[i]));
    box->bOK->setVisible(!question);
    box->bTak->setVisible(question);
    box->bNie->setVisible(question);
    if (question) {
        box->bTak->setText(Ui(first));
        box->bNie->setText(Ui(second));
    }
    box->Tag = 0;
    RunModal(*box);
    return box->Tag == 1;
}

}  // namespace

bool MessageBoxDialogs::Ask(std::string_view title, std::string_view text, std::string_view yes,
                            std::string_view no) {
    BoxText box{std::string(title)};
    box.Lines[2] = text;
    return ShowLines(box, true, yes, no);
}

bool MessageBoxDialogs::Choose(const BoxText& box, std::string_view first, std::string_view second) {
    return ShowLines(box, true, first, second);
}

void MessageBoxDialogs::Inform(const BoxText& box) { ShowLines(box, false); }

}  // namespace zarna
