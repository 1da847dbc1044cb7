// The main window's commands that are no part of a larger flow: the conventions dialog,
// revealing and hiding hands, the floating windows, help, music and sounds, automatic bidding, the
// test menu with its deal typed in by hand, and the Enter key that goes on to the next deal.
#pragma once

#include <QAction>
#include <QObject>
#include <QPoint>
#include <array>
#include <utility>
#include <vector>

#include "game/ui/core/cd_music.h"
#include "game/ui/core/language_file.h"

namespace zarna {

class TfKonwencja;
class TfMain;
class TfRozdawanie;

class MenuCommands : public QObject {
    Q_OBJECT

  public:
    explicit MenuCommands(TfMain& main);

    void SetDialogs(TfKonwencja* conventions, TfRozdawanie* dealEntry);
    TfKonwencja* Conventions() const { return conventions_; }
    // After the settings are read: the music is tested and started, the test menu shows in debug mode.
    void ApplySettings();
    void ApplyLanguageTexts(const LanguageTable& texts);
    // At exit: the CD stops and closes.
    void Shutdown();
    bool MusicOn() const { return music_.On(); }

    void mKonwencjaClick();
    void mOdkryjSeatClick(int seat);  // mOdkryjSClick .. mOdkryjEClick
    void mZakryjSeatClick(int seat);
    void mOdkryjAllClick();
    void mZakryjAllClick();
    // A right click on the table: over a hand in the auction or the play, the pop-up "Odkryj", "Zakryj",
    // "Obróć karty" opens for that seat.
    void ShowHandMenu(QPoint pixel, QPoint globalPosition);
    void mOdkryjClick();  // the table's pop-up, for the seat in the main window's Tag
    void mZakryjClick();
    void mObrocClick();
    void mGraczeClick();
    void mHstLicytacjiClick();
    void mHstRozgrywkiClick();
    void mOpisKonwencjiClick();
    void mPomocClick();
    void mMuzykaClick();
    void mDzwiekiClick();
    void mLicytujClick();
    void mRozdanieClick();
    // The test menu's marks, handed to the deal.
    void TestMarksChanged();
    // Enter goes on from the score sheet; false when it does nothing here.
    bool FormKeyPress(int key);
    // Once the displays exist: a click in the histories, the score sheet or on the roster's arrows brings
    // its floating window to the front.
    void RaiseWindowsOnClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SetRevealed(int seat, bool revealed);
    void ToggleWindow(QWidget* window, QAction* item);
    void OpenHelp(const std::string& page);

    TfMain& main_;
    CdAudio cd_;
    CdMusic music_{cd_};
    TfKonwencja* conventions_ = nullptr;
    TfRozdawanie* dealEntry_ = nullptr;
    // A control and the floating window a click on it brings to the front.
    std::vector<std::pair<QObject*, QWidget*>> raisers_;
};

}  // namespace zarna
