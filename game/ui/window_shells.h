// The dialogs that start-up creates before their own work is built: each is an empty window of its
// final class, created in the start-up order, until its unit fills it in.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "netlib/lanpost.h"

namespace zarna {

class TfSiec : public QDialog {  // the network lobby
    Q_OBJECT
  public:
    explicit TfSiec(QWidget* parent = nullptr);

    bool NetGameOpen = false;  // a network game is open at this station
    bool IsHost = false;       // this station created it
    bool GameStarted = false;
    bool Connected = false;  // the lobby is connected to a server
    std::array<uint8_t, LANPOST_SERVER_INFO_SIZE> SelectedServer{};  // the ServerInfo chosen in the lobby
    int32_t CurrentGameId = 0;
};

class TfNowa : public QDialog {  // a new network game
    Q_OBJECT
  public:
    explicit TfNowa(QWidget* parent = nullptr);
};

class TMRozdaj : public QDialog {  // the deal-constraint form, never shown
    Q_OBJECT
  public:
    explicit TMRozdaj(QWidget* parent = nullptr);
};

}  // namespace zarna
