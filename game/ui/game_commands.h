// The main window's commands of the saved game, of undo and restart, of the claim and of automatic
// play: their menu items, the undo window "Cofnij" with its spin edit, and the save offered at exit.
#pragma once

#include <QObject>
#include <QSpinBox>

namespace zarna {

class TfMain;

class GameCommands : public QObject {
    Q_OBJECT

  public:
    explicit GameCommands(TfMain& main);

    void mZapiszClick();
    void mZapiszJakoClick();
    void mWczytajClick();
    void mDopozycjiClick();
    void bOKClick();  // the undo window's OK
    void mOdNowaLicytacjaClick();
    void mOdNowaRozgrywkaClick();
    void mLewaOdnowaClick();
    void mBioreClick();
    void mRozegrajClick();

    QSpinBox* seCofnij;  // "Do pozycji"

  private:
    TfMain& main_;
};

}  // namespace zarna
