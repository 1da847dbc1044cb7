#include "game/ui/seating_desk.h"

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include "game/components/GOkno.h"
#include "game/components/fonts.h"
#include "game/logic/byte_codec.h"
#include "game/logic/records_codec.h"
#include "game/table/net_messages.h"
#include "game/ui/core/seating.h"
#include "game/ui/core/uGracze.h"
#include "game/ui/deal_displays.h"
#include "game/ui/modal_box.h"
#include "game/ui/uIkony.h"
#include "game/ui/uMain.h"
#include "game/ui/uPersonalia.h"
#include "game/ui/ui_text.h"
#include "game/ui/window_shells.h"

namespace zarna {
namespace {

constexpr uint8_t kMsgPersonRemoved = 23;
constexpr int kNetworkPanelHeight = 200;
constexpr int kLocalPanelHeight = 120;
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);

}  // namespace

SeatingDesk::SeatingDesk(TfMain& main, DealDisplays& displays)
    : QObject(&main), main_(main), displays_(displays) {
    TGOkno* panel = main_.pGracze;
    bKomp2 = new TGPanel(panel);
    bKomp2->setObjectName("bKomp2");
    bKomp2->resize(kSlotPicture, kSlotPicture);
    bKomp2->SetBmTlo(displays_.ComputerPicture());
    bKomp2->installEventFilter(this);
    prawo = new FlatButton(">", panel);
    prawo->setObjectName("prawo");
    prawo->resize(20, kSlotPicture);
    lewo = new FlatButton("<", panel);
    lewo->setObjectName("lewo");
    lewo->resize(20, kSlotPicture);
    connect(prawo, &QAbstractButton::clicked, this, &SeatingDesk::prawoClick);
    connect(lewo, &QAbstractButton::clicked, this, &SeatingDesk::lewoClick);
    panel->OnPaint = [this] { pGraczePaint(); };
    panel->OnResize = [this] { pGraczeResize(); };
    panel->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
        pGraczeMouseDown(button, modifiers, pos);
    };
    panel->installEventFilter(this);

    dragpanel = new QWidget(main_.centralWidget());
    dragpanel->setObjectName("dragpanel");
    dragpanel->resize(kSlotPicture, kSlotPicture);
    dragimg = new TGPanel(dragpanel);
    dragimg->setObjectName("dragimg");
    dragimg->setGeometry(0, 0, kSlotPicture, kSlotPicture);
    dragimg->setAttribute(Qt::WA_TransparentForMouseEvents);
    dragpanel->hide();
    for (QLabel* picture : displays_.bm) picture->installEventFilter(this);

    connect(main_.mDodajGracza, &QAction::triggered, this, &SeatingDesk::mDodajGraczaClick);
    connect(main_.pmDodajGracza, &QAction::triggered, this, &SeatingDesk::mDodajGraczaClick);
    connect(main_.mDaneOsobowe, &QAction::triggered, this, &SeatingDesk::mDaneOsoboweClick);
    connect(main_.pmPersonalia, &QAction::triggered, this, &SeatingDesk::pmPersonaliaClick);
    connect(main_.pmUsunGracza, &QAction::triggered, this, &SeatingDesk::pmUsunGraczaClick);
}

bool SeatingDesk::MayDrag() const {
    const bool host = main_.Lobby() && main_.Lobby()->IsHost;
    return main_.Phase() == GamePhase::Seating && (!main_.NetGameOpen() || host);
}

void SeatingDesk::RepaintPanel() {
    main_.pGracze->RebuildFrame = true;
    pGraczeResize();
    main_.pGracze->update();
}

