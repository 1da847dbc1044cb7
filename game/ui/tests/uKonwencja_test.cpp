#include "game/ui/uKonwencja.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <fstream>

#include "game/components/tests/qt_test_support.h"
#include "game/logic/convention_files.h"
#include "game/logic/plain_message.h"
#include "platform/cp1250.h"
#include "platform/file_io.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;

constexpr size_t kSila1nt = 1, k1nt2c = 2, k2nt3c = 3, kMagister = 7, kTransfery = 15, kDblNeg = 18,
                 kSharples = 22, kFStayman = 28;

// A block of system `code` whose options hold `value` where the option allows it and the rules of the
// dialog let it stand.
ConventionBlock BlockOf(uint8_t code, uint8_t value) {
    ConventionBlock block;
    block.Bytes[0] = code;
    for (const ConventionOption& option : kConventionOptions)
        block.Bytes[option.Byte] = static_cast<uint8_t>(value % option.ValueCount);
    const uint8_t range = block.Bytes[kSila1nt];
    if (code > 1 || range < 2) block.Bytes[kMagister] = 0;
    if (block.Bytes[k1nt2c] != 1) block.Bytes[kSharples] = block.Bytes[kFStayman] = 0;
    return block;
}

std::string FileOf(uint8_t current, uint8_t value) {
    std::array<ConventionBlock, kSystemCount> blocks;
    for (uint8_t code = 0; code < kSystemCount; ++code) blocks[code] = BlockOf(code, value);
    const std::vector<uint8_t> bytes = EncodeConventionFile(current, blocks);
    return std::string(bytes.begin(), bytes.end());
}

class ConventionsDialog : public QtWidgetTest {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("zarna-konwencja-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Write("gracz.rd", FileOf(2, 0));
        Write("orginal.rd", FileOf(0, 1));
        names_ = ReadTextTable(fs::path(ZARNA_PROGRAM_DIR) / "konw.txt", kConventionNameTableSpec);
        SetPlainMessageSink([this](std::string_view text) { messages_.push_back(Cp1250ToUtf8(text)); });
        block_ = LoadSystemConventions(folder_ / "gracz.rd", 2);
    }
    void TearDown() override {
        dialog_.reset();
        SetPlainMessageSink({});
        fs::remove_all(folder_);
    }

    void Write(const char* name, const std::string& bytes) { std::ofstream(folder_ / name, std::ios::binary) << bytes; }
    std::string Read(const char* name) { return ReadWholeFile(folder_ / name).value_or(""); }

