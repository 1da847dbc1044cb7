#include "game/ui/uMessage.h"

#include <QKeyEvent>
#include <QScreen>

#include "game/components/fonts.h"
#include "game/ui/core/uStale.h"
#include "game/ui/modal_box.h"
#include "game/ui/ui_text.h"

namespace zarna {
namespace {

constexpr int kWidth = 542;
constexpr int kHeight = 204;

TfMessage*& TheBox() {
    static TfMessage* box = nullptr;
    return box;
}

FlatButton* MakeButton(QWidget* parent, int messageIndex, QRect bounds, bool bold) {
    auto* button = new FlatButton(Ui(MessageText(messageIndex)), parent);
    button->setGeometry(bounds);
    button->setFont(SansFont(16, bold));
    return button;
}

}  // namespace

TfMessage::TfMessage(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("fMessage");
    setFixedSize(kWidth, kHeight);
    setModal(true);

    pMessage = new TGOkno(this);
    pMessage->setGeometry(0, 0, kWidth, kHeight);
    pMessage->SetCaption(QString::fromUtf8("Komunikat"));
    pMessage->setFont(SansFont(16, true));
    pMessage->SetBorder(false);
    pMessage->SetButtonClose(false);
    pMessage->SetButtonMinimize(false);
    pMessage->SetSizer(false);
    pMessage->Moveable = false;

    QLabel** lines[] = {&l1, &l2, &l3, &l4, &l5};
    for (int i = 0; i < 5; ++i) {
        QLabel* label = new QLabel(pMessage);
        label->setGeometry(15, 35 + 25 * i, 515, 60);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFont(SansFont(19));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        *lines[i] = label;
    }

    bTak = MakeButton(pMessage, msg::kButtonYes, QRect(147, 164, 105, 25), true);
    bOK = MakeButton(pMessage, msg::kButtonOk, QRect(252, 164, 50, 25), true);
    bNie = MakeButton(pMessage, msg::kButtonNo, QRect(302, 164, 105, 25), false);
    bTak->hide();
    bNie->hide();
    connect(bOK, &QAbstractButton::clicked, this, [this] { CloseWith(1); });
    connect(bTak, &QAbstractButton::clicked, this, [this] { CloseWith(1); });
    connect(bNie, &QAbstractButton::clicked, this, [this] { CloseWith(0); });
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    SetFontColour(Qt::black);
}

void TfMessage::SetFontColour(QColor colour) {
    for (QLabel* label : {l1, l2, l3, l4, l5}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    for (FlatButton* button : {bTak, bOK, bNie}) button->SetFontColor(colour);
    pMessage->SetFontColor(colour);
}

void TfMessage::Fill(std::string_view title, std::string_view text, bool question) {
    pMessage->SetCaption(Ui(title));
    pMessage->RebuildFrame = true;
    for (QLabel* label : {l1, l2, l4, l5}) label->clear();
    l3->setText(Ui(text));
    bOK->setVisible(!question);
    bTak->setVisible(question);
    bNie->setVisible(question);
}

bool TfMessage::Ask(std::string_view title, std::string_view text) {
    Fill(title, text, true);
    RunModal(*this);
    return Tag == 1;
}

void TfMessage::Inform(std::string_view title, std::string_view text) {
    Fill(title, text, false);
    RunModal(*this);
}

void TfMessage::showEvent(QShowEvent* event) {
    pMessage->RebuildFrame = true;
    if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

bool TfMessage::HandleKey(int key) {
    if (key == Qt::Key_Escape) {
        bOK->isVisibleTo(this) ? bOK->click() : bNie->click();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        bOK->isVisibleTo(this) ? bOK->click() : bTak->click();
        return true;
    }
    return false;
}

void TfMessage::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(event->key())) QDialog::keyPressEvent(event);
}

bool TfMessage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event)->key())) return true;
    return QDialog::eventFilter(watched, event);
}

void TfMessage::CloseWith(int tag) {
    Tag = tag;
    accept();
}

void TfMessage::done(int result) {
    // a relabelling lasts for one showing
    bTak->setText(Ui(MessageText(msg::kButtonYes)));
    bNie->setText(Ui(MessageText(msg::kButtonNo)));
    bOK->setText(Ui(MessageText(msg::kButtonOk)));
    QDialog::done(result);
}

TfMessage* fMessage() { return TheBox(); }

void SetMessageBox(TfMessage* box) { TheBox() = box; }

bool Ask(std::string_view title, std::string_view text) { return TheBox() && TheBox()->Ask(title, text); }

void Inform(std::string_view title, std::string_view text) {
    if (TheBox()) TheBox()->Inform(title, text);
}

}  // namespace zarna
