#include "game/ui/uAbout.h"

#include <QKeyEvent>
#include <QScreen>

#include "game/components/fonts.h"

namespace zarna {
namespace {

constexpr int kWidth = 578;
constexpr int kHeight = 465;

struct Role {
    int Top;
    const char* Heading;
    const char* Names;
};

constexpr Role kRoles[] = {
    {98, "Kierownictwo produkcji", "Zespół Zarny"},
    {142, "Design", "Zespół Zarny"},
    {180, "Programowanie", "Zespół Zarny"},
    {222, "Programowanie AI", "Silnik rozgrywki Lewomat"},
    {262, "Grafika", "Obrazy rysowane przez generator programu"},
    {324, "Muzyka i Dźwięki", "Zapowiedzi głosem eSpeak NG"},
    {362, "Testy", "Testy automatyczne Zarny"},
};

QLabel* CentredLabel(QWidget* parent, const QString& text, int top, int height, const QFont& font,
                     QColor colour) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(15, top, 550, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

TfAbout::TfAbout(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("fAbout");
    setWindowTitle(QString::fromUtf8("O programie..."));
    setFixedSize(kWidth, kHeight);
    setModal(true);

    GOkno1 = new TGOkno(this);
    GOkno1->setGeometry(0, 0, kWidth, kHeight);
    GOkno1->SetCaption(QString::fromUtf8("O programie"));
    GOkno1->setFont(SansFont(16, true));
    GOkno1->SetButtonMinimize(false);
    GOkno1->SetSizer(false);
    GOkno1->Moveable = false;
    GOkno1->OnClosing = [this] {
        GOkno1->show();  // the frame's close button hides the frame; the box closes instead
        accept();
    };

    lTitle = CentredLabel(GOkno1, "Zarnada", 30, 50, SerifFont(35, true), QColor(0, 0, 128));
    for (size_t i = 0; i < std::size(kRoles); ++i) {
        const Role& role = kRoles[i];
        lRoles[i] = CentredLabel(GOkno1, QString::fromUtf8(role.Heading), role.Top, 17, SerifFont(13, true),
                                 Qt::black);
        lNames[i] = CentredLabel(GOkno1, QString::fromUtf8(role.Names), role.Top + 16, 24,
                                 SerifFont(19, true), QColor(0, 0, 255));
    }
    lLast = CentredLabel(GOkno1, QString(), 402, 15, SerifFont(11), Qt::black);

    bOK = new FlatButton(QString::fromUtf8("&Zamknij"), GOkno1);
    bOK->setGeometry(253, 420, 86, 25);
    bOK->setFont(SansFont(14, true));
    connect(bOK, &QAbstractButton::clicked, this, &QDialog::accept);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void TfAbout::SetFontColour(QColor colour) {
    GOkno1->SetFontColor(colour);
    bOK->SetFontColor(colour);
}

void TfAbout::showEvent(QShowEvent* event) {
    GOkno1->RebuildFrame = true;
    if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TfAbout::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            accept();
            return;
        default:
            event->accept();  // other keys do nothing
    }
}

bool TfAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zarna