    TfKonwencja& Open(bool editable = true) {
        dialog_ = std::make_unique<TfKonwencja>(block_, DataFilePaths(folder_), names_);
        dialog_->Editable = editable;
        dialog_->show();
        return *dialog_;
    }
    // The player picks an item of a list.
    static void Choose(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    void ChooseSystem(uint8_t code) {
        for (int p = 0; p < kSystemCount; ++p)
            if (dialog_->SystemCodeTable[p] == code) Choose(dialog_->cbSystem, p);
    }

    fs::path folder_;
    TextTable names_{kConventionNameTableSpec};
    ConventionBlock block_;
    std::unique_ptr<TfKonwencja> dialog_;
    std::vector<std::string> messages_;
};

TEST_F(ConventionsDialog, SystemListIsSortedAndEachPositionNamesItsCode) {
    TfKonwencja& dialog = Open();
    ASSERT_EQ(dialog.cbSystem->count(), kSystemCount);
    EXPECT_EQ(dialog.cbSystem->itemText(0), "ACBL Yellow Card");
    EXPECT_EQ(dialog.cbSystem->itemText(9), QString::fromUtf8("Wspólny Język"));
    for (int p = 0; p < kSystemCount; ++p)
        EXPECT_EQ(dialog.cbSystem->itemText(p).toStdString(),
                  Cp1250ToUtf8(names_[dialog.SystemCodeTable[p] + 2]));
    EXPECT_EQ(dialog.SystemCodeTable[dialog.cbSystem->currentIndex()], 2);
    EXPECT_EQ(dialog.GOkno1->Caption(), "Konwencja licytacji");
    EXPECT_EQ(dialog.Combo(kDblNeg)->itemText(2), QString::fromUtf8("Do wysokości 3 pik"));
}

TEST_F(ConventionsDialog, DependencyRulesWhenShown) {
    struct Case {
        uint8_t system, range, response;
        bool magisterOn, staymanOn, threeClubsOn;
    } cases[] = {
        {3, 2, 1, false, true, true},   // Magister only in systems 0 and 1
        {0, 2, 1, true, true, false},   // 3 clubs after 2NT fixed in systems 0 and 1
        {1, 3, 1, true, true, false},
        {1, 1, 1, false, true, false},  // a weak no trump has no Magister
        {4, 0, 0, false, false, true},  // natural 2 clubs: no Sharples, no forcing Stayman
        {4, 0, 2, false, false, true},
    };
    for (const Case& c : cases) {
        block_ = BlockOf(c.system, 1);
        block_.Bytes[kSila1nt] = c.range;
        block_.Bytes[k1nt2c] = c.response;
        block_.Bytes[kMagister] = block_.Bytes[kSharples] = block_.Bytes[kFStayman] = 1;
        TfKonwencja& dialog = Open();
        const std::string what = "system " + std::to_string(c.system) + " range " + std::to_string(c.range);
        EXPECT_EQ(dialog.Check(kMagister)->isEnabled(), c.magisterOn) << what;
        EXPECT_EQ(dialog.Check(kMagister)->isChecked(), c.magisterOn) << what;
        for (size_t byte : {kSharples, kFStayman}) {
            EXPECT_EQ(dialog.Check(byte)->isEnabled(), c.staymanOn) << what;
            EXPECT_EQ(dialog.Check(byte)->isChecked(), c.staymanOn) << what;
        }
        EXPECT_EQ(dialog.Combo(k2nt3c)->isEnabled(), c.threeClubsOn) << what;
    }
}

TEST_F(ConventionsDialog, DependencyRulesWhileEditing) {
    block_ = BlockOf(3, 1);
    block_.Bytes[kSila1nt] = 2;
    TfKonwencja& dialog = Open();
    ASSERT_FALSE(dialog.Check(kMagister)->isEnabled());
    Choose(dialog.Combo(kSila1nt), 3);  // 16-18: the range alone decides here
    EXPECT_TRUE(dialog.Check(kMagister)->isEnabled());
    EXPECT_FALSE(dialog.Check(kMagister)->isChecked());
    Choose(dialog.Combo(kSila1nt), 0);
    EXPECT_FALSE(dialog.Check(kMagister)->isEnabled());

    Choose(dialog.Combo(k1nt2c), 0);  // natural
    EXPECT_FALSE(dialog.Check(kSharples)->isEnabled());
    EXPECT_FALSE(dialog.Check(kSharples)->isChecked());
    EXPECT_FALSE(dialog.Check(kFStayman)->isEnabled());
    Choose(dialog.Combo(k1nt2c), 1);  // Stayman: enabled, cleared
    EXPECT_TRUE(dialog.Check(kSharples)->isEnabled());
    EXPECT_FALSE(dialog.Check(kSharples)->isChecked());
    EXPECT_TRUE(dialog.Check(kFStayman)->isEnabled());

    dialog.Check(kFStayman)->click();
    EXPECT_TRUE(dialog.Check(kFStayman)->isChecked());
    EXPECT_FALSE(dialog.Check(kTransfery)->isChecked());
    dialog.Check(kTransfery)->click();
    EXPECT_TRUE(dialog.Check(kTransfery)->isChecked());
    EXPECT_FALSE(dialog.Check(kFStayman)->isChecked());
}

TEST_F(ConventionsDialog, ABlockWithForcingStaymanAndTransfersShowsBoth) {
    block_ = BlockOf(4, 1);
    TfKonwencja& dialog = Open();
    EXPECT_TRUE(dialog.Check(kFStayman)->isChecked());
    EXPECT_TRUE(dialog.Check(kTransfery)->isChecked());
}

TEST_F(ConventionsDialog, SwitchingSystemsKeepsEditsAndOkWritesEverySystemVisited) {
    const std::string before = Read("gracz.rd");
    TfKonwencja& dialog = Open();
    Choose(dialog.Combo(kDblNeg), 2);
    ChooseSystem(5);
    EXPECT_EQ(dialog.Combo(kDblNeg)->currentIndex(), 0);  // system 5 as the player's file has it
    EXPECT_EQ(Read("gracz.rd"), before);                  // nothing written before OK
    dialog.Check(kTransfery)->click();
    ChooseSystem(2);
    EXPECT_EQ(dialog.Combo(kDblNeg)->currentIndex(), 2);  // the edit of the first visit
    ChooseSystem(5);
    EXPECT_TRUE(dialog.Check(kTransfery)->isChecked());

    dialog.bOK->click();
    EXPECT_EQ(dialog.Tag, 1);
    EXPECT_FALSE(dialog.isVisible());
    std::string expected = before;
    expected[0] = 5;
    expected[1 + 33 * 2 + kDblNeg] = 2;
    expected[1 + 33 * 5 + kTransfery] = 1;
    EXPECT_EQ(Read("gracz.rd"), expected);
    EXPECT_EQ(block_, LoadSystemConventions(folder_ / "gracz.rd", 5));
    EXPECT_EQ(ReadCurrentSystem(folder_ / "gracz.rd"), 5);
}

TEST_F(ConventionsDialog, CancelAndTheCloseButtonChangeNothing) {
    const std::string before = Read("gracz.rd");
    const ConventionBlock game = block_;
    for (bool closeButton : {false, true}) {
        TfKonwencja& dialog = Open();
        Choose(dialog.Combo(kDblNeg), 1);
        ChooseSystem(7);
        dialog.bOrginal->click();
        if (closeButton) {
            dialog.GOkno1Closing();
        } else {
            dialog.SpeedButton1->click();
        }
        EXPECT_EQ(dialog.Tag, 0);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Read("gracz.rd"), before);
        EXPECT_EQ(block_, game);
    }
}

