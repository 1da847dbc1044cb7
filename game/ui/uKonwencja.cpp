#include "game/ui/uKonwencja.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <initializer_list>
#include <vector>

#include "game/components/fonts.h"
#include "game/logic/convention_files.h"
#include "game/logic/plain_message.h"
#include "game/ui/core/system_list.h"
#include "game/ui/core/uStale.h"
#include "game/ui/ui_text.h"
#include "platform/cp1250.h"

namespace zarna {
namespace {

constexpr int kWidth = 595;
constexpr int kHeight = 422;
constexpr int kNoEntry = -1;  // the built-in text stays

// Bytes of the options the dependency rules touch.
constexpr size_t kSila1nt = 1, k1nt2c = 2, k2nt3c = 3, kMagister = 7, kDrury = 8, kTransfery = 15,
                 kSharples = 22, kFStayman = 28;
constexpr int kStayman = 1;

struct Item {
    const char* BuiltIn;
    int Entry;
};

// One option control: its caption (a label in front of a list, or the check box's own) and, for a
// list, its items.
struct OptionText {
    size_t Byte;
    Item Caption;
    std::vector<Item> Items;  // empty for a check box
};

const std::vector<Item> kNaturalStaymanBaron = {{"Naturalne", 19}, {"Stayman", 32}, {"Baron", 33}};
const std::vector<Item> kWeakStrong = {{"słabe", 14}, {"silne", 15}};
const std::vector<Item> kNaturalTwoSuited = {{"naturalne", 19}, {"dwukolorowe", 56}};

const std::vector<OptionText> kOptionTexts = {
    {1, {"Siła 1 bez atu", 13}, {{"12-14PC", 82}, {"13-15PC", 83}, {"15-17PC", 84}, {"16-18PC", 85}}},
    {2, {"Odpowiedź 2 trefl", 31}, kNaturalStaymanBaron},
    {3, {"Odpowiedź 3 trefl", 38}, kNaturalStaymanBaron},
    {4, {"Otwarcie na wysokości 2", 16}, kWeakStrong},
    {5, {"Otwarcie 2 trefl", 18}, {{"Naturalne", kNoEntry}, {"Acol", kNoEntry}, {"Precision", kNoEntry}}},
    {6, {"Otwarcie 2 karo", 22}, {{"Naturalne", 19}, {"Wilkosz", 23}, {"Precision", 21}}},
    {7, {"Magister", 48}, {}},
    {8, {"Drury", kNoEntry}, {}},
    {9, {"Konwencja Hoyt'a", 74}, {}},
    {10, {"Cue-bidy", 66}, {}},
    {11, {"Kolor przeciwnika jako pytanie o zatrzymanie", 61}, {}},
    {12, {"Dwukolorówki Michaels'a", 59}, {}},
    {13, {"Duży Texas", 29}, {}},
    {14, {"Transfery na kolory młodsze", 28}, {}},
    {15, {"Transfery", 27}, {}},
    {16, {"Kontra wywoławcza", 50}, {}},
    {17, {"Kontra objaśniająca", 51}, {}},
    {18, {"Kontra negatywna", 62}, {{"Brak", 68}, {"Do wysokości 2 pik", 63}, {"Do wysokości 3 pik", 64}}},
    {19, {"Konwencja 5431", 35}, {}},
    {20, {"Splinter", 46}, {}},
    {21, {"Lebensohl", 60}, {}},
    {22, {"Konwencja Sharples", 34}, {}},
    {23, {"Konwencja Flint'a", 39}, {}},
    {24, {"Konwencja Szwajcarska", 45}, {}},
    {25,
     {"Blackwood", 67},
     {{"Brak", kNoEntry},
      {"Na 4 wartości", kNoEntry},
      {"Na 4 wartości skrócony", kNoEntry},
      {"Na 4 wartości z królami", kNoEntry},
      {"Na 5 wartości", kNoEntry},
      {"Na 5 wartości z królami", kNoEntry}}},
    {26, {"Otwarcie 3 bez atu", 24}, {{"Naturalne", 19}, {"Gambling", 25}}},
    {27, {"Otwarcie na wysokości 3", 17}, kWeakStrong},
    {28, {"Stayman forsujący", 36}, {}},
    {29, {"Odpowiedź 2 bez atu", 41}, {{"naturalne 10-11PC", 42}, {"Baron", 43}, {"Jacoby", 44}}},
    {30, {"Wejście 1 bez atu po otwarciu", 55}, kNaturalTwoSuited},
    {31, {"Wejście kolorem na wysokości 1", 52}, {{"z piątki", 53}, {"z czwórki", 54}}},
    {32, {"Wejście kolorem po 1nt", 58}, kNaturalTwoSuited},
};

constexpr Item kSecondLineOfLD1nt = {"1 karo, 1 kier lub 1pik", 57};

QString Caption(const TextTable& names, const Item& item) {
    return item.Entry == kNoEntry ? QString::fromUtf8(item.BuiltIn) : Ui(names[item.Entry]);
}

const OptionText& TextOf(size_t byte) { return kOptionTexts[byte - 1]; }

QGroupBox* Group(QWidget* parent, const TextTable& names, Item caption, QRect bounds) {
    auto* group = new QGroupBox(Caption(names, caption), parent);
    group->setGeometry(bounds);
    return group;
}

void ShowError(const DataFileError& error) { ShowPlainMessage(Utf8ToCp1250(error.what())); }

}  // namespace

TfKonwencja::TfKonwencja(ConventionBlock& block, DataFilePaths paths, const TextTable& names, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), block_(block), paths_(std::move(paths)) {
    setObjectName("fKonwencja");
    setModal(true);
    setFixedSize(kWidth, kHeight);
    setFont(SansFont(12));
    FormCreate(names);
}

void TfKonwencja::FormCreate(const TextTable& names) {
    Editable = true;
    GOkno1 = new TGOkno(this);
    GOkno1->setObjectName("GOkno1");
    GOkno1->setGeometry(0, 0, kWidth, kHeight);
    GOkno1->setFont(SansFont(16, true));
    GOkno1->SetButtonMinimize(false);
    GOkno1->SetSizer(false);
    GOkno1->Moveable = false;
    GOkno1->setFocusPolicy(Qt::StrongFocus);
    GOkno1->OnClosing = [this] { GOkno1Closing(); };
    GOkno1->SetCaption(Ui(names[0]));
    setWindowTitle(GOkno1->Caption());

    gbSystem = Group(GOkno1, names, {"System", 1}, QRect(12, 36, 571, 52));
    gbSystem->setFont(SansFont(12));
    cbSystem = new QComboBox(gbSystem);
    cbSystem->setObjectName("cbSystem");
    cbSystem->setGeometry(12, 20, 260, 24);
    std::array<std::string, kSystemCount> systemNames;
    for (int code = 0; code < kSystemCount; ++code) systemNames[code] = names[code + 2];
    const SystemList list = SortSystemNames(systemNames);
    for (const std::string& name : list.Names) cbSystem->addItem(Ui(name));
    SystemCodeTable = list.Codes;
    connect(cbSystem, &QComboBox::activated, this, [this] { cbSystemChange(); });

    PageControl1 = new TPageControl2(GOkno1);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(12, 94, 571, 282);
    PageControl1->setFont(SansFont(12));
    PageControl1->tabBar()->setFont(SansFont(11));
    PageControl1->setUsesScrollButtons(false);
    BuildPages(names);

    bOK = new FlatButton(QString::fromUtf8("&OK"), GOkno1);
    bOK->setGeometry(12, 384, 90, 26);
    SpeedButton1 = new FlatButton(Caption(names, {"&Anuluj", 75}), GOkno1);
    SpeedButton1->setGeometry(110, 384, 90, 26);
    bOrginal = new FlatButton(Caption(names, {"Ustawienia oryginalne", 76}), GOkno1);
    bOrginal->setGeometry(kWidth - 12 - 190, 384, 190, 26);
    for (FlatButton* button : {bOK, SpeedButton1, bOrginal}) button->setFont(SansFont(13, true));
    connect(bOK, &QAbstractButton::clicked, this, [this] { bOkClick(); });
    connect(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(bOrginal, &QAbstractButton::clicked, this, [this] { bOrginalClick(); });
}

void TfKonwencja::BuildPages(const TextTable& names) {
    auto page = [&](int entry, const char* builtIn) {
        auto* widget = new QWidget;
        PageControl1->addTab(widget, Caption(names, {builtIn, entry}));
        return widget;
    };
    auto named = [](QWidget* control, size_t byte) {
        const std::string_view name = ConventionOptionAt(byte)->Control;
        control->setObjectName(QString::fromLatin1(name.data(), qsizetype(name.size())));
    };
    // A list and its label.
    auto combo = [&](QWidget* parent, size_t byte, QRect labelBounds, QRect listBounds) {
        const OptionText& text = TextOf(byte);
        auto* label = new QLabel(Caption(names, text.Caption), parent);
        label->setGeometry(labelBounds);
        auto* list = new QComboBox(parent);
        named(list, byte);
        for (const Item& item : text.Items) list->addItem(Caption(names, item));
        list->setGeometry(listBounds);
        Options[byte] = list;
        return label;
    };
    auto check = [&](QWidget* parent, size_t byte, int x, int y, int width) {
        auto* box = new QCheckBox(Caption(names, TextOf(byte).Caption), parent);
        named(box, byte);
        box->setGeometry(x, y, width, 22);
        Options[byte] = box;
        return box;
    };

    QWidget* openings = page(77, "Otwarcia");
    gbOtwarcia = Group(openings, names, {"Otwarcia", 12}, QRect(8, 6, 549, 236));
    const size_t openingBytes[] = {1, 4, 27, 5, 6, 26};
    for (size_t i = 0; i < std::size(openingBytes); ++i) {
        const int y = 28 + int(i) * 34;
        combo(gbOtwarcia, openingBytes[i], QRect(16, y, 220, 24), QRect(236, y, 200, 24));
    }

    QWidget* afterNoTrump = page(78, "Po bez atu");
    gbPoBezAtu =
        Group(afterNoTrump, names, {"Licytacja po naturalnym otwarciu bez atu", 26}, QRect(8, 6, 549, 236));
    gbPo1nt = Group(gbPoBezAtu, names, {"Licytacja po otwarciu 1 bez atu", 30}, QRect(10, 24, 290, 144));
    combo(gbPo1nt, k1nt2c, QRect(10, 24, 140, 24), QRect(150, 24, 130, 24));
    check(gbPo1nt, kSharples, 10, 58, 270);
    check(gbPo1nt, 19, 10, 84, 270);
    check(gbPo1nt, kFStayman, 10, 110, 270);
    gbPo2nt = Group(gbPoBezAtu, names, {"Licytacja po otwarciu 2 nt", 37}, QRect(310, 24, 229, 144));
    combo(gbPo2nt, k2nt3c, QRect(10, 24, 130, 24), QRect(10, 50, 130, 24));
    check(gbPo2nt, 23, 10, 84, 210);
    check(gbPoBezAtu, kTransfery, 20, 176, 250);
    check(gbPoBezAtu, 14, 20, 202, 250);
    check(gbPoBezAtu, 13, 310, 176, 229);

    QWidget* afterSuit = page(79, "Po otwarciu w kolor");
    gbPo1Starszy = Group(afterSuit, names, {"Licytacja po otwarciu 1 w starszy", 40}, QRect(8, 6, 549, 120));
    combo(gbPo1Starszy, 29, QRect(16, 28, 170, 24), QRect(186, 28, 180, 24));
    check(gbPo1Starszy, 24, 16, 62, 300);
    check(gbPo1Starszy, 20, 16, 88, 300);
    gbPo1Trefl = Group(afterSuit, names, {"Po otwarciu przygotowawczym 1 trefl", 47}, QRect(8, 134, 549, 60));
    check(gbPo1Trefl, kMagister, 16, 26, 300);

    QWidget* competitive = page(80, "Licytacja dwustronna");
    gbDwustronna = Group(competitive, names, {"Licytacja dwustronna", 49}, QRect(8, 6, 549, 236));
    check(gbDwustronna, 16, 12, 24, 320);
    check(gbDwustronna, 17, 12, 50, 320);
    check(gbDwustronna, 12, 12, 76, 320);
    check(gbDwustronna, 21, 12, 102, 320);
    check(gbDwustronna, 11, 12, 128, 330);
    check(gbDwustronna, kDrury, 12, 154, 250)->hide();
    combo(gbDwustronna, 18, QRect(12, 192, 140, 24), QRect(152, 192, 170, 24));
    combo(gbDwustronna, 31, QRect(350, 20, 190, 20), QRect(350, 40, 185, 24));
    QLabel* ld1nt = combo(gbDwustronna, 30, QRect(350, 70, 190, 34), QRect(350, 104, 185, 24));
    ld1nt->setText(ld1nt->text() + "\n" + Caption(names, kSecondLineOfLD1nt));
    combo(gbDwustronna, 32, QRect(350, 136, 190, 20), QRect(350, 156, 185, 24));

    QWidget* slam = page(81, "Strefa szlemowa");
    gbSzlemowa = Group(slam, names, {"Strefa szlemowa", 65}, QRect(8, 6, 549, 140));
    check(gbSzlemowa, 10, 16, 28, 250);
    combo(gbSzlemowa, 25, QRect(16, 60, 110, 24), QRect(126, 60, 220, 24));
    check(gbSzlemowa, 9, 16, 96, 250);

    connect(Combo(kSila1nt), &QComboBox::activated, this, [this] { cbSila1ntChange(); });
    connect(Combo(k1nt2c), &QComboBox::activated, this, [this] { cb1nt2cChange(); });
    connect(Check(kFStayman), &QAbstractButton::clicked, this, [this] { chbFStaymanClick(); });
    connect(Check(kTransfery), &QAbstractButton::clicked, this, [this] { chbTransferyClick(); });
}

QComboBox* TfKonwencja::Combo(size_t byte) const { return qobject_cast<QComboBox*>(Options[byte]); }
QCheckBox* TfKonwencja::Check(size_t byte) const { return qobject_cast<QCheckBox*>(Options[byte]); }

void TfKonwencja::SetFontColour(QColor colour) {
    GOkno1->SetFontColor(colour);
    bOK->SetFontColor(colour);
    GOkno1->RebuildFrame = true;
}

void TfKonwencja::ApplyLanguageTexts(const LanguageTable& texts) {
    GOkno1->SetCaption(Ui(texts.Text(54)));
    setWindowTitle(GOkno1->Caption());
    SpeedButton1->setText(Ui(texts.Text(msg::kButtonCancel)));
    bOK->setText(Ui(texts.Text(msg::kButtonOk)));
}

void TfKonwencja::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TfKonwencja::FormShow() {
    GOkno1->RebuildFrame = true;
    if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
    for (QWidget* part : std::initializer_list<QWidget*>{gbOtwarcia, gbPoBezAtu, gbPo1Starszy, gbPo1Trefl,
                                                        gbDwustronna, gbSzlemowa, gbSystem, bOK, bOrginal})
        part->setEnabled(Editable);
    working_ = block_;
    visited_.clear();
    ShowConventions();
    GOkno1->setFocus(Qt::OtherFocusReason);
}

void TfKonwencja::ShowConventions() {
    const uint8_t code = working_.SystemCode();
    for (int p = 0; p < kSystemCount; ++p) {
        if (SystemCodeTable[p] == code) cbSystem->setCurrentIndex(p);
    }
    for (size_t byte = 1; byte < ConventionBlock::kSize; ++byte) {
        if (QComboBox* list = Combo(byte)) {
            list->setCurrentIndex(working_.Bytes[byte]);
        } else {
            Check(byte)->setChecked(working_.Bytes[byte] != 0);
        }
    }
    Combo(k2nt3c)->setEnabled(code != 0 && code != 1);
    SetStaymanRule();
    const int range = Combo(kSila1nt)->currentIndex();
    SetMagisterRule((code == 0 || code == 1) && (range == 2 || range == 3));
}

void TfKonwencja::ReadConventions() {
    for (size_t byte = 1; byte < ConventionBlock::kSize; ++byte) {
        if (QComboBox* list = Combo(byte)) {
            working_.Bytes[byte] = static_cast<uint8_t>(std::max(list->currentIndex(), 0));
        } else {
            working_.Bytes[byte] = Check(byte)->isChecked() ? 1 : 0;
        }
    }
}

void TfKonwencja::SetMagisterRule(bool enabled) {
    QCheckBox* magister = Check(kMagister);
    if (!enabled) magister->setChecked(false);
    magister->setEnabled(enabled);
}

void TfKonwencja::SetStaymanRule() {
    const bool stayman = Combo(k1nt2c)->currentIndex() == kStayman;
    for (size_t byte : {kSharples, kFStayman}) {
        if (!stayman) Check(byte)->setChecked(false);
        Check(byte)->setEnabled(stayman);
    }
}

void TfKonwencja::cbSila1ntChange() {
    const int range = Combo(kSila1nt)->currentIndex();
    SetMagisterRule(range == 2 || range == 3);
}

void TfKonwencja::cb1nt2cChange() { SetStaymanRule(); }

void TfKonwencja::chbFStaymanClick() {
    if (Check(kFStayman)->isChecked()) Check(kTransfery)->setChecked(false);
}

void TfKonwencja::chbTransferyClick() {
    if (Check(kTransfery)->isChecked()) Check(kFStayman)->setChecked(false);
}

void TfKonwencja::cbSystemChange() {
    const int position = cbSystem->currentIndex();
    if (position < 0) return;
    const uint8_t next = SystemCodeTable[position];
    if (next == working_.SystemCode()) return;
    ReadConventions();
    auto known = visited_.find(next);
    ConventionBlock chosen;
    if (known != visited_.end()) {
        chosen = known->second;
    } else {
        try {
            chosen = LoadSystemConventions(paths_.Path(DataFile::PlayerConventions), next);
        } catch (const DataFileError& error) {
            ShowError(error);
            ShowConventions();  // the list goes back to the system still shown
            return;
        }
    }
    visited_[working_.SystemCode()] = working_;
    working_ = chosen;
    ShowConventions();
}

void TfKonwencja::bOrginalClick() {
    if (!Editable) return;
    try {
        working_ = LoadSystemConventions(paths_.Path(DataFile::FactoryConventions), working_.SystemCode());
    } catch (const DataFileError& error) {
        ShowError(error);
        return;
    }
    ShowConventions();
}

void TfKonwencja::bOkClick() {
    if (!Editable) {  // a dialog that only shows writes nothing
        SpeedButton1Click();
        return;
    }
    ReadConventions();
    visited_[working_.SystemCode()] = working_;
    const std::filesystem::path& player = paths_.Path(DataFile::PlayerConventions);
    try {
        for (const auto& [code, blockOfCode] : visited_) SaveSystemConventions(player, code, blockOfCode);
        WriteCurrentSystem(player, working_);
    } catch (const DataFileError& error) {
        ShowError(error);
        return;
    }
    block_ = working_;
    Tag = 1;
    accept();
}

void TfKonwencja::SpeedButton1Click() {
    Tag = 0;
    reject();
}

void TfKonwencja::GOkno1Closing() {
    Tag = 0;
    GOkno1->show();
    reject();
}

bool TfKonwencja::FormKeyPress(int key, const QString& text) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter || text == "o" || text == "O") {
        bOkClick();
    } else if (text == "a" || text == "A") {
        SpeedButton1Click();
    } else if (key == Qt::Key_Escape) {
        reject();
    } else {
        return false;
    }
    return true;
}

void TfKonwencja::keyPressEvent(QKeyEvent* event) {
    // Only keys typed while the dialog or its window panel has the focus; a list or check box keeps its own.
    QWidget* focus = focusWidget();
    const bool ours = focus == nullptr || focus == this || focus == GOkno1;
    if ((ours || event->key() == Qt::Key_Escape) && FormKeyPress(event->key(), event->text())) {
        event->accept();
        return;
    }
    event->ignore();
}

}  // namespace zarna