void SeatingDesk::pGraczePaint() {
    TGOkno* panel = main_.pGracze;
    const bool net = main_.NetGameOpen();
    TPlayerList& roster = PlayerRoster();
    if (net) {
        bool vacated = false;
        for (SeatRecord& seat : main_.Game().Seats) {
            if (seat.Kind != PlayerKind::NetworkHuman) continue;
            // only a roster without any network person tells that the seat's person has gone
            if (roster.LocalCount() == roster.PlayerCount() && !roster.WithPlayerId(seat.PersonId)) {
                seat.Kind = PlayerKind::Vacant;
                vacated = true;
            }
        }
        if (vacated) displays_.UpdatePlayerPanels();
    }
    if (panel->Hidden()) return;
    const bool started = roster.RefreshPlayerList(net);
    if (main_.Lobby()) main_.Lobby()->GameStarted = started;

    QPainter painter(&panel->bmBufor);
    const int top = panel->InnerArea.top();
    const int slotCount = PlayerSlotCount(panel->width());
    painter.setFont(SansFont(9, true));
    for (int slot = 1; slot <= slotCount; ++slot) {
        const std::optional<int> position = PersonInSlot(slot, main_.PlayersScroll, roster.PlayerCount());
        if (!position) break;
        const TPlayerNode& person = *roster.At(*position);
        const int left = kSlotPitch * slot + 1;
        painter.drawImage(QRect(left, top + 5, kSlotPicture, kSlotPicture),
                          displays_.PersonPicture(person.Picture));
        const QRect plate(left, top + 53, kSlotPicture, 16);
        const bool silent = person.Kind == PersonKind::Network && person.Silent;
        painter.fillRect(plate, silent ? kRed : kNavy);
        painter.setPen(Qt::black);
        painter.drawRect(plate.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::white);
        painter.drawText(plate, Qt::AlignCenter, Ui(person.Nick));
        painter.setPen(Qt::black);
        painter.drawRect(QRect(left, top + 5, kSlotPicture + 1, 64));
        painter.setPen(kGrey);
        painter.drawRect(QRect(left - 1, top + 4, kSlotPicture + 3, 66));
    }
    panel->SetWysokosc(net ? kNetworkPanelHeight : kLocalPanelHeight);
    main_.memoKanal->setVisible(net);
    main_.eKomunikat->setVisible(net);
    if (!net && panel->height() != kLocalPanelHeight) panel->resize(panel->width(), kLocalPanelHeight);
}

void SeatingDesk::pGraczeResize() {
    TGOkno* panel = main_.pGracze;
    if (panel->Hidden()) return;
    const QRect inner = panel->InnerArea;
    QWidget* edit = main_.eKomunikat;
    edit->setGeometry(inner.left() + 5, inner.bottom() + 1 - 25, inner.width() - 10, 20);
    main_.memoKanal->setGeometry(edit->x(), inner.top() + 74, edit->width(),
                                 std::max(0, edit->y() - 2 - (inner.top() + 74)));
    bKomp2->move(inner.right() + 1 - 5 - bKomp2->width(), inner.top() + 5);
    prawo->move(bKomp2->x() - 5 - prawo->width(), inner.top() + 5);
    lewo->move(inner.left() + 5, inner.top() + 5);
    const ScrollButtons buttons =
        PlayersScrollButtons(panel->width(), main_.PlayersScroll, PlayerRoster().PlayerCount());
    lewo->setVisible(buttons.Left);
    prawo->setVisible(buttons.Right);
    panel->update();
}

void SeatingDesk::prawoClick() {
    ++main_.PlayersScroll;
    RepaintPanel();
}

void SeatingDesk::lewoClick() {
    main_.PlayersScroll = std::max(1, main_.PlayersScroll - 1);
    RepaintPanel();
}

void SeatingDesk::pGraczeMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
    TGOkno* panel = main_.pGracze;
    if (panel->Hidden()) {
        panel->DragWindow(button, modifiers, pos);
        return;
    }
    const TPlayerList& roster = PlayerRoster();
    const std::optional<int> slot =
        PlayerSlotAt(pos.x(), pos.y(), panel->InnerArea.top(), PlayerSlotCount(panel->width()));
    const std::optional<int> position =
        slot ? PersonInSlot(*slot, main_.PlayersScroll, roster.PlayerCount()) : std::nullopt;
    if (button == Qt::LeftButton && position) {
        StartPersonDrag(*position, *slot, panel->mapToGlobal(pos));
        return;
    }
    if (button == Qt::RightButton) {
        popupTag_ = position.value_or(-1);
        if (personalia_) personalia_->Tag = popupTag_;
        const bool host = main_.Lobby() && main_.Lobby()->IsHost;
        const PlayersPopup popup =
            PlayersPopupStates(position, roster, main_.NetGameOpen(), host, main_.Phase());
        main_.pmPersonalia->setEnabled(popup.PersonalData);
        main_.pmDodajGracza->setEnabled(popup.AddLocal);
        main_.mDodajGracza->setEnabled(popup.AddLocal);
        main_.pmUsunGracza->setEnabled(popup.Remove);
        main_.pmUsunIZablokuj->setEnabled(false);
        main_.pmGracze->popup(panel->mapToGlobal(pos));
        return;
    }
    panel->DragWindow(button, modifiers, pos);
}

void SeatingDesk::BeginDrag(int code, const QImage& picture, QPoint clientPos, QPoint globalPos) {
    DragCode = code;
    dragimg->SetBmTlo(picture);
    dragpanel->move(clientPos);
    dragpanel->show();
    dragpanel->raise();
    grabOffset_ = globalPos - dragpanel->mapToGlobal(QPoint(0, 0));
    dragging_ = true;
}