TEST_F(ConventionsDialog, FactorySettingsThenOkMakeThePlayersBlockTheFactoryOne) {
    TfKonwencja& dialog = Open();
    dialog.bOrginal->click();
    EXPECT_EQ(dialog.Combo(kDblNeg)->currentIndex(), 1);
    dialog.bOK->click();
    EXPECT_EQ(LoadSystemConventions(folder_ / "gracz.rd", 2), LoadSystemConventions(folder_ / "orginal.rd", 2));
    EXPECT_EQ(block_, LoadSystemConventions(folder_ / "orginal.rd", 2));
}

TEST_F(ConventionsDialog, AReadOnlyDialogWritesNothingWhateverTheKey) {
    const std::string before = Read("gracz.rd");
    const ConventionBlock game = block_;
    for (int key : {int(Qt::Key_Return), int(Qt::Key_O)}) {
        TfKonwencja& dialog = Open(false);
        EXPECT_FALSE(dialog.gbOtwarcia->isEnabled());
        EXPECT_FALSE(dialog.gbSystem->isEnabled());
        EXPECT_FALSE(dialog.bOK->isEnabled());
        EXPECT_FALSE(dialog.bOrginal->isEnabled());
        EXPECT_TRUE(dialog.SpeedButton1->isEnabled());
        QTest::keyClick(dialog.GOkno1, Qt::Key(key));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Read("gracz.rd"), before);
        EXPECT_EQ(block_, game);
    }
}

TEST_F(ConventionsDialog, KeysOfThePanelAndKeysOfAControl) {
    TfKonwencja& dialog = Open();
    dialog.Check(kTransfery)->setFocus();
    QTest::keyClick(dialog.Check(kTransfery), Qt::Key_A);  // a check box keeps its keys
    EXPECT_TRUE(dialog.isVisible());
    dialog.GOkno1->setFocus();
    QTest::keyClick(dialog.GOkno1, Qt::Key_A);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Tag, 0);

    TfKonwencja& again = Open();
    QTest::keyClick(again.GOkno1, Qt::Key_O);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(again.Tag, 1);
}

TEST_F(ConventionsDialog, AFileErrorIsShownAndOkKeepsTheDialogOpen) {
    const ConventionBlock game = block_;
    TfKonwencja& dialog = Open();
    Write("gracz.rd", "short");
    ChooseSystem(6);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("gracz.rd"), std::string::npos) << messages_[0];
    EXPECT_EQ(dialog.SystemCodeTable[dialog.cbSystem->currentIndex()], 2);  // still the system shown
    dialog.bOK->click();
    EXPECT_EQ(messages_.size(), 2u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(block_, game);
}

TEST_F(ConventionsDialog, Screenshots) {
    TfKonwencja& dialog = Open();
    for (int page = 0; page < dialog.PageControl1->count(); ++page) {
        dialog.PageControl1->setCurrentIndex(page);
        SaveScreenshot(dialog, QString("konwencja-%1").arg(page + 1));
    }
}

}  // namespace
}  // namespace zarna
