// A game program started in temporary program and settings folders, with its boxes answered by keys.
#pragma once

#include <QPoint>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/components/tests/qt_test_support.h"
#include "game/ui/game_program.h"

namespace zarna {

class TfMain;
struct CardList;

// The window point at which a click hits card n of the hand at a screen position (the hand sorted as
// drawn); none when no visible part of it is found.
std::optional<QPoint> PointOnCard(TfMain& main, int position, CardList& hand, int n);

// Answers the modal boxes as they come up, one key each (Qt::Key_Return, Qt::Key_Escape), and keeps
// the caption and text of each game message box it answered.
class BoxAnswers {
  public:
    explicit BoxAnswers(std::vector<int> keys);
    ~BoxAnswers();
    std::vector<std::string> Seen;  // "caption: text", UTF-8
    size_t Left() const { return keys_.size() - next_; }

  private:
    void Tick();
    std::vector<int> keys_;
    size_t next_ = 0;
    QTimer timer_;
};

class GameWindowTest : public QtWidgetTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file into the program folder (CP1250 bytes as given).
    void WriteProgramFile(const std::string& name, const std::string& bytes);
    void WriteSettingsFile(const std::string& name, const std::string& bytes);
    void RemoveProgramFile(const std::string& name);
    // An engine that plays a legal card in place of the stand-in, so computer seats can play a deal out.
    void UsePlayingEngine();
    // The program up to its windows; then ShowMain.
    void CreateGame();
    void StartGame() {
        CreateGame();
        program_->ShowMain();
    }
    void FinishGame() { program_->Finish(); }

    std::filesystem::path root_, programFolder_, windowsFolder_;
    std::unique_ptr<GameProgram> program_;
    std::vector<std::string> plainMessages_;  // UTF-8
    int personalDataFlows_ = 0;
};

}  // namespace zarna
