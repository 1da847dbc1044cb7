// The table's windows as the controller sees them: every call goes to the main window.
#pragma once

#include "game/table/table_ports.h"

namespace zarna {

class TfMain;

class MainTableView final : public TableView {
  public:
    explicit MainTableView(TfMain& main) : main_(main) {}

    void RepaintTable() override;
    void HideGameWindows() override;
    void ShowLobbyLayout() override;
    void ShowBiddingLayout() override;
    void ShowPlayLayout() override;
    void ShowAuctionResult() override;
    void ShowScoreLayout() override;
    void ShowScoreSheet() override;
    void HideScoreSheet() override;
    void FillBiddingHistory() override;
    void FillPlayHistory() override;
    void UpdatePlayerPanels() override;
    void UpdateTurnIndicator() override;
    void UpdateBidBox() override;
    void UpdateMenus() override;
    void ProcessPendingEvents() override;
    void SetBusy(bool busy) override;
    bool HasPrinter() override;
    bool PrintPlayerCards(SeatIndex seat) override;

  private:
    TfMain& main_;
    bool busy_ = false;
};

}  // namespace zarna
