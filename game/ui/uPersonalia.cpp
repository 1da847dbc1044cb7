#include "game/ui/uPersonalia.h"

#include <QKeyEvent>
#include <QScreen>

#include "game/components/fonts.h"
#include "game/logic/byte_codec.h"
#include "game/logic/plain_message.h"
#include "game/ui/core/uGracze.h"
#include "game/ui/core/uStale.h"
#include "game/ui/dialog_frame.h"
#include "game/ui/modal_box.h"
#include "game/ui/uIkony.h"
#include "game/ui/ui_text.h"
#include "game/ui/window_shells.h"

namespace zarna {
namespace {

constexpr int kSize = 143;

void ShowNetError(const char* error) {
    if (error) ShowPlainMessage(error);
}

}  // namespace

TfPersonalia::TfPersonalia(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("fPersonalia");
    // DejaVu Sans runs wider than the Arial the frame was sized for: 11 pixels keep the caption whole
    GOkno1 = MakeDialogFrame(*this, "Dane osobowe", kSize, kSize, 11);
    GOkno1->OnClosing = [this] {
        GOkno1->show();  // the frame's close button hid the frame
        CloseIfSomeoneIsThere();
    };

    Panel1 = new QFrame(GOkno1);
    Panel1->setGeometry(45, 35, 52, 65);
    Panel1->setFrameShape(QFrame::Box);
    iZdjecie = new QLabel(Panel1);
    iZdjecie->setObjectName("iZdjecie");
    iZdjecie->setGeometry(2, 2, 48, 48);
    iZdjecie->setScaledContents(true);
    iZdjecie->setCursor(Qt::PointingHandCursor);
    iZdjecie->installEventFilter(this);
    eNick = new QLineEdit(Panel1);
    eNick->setObjectName("eNick");
    eNick->setGeometry(2, 50, 48, 13);
    eNick->setFrame(false);
    eNick->setMaxLength(kNickEditLength);
    eNick->setAlignment(Qt::AlignCenter);
    eNick->setFont(SansFont(9, true));
    eNick->setStyleSheet("QLineEdit { background: black; color: white; padding: 0px; }");
    connect(eNick, &QLineEdit::returnPressed, this, &TfPersonalia::bOKClick);

    bOK = new FlatButton("&OK", GOkno1);
    bOK->setGeometry(10, 105, 121, 26);
    bOK->setFont(SansFont(14, true));
    connect(bOK, &QAbstractButton::clicked, this, &TfPersonalia::bOKClick);
}

void TfPersonalia::SetFontColour(QColor colour) {
    GOkno1->SetFontColor(colour);
    bOK->SetFontColor(colour);
    GOkno1->RebuildFrame = true;
}

void TfPersonalia::ShowPicture(uint8_t number) {
    PictureNumber = number;
    iZdjecie->setPixmap(chooser_ ? QPixmap::fromImage(chooser_->Picture(number)) : QPixmap());
}

void TfPersonalia::showEvent(QShowEvent* event) {
    if (const TPlayerNode* person = Tag >= 1 ? PlayerRoster().At(Tag) : nullptr) {
        eNick->setText(Ui(person->Nick));
        PictureNumber = static_cast<uint8_t>(person->Picture);
    }
    ShowPicture(PictureNumber);
    GOkno1->RebuildFrame = true;
    if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
    eNick->setFocus();
    eNick->selectAll();
}

void TfPersonalia::ChoosePicture() {
    if (!chooser_) return;
    RunModal(*chooser_);
    if (chooser_->Tag >= 1 && chooser_->Tag <= 8) ShowPicture(static_cast<uint8_t>(chooser_->Tag));
}

void TfPersonalia::CloseIfSomeoneIsThere() {
    if (!PlayerRoster().Nodes().empty()) reject();
}

void TfPersonalia::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        CloseIfSomeoneIsThere();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfPersonalia::eventFilter(QObject* watched, QEvent* event) {
    if (watched == iZdjecie && event->type() == QEvent::MouseButtonPress) {
        ChoosePicture();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfPersonalia::ConnectPerson(TPlayerNode& node) {
    const RosterNetCalls& net = RosterNet();
    // a client made before for this person is left and closed first
    node.Client = PersonClient(net.ClientInit(0, kLobbyPort, nullptr, 0));
    if (!node.Client) ShowPlainMessage(MessageText(msg::kCannotConnectLocalPlayer));
    std::array<uint8_t, LANPOST_SERVER_INFO_SIZE>& server = lobby_->SelectedServer;
    std::vector<uint8_t> size;
    ByteWriter(size).U32(LANPOST_SERVER_INFO_SIZE);
    std::copy(size.begin(), size.end(), server.begin());
    ShowNetError(net.Connect(node.Client.Get(), server.data()));
}

void TfPersonalia::bOKClick() {
    const std::string nick = ToCp1250(eNick->text());
    if (nick.empty()) return;
    TPlayerList& roster = PlayerRoster();
    std::unique_ptr<TPlayerNode> made = Tag == 0 ? std::make_unique<TPlayerNode>() : nullptr;
    TPlayerNode* node = made ? made.get() : roster.At(Tag);
    if (node) {
        const bool gameOpen = lobby_ && lobby_->NetGameOpen;
        node->SetLocalPerson(nick, PictureNumber);
        node->Desc.GameId = lobby_ ? lobby_->CurrentGameId : 0;
        if (lobby_ && lobby_->Connected) ConnectPerson(*node);
        if (gameOpen) {
            PlayerDescSlot slot = EncodePlayerDesc(node->Desc);
            const char* error = RosterNet().GameJoin(node->Client.Get(), slot.data());
            if (error) {
                ShowPlainMessage(error);
            } else {
                node->Desc = DecodePlayerDesc(slot);
            }
        }
        if (made) roster.AddPlayer(std::move(made), gameOpen);
    }
    accept();
}

}  // namespace zarna
