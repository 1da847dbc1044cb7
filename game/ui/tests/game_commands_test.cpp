// The main window's saved-game dialogs and the undo window.
#include "game/ui/game_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <deque>

#include "game/ui/saved_game_dialogs.h"
#include "game/ui/tests/shell_test_support.h"
#include "game/ui/uMain.h"
#include "game/ui/uMessage.h"
#include "platform/cp1250.h"
#include "platform/random.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;

TEST(FileFilter, DelphiFiltersBecomeQtFilters) {
    struct Case {
        const char* filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"Gra w Zididi|*.ZAR", {"Gra w Zididi (*.ZAR)"}},
        {"Gry|*.ZAR;*.zar|Wszystkie|*.*", {"Gry (*.ZAR *.zar)", "Wszystkie (*.*)"}},
        {"bez wzorca", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(FileFilterOf(c.filter), c.expected) << c.filter;
}

// Answers the modal windows as they come up: the file dialogs with the files queued (an empty name
// cancels), the game's message boxes with the keys queued.
class ModalScript {
  public:
    ModalScript(std::deque<fs::path> files, std::deque<int> keys)
        : files_(std::move(files)), keys_(std::move(keys)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
    }
    std::vector<QString> directories;  // where each file dialog started

  private:
    void Tick() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !files_.empty()) {
            directories.push_back(dialog->directory().absolutePath());
            const fs::path file = files_.front();
            files_.pop_front();
            if (file.empty()) {
                dialog->reject();
            } else {
                dialog->selectFile(QString::fromStdString(file.string()));
                QMetaObject::invokeMethod(dialog, "accept");
            }
        } else if (qobject_cast<TfMessage*>(modal) && !keys_.empty()) {
            QTest::keyClick(modal, Qt::Key(keys_.front()));
            keys_.pop_front();
        }
    }
    std::deque<fs::path> files_;
    std::deque<int> keys_;
    QTimer timer_;
};

class GameCommandsTest : public GameWindowTest {
  protected:
    // Four computers in the play of the first deal, four tricks collected and the fifth waiting.
    TfMain& StartPlaying() {
        fs::copy_file(ZARNA_TABLE_STUB_ENGINE, programFolder_ / "liblewomat.so",
                      fs::copy_options::overwrite_existing);
        StartGame();
        TfMain& main = *program_->Main();
        main.SoundsOn = false;
        GameRandom().Seed(5);
        BoxAnswers answers(std::vector<int>(10, Qt::Key_Return));
        main.przycisk->click();
        for (int trick = 0; trick < 4; ++trick) QTest::keyClick(&main, Qt::Key_Return);
        EXPECT_EQ(main.Game().Tricks.Count, 4);
        EXPECT_TRUE(main.Table().Flags().TrickAwaitsCollection);
        return main;
    }
};

TEST_F(GameCommandsTest, TheDialogsStartInTheGameFolderWithTheFilterAndTheExtension) {
    StartGame();
    TfMain& main = *program_->Main();
    main.GameDialogFolder = Utf8ToCp1250(root_.string());
    SavedGameDialogs dialogs(main);
    for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptSave, QFileDialog::AcceptOpen}) {
        std::unique_ptr<QFileDialog> dialog = dialogs.MakeDialog(mode);
        EXPECT_EQ(dialog->acceptMode(), mode);
        EXPECT_EQ(dialog->fileMode(),
                  mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->defaultSuffix(), "ZAR");
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Gra w Zididi (*.ZAR)"});
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(fs::path(dialog->directory().absolutePath().toStdString()), root_);
    }
}

TEST_F(GameCommandsTest, SaveAsAndLoadThroughTheMenus) {
    TfMain& main = StartPlaying();
    fs::create_directory(root_ / "gry");
    const fs::path file = root_ / "gry" / "rozdanie.ZAR";
    const GameState saved = main.Game();
    {
        ModalScript script({root_ / "gry" / "rozdanie"}, {});
        main.mZapiszJako->trigger();
    }
    ASSERT_TRUE(fs::exists(file)) << "the dialog adds the extension";
    EXPECT_EQ(fs::file_size(file), 62040u);
    EXPECT_EQ(main.Game().GameFileName, Utf8ToCp1250(file.string()));
    EXPECT_EQ(main.GameDialogFolder, Utf8ToCp1250((root_ / "gry").string()));
    EXPECT_EQ(main.mZapisz->isEnabled(), main.mZapiszJako->isEnabled());

    QTest::keyClick(&main, Qt::Key_Return);  // the game goes on
    EXPECT_EQ(main.Game().Tricks.Count, 5);
    {
        // Abandon the game in progress: yes; save it: no; then the open dialog.
        ModalScript script({file}, {Qt::Key_Return, Qt::Key_Escape});
        main.mWczytaj->trigger();
        EXPECT_EQ(fs::path(script.directories.at(0).toStdString()), root_ / "gry");
    }
    EXPECT_TRUE(plainMessages_.empty()) << plainMessages_.front();
    EXPECT_EQ(main.Game().Tricks.Count, 4);
    EXPECT_EQ(main.Game().CurrentTrick, saved.CurrentTrick);
    EXPECT_TRUE(main.Table().Flags().TrickAwaitsCollection);
    EXPECT_EQ(main.Phase(), GamePhase::Play);
}

TEST_F(GameCommandsTest, TheUndoWindowTakesThePlayBack) {
    TfMain& main = StartPlaying();
    main.mDopozycji->trigger();
    ASSERT_TRUE(main.pCofnij->isVisible());
    auto* spin = main.pCofnij->findChild<QSpinBox*>("seCofnij");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), 4);
    EXPECT_EQ(spin->value(), 1);
    spin->setValue(3);
    SaveScreenshot(main, "undo_window");
    main.bCofnijOK->click();
    EXPECT_FALSE(main.pCofnij->isVisible());
    EXPECT_EQ(main.Game().Tricks.Count, 2);
    EXPECT_TRUE(main.Table().Flags().TrickAwaitsCollection) << "the third trick is played again";
}

}  // namespace
}  // namespace zarna