void SeatingDesk::FollowDrag(QPoint globalPos) {
    dragpanel->move(main_.centralWidget()->mapFromGlobal(globalPos - grabOffset_));
}

void SeatingDesk::StartSeatDrag(int panel, QPoint globalPos) {
    if (!MayDrag()) return;
    TGPanel* seat = main_.gracz[panel];
    BeginDrag(DragCodeOfSeatPanel(panel), displays_.bm[panel]->pixmap().toImage(), seat->pos(), globalPos);
}

void SeatingDesk::StartPersonDrag(int position, int slot, QPoint globalPos) {
    if (!MayDrag()) return;
    const TGOkno* panel = main_.pGracze;
    const QPoint place = panel->pos() + QPoint(kSlotPitch * slot + 1, panel->InnerArea.top() + 5);
    BeginDrag(kDragPersonBase + position, displays_.PersonPicture(PlayerRoster().At(position)->Picture),
              place, globalPos);
}

void SeatingDesk::StartComputerDrag(QPoint globalPos) {
    main_.pGracze->raise();
    if (!MayDrag()) return;
    BeginDrag(kDragComputerFirst + 1, displays_.ComputerPicture(), main_.pGracze->pos() + bKomp2->pos(),
              globalPos);
}

void SeatingDesk::graczUp() {
    dragging_ = false;
    dragpanel->hide();
    std::array<PanelBox, kSeatCount> seats;
    for (size_t i = 0; i < seats.size(); ++i) {
        const QRect box = main_.gracz[i]->geometry();
        seats[i] = {box.x(), box.y(), box.width(), box.height()};
    }
    const QRect dragged = dragpanel->geometry();
    const std::optional<SeatIndex> target =
        DropTarget({dragged.x(), dragged.y(), dragged.width(), dragged.height()}, seats);
    if (!target) return;
    for (const SeatRecord& seat : ApplyDrop(main_.Game(), DragCode, *target, PlayerRoster())) {
        std::vector<uint8_t> payload;
        ByteWriter out(payload);
        WriteRecord(out, seat);
        if (SendNetMessage) SendNetMessage(kMsgSeat, payload);
    }
    displays_.UpdatePlayerPanels();
}

void SeatingDesk::mDodajGraczaClick() { EditPersonalData(0); }

void SeatingDesk::mDaneOsoboweClick() { EditPersonalData(1); }

void SeatingDesk::pmPersonaliaClick() { EditPersonalData(popupTag_); }

void SeatingDesk::EditPersonalData(int tag) {
    if (!personalia_ || !chooser_ || tag < 0) return;
    personalia_->Tag = tag;
    personalia_->iZdjecie->setPixmap(QPixmap::fromImage(main_.QuestionPicture));
    personalia_->eNick->clear();
    personalia_->PictureNumber = 0;
    if (tag == 0) {
        RunModal(*chooser_);
        if (chooser_->Tag == 0 && PlayerRoster().PlayerCount() > 0) {
            personalia_->Tag = -1;
            return;
        }
        personalia_->ShowPicture(static_cast<uint8_t>(chooser_->Tag));
    }
    RunModal(*personalia_);
    main_.WriteLocalPersons();
    RepaintPanel();
    displays_.UpdatePlayerPanels();
}

void SeatingDesk::pmUsunGraczaClick() {
    const bool net = main_.NetGameOpen();
    std::optional<int32_t> networkId;
    // the removed local person leaves its network game and closes its client here
    RemovePerson(main_.Game(), PlayerRoster(), popupTag_, net, networkId);
    if (networkId && SendNetMessage) SendNetMessage(kMsgPersonRemoved, Int32Payload(*networkId));
    const bool started = PlayerRoster().RefreshPlayerList(net);
    if (main_.Lobby()) main_.Lobby()->GameStarted = started;
    main_.WriteLocalPersons();
    RepaintPanel();
    displays_.UpdatePlayerPanels();
}

bool SeatingDesk::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    if (dragging_) {
        if (type == QEvent::MouseMove) FollowDrag(global);
        if (type == QEvent::MouseButtonRelease) {
            FollowDrag(global);
            graczUp();
        }
        return type != QEvent::MouseButtonPress;
    }
    if (type != QEvent::MouseButtonPress || mouse->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);
    if (watched == bKomp2) {
        StartComputerDrag(global);
        return true;
    }
    for (size_t i = 0; i < displays_.bm.size(); ++i) {
        if (watched == displays_.bm[i]) {
            StartSeatDrag(static_cast<int>(i), global);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zarna
