// TfPersonalia: the personal-data dialog. It writes a nick and a picture into a local person of the
// roster, adding a new person or changing one, and connects the person when the lobby is connected.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "game/components/GOkno.h"
#include "game/components/flat_button.h"

namespace zarna {

class TfIkony;
class TfSiec;
struct TPlayerNode;

inline constexpr int kNickEditLength = 8;
inline constexpr int32_t kLobbyPort = 8677;

class TfPersonalia : public QDialog {
    Q_OBJECT

  public:
    explicit TfPersonalia(QWidget* parent = nullptr);

    void SetPictureChooser(TfIkony* chooser) { chooser_ = chooser; }
    void SetLobby(TfSiec* lobby) { lobby_ = lobby; }

    // The colour set's font colour for the frame's caption and the button.
    void SetFontColour(QColor colour);
    // Shows the picture of a picture number.
    void ShowPicture(uint8_t number);
    void bOKClick();

    TGOkno* GOkno1;
    QFrame* Panel1;
    QLabel* iZdjecie;
    QLineEdit* eNick;
    FlatButton* bOK;

    // 0 a new person, n >= 1 the n-th person of the roster, -1 cancelled.
    int Tag = 0;
    uint8_t PictureNumber = 0;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ChoosePicture();
    // Escape and the frame's close button: only once the roster holds a person.
    void CloseIfSomeoneIsThere();
    void ConnectPerson(TPlayerNode& node);

    TfIkony* chooser_ = nullptr;
    TfSiec* lobby_ = nullptr;
};

}  // namespace zarna
