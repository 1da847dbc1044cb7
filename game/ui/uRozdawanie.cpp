#include "game/ui/uRozdawanie.h"

#include <QGridLayout>
#include <QLabel>

#include "game/ui/ui_text.h"

namespace zarna {
namespace {

constexpr int kHandTextLimit = 255;

const char* const kHelpLines[] = {
    "Kliknięcie przycisku Rozdaj powoduje przekazanie wprowadzonych kart ",
    "do graczy i wznowienie gry.",
    "",
    "Należy podać karty dla wszystkich graczy.",
    "Karty podajemy według poniższych zasad",
    "",
    "- poszczególne karty oddzielamy jedną spacją",
    "- każda karta składa się z dwóch symboli",
    "- pierwszy symbol określa figurę jako jedną z poniższych",
    "    2 3 4 5 6 7 8 9 0 W D K A",
    "- drugi symbol określa kolor za pomocą jednego z poniższych symboli",
    "   s-pik h-kier d-karo c-trefl",
    "- kolejnosc kart jest dowolna",
    "",
    "UWAGA ! karty nie mogą się powtarzać. ",
    "",
    "",
};

}  // namespace

TfRozdawanie::TfRozdawanie(QWidget* parent) : QDialog(parent) {
    setObjectName("fRozdawanie");
    setModal(true);
    setWindowTitle("Rozdawanie");
    auto* layout = new QGridLayout(this);
    QLineEdit** edits[] = {&eS, &eW, &eN, &eE};
    const char* names[] = {"eS", "eW", "eN", "eE"};
    const char* letters[] = {"S", "W", "N", "E"};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(names[seat]);
        edit->setMaxLength(kHandTextLimit);
        edit->setMinimumWidth(420);
        *edits[seat] = edit;
        layout->addWidget(new QLabel(letters[seat], this), seat, 0);
        layout->addWidget(edit, seat, 1);
    }
    bRozdaj = new QPushButton("Rozdaj", this);
    bRozdaj->setObjectName("bRozdaj");
    bRozdaj->setAutoDefault(false);
    layout->addWidget(bRozdaj, kSeatCount, 1, Qt::AlignRight);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    for (const char* line : kHelpLines) Memo1->appendPlainText(QString::fromUtf8(line));
    Memo1->setMinimumHeight(300);
    layout->addWidget(Memo1, kSeatCount + 1, 0, 1, 2);
    connect(bRozdaj, &QPushButton::clicked, this, &TfRozdawanie::bRozdajClick);
}

std::array<std::string, kSeatCount> TfRozdawanie::TypedHands() const {
    return {ToCp1250(eS->text()), ToCp1250(eW->text()), ToCp1250(eN->text()), ToCp1250(eE->text())};
}

void TfRozdawanie::showEvent(QShowEvent* event) {
    Tag = 0;
    QDialog::showEvent(event);
}

void TfRozdawanie::bRozdajClick() {
    Tag = 1;
    accept();
}

}  // namespace zarna
