#include "game/ui/game_commands.h"

#include <algorithm>

#include "game/ui/uMain.h"

namespace zarna {

GameCommands::GameCommands(TfMain& main) : QObject(&main), main_(main) {
    seCofnij = new QSpinBox(main_.pCofnij);
    seCofnij->setObjectName("seCofnij");
    seCofnij->setGeometry(150, 38, 70, 24);
    main_.lDoPozycji->resize(130, main_.lDoPozycji->height());

    auto on = [this](QAction* item, void (GameCommands::*handler)()) {
        connect(item, &QAction::triggered, this, handler);
    };
    on(main_.mZapisz, &GameCommands::mZapiszClick);
    on(main_.mZapiszJako, &GameCommands::mZapiszJakoClick);
    on(main_.mWczytaj, &GameCommands::mWczytajClick);
    on(main_.mDopozycji, &GameCommands::mDopozycjiClick);
    on(main_.mDoLicytacji, &GameCommands::mOdNowaLicytacjaClick);
    on(main_.mOdNowaLicytacja, &GameCommands::mOdNowaLicytacjaClick);
    on(main_.mDoRozgrywki, &GameCommands::mOdNowaRozgrywkaClick);
    on(main_.mOdNowaRozgrywka, &GameCommands::mOdNowaRozgrywkaClick);
    on(main_.mLewaOdnowa, &GameCommands::mLewaOdnowaClick);
    on(main_.mBiore, &GameCommands::mBioreClick);
    on(main_.mROzegraj, &GameCommands::mRozegrajClick);
    connect(main_.bCofnijOK, &QAbstractButton::clicked, this, &GameCommands::bOKClick);
    main_.SaveGameAskingName = [this] { main_.Table().SaveGame(true); };
}

void GameCommands::mZapiszClick() { main_.Table().SaveGame(false); }
void GameCommands::mZapiszJakoClick() { main_.Table().SaveGame(true); }
void GameCommands::mWczytajClick() { main_.Table().LoadGame(); }

void GameCommands::mDopozycjiClick() {
    TableController& table = main_.Table();
    table.mDopozycjiClick();
    const UndoBox& box = table.UndoWindow();
    if (!box.Shown) return;
    // The spin edit keeps its value between 1 and the maximum itself.
    seCofnij->setRange(1, std::max(1, box.Maximum));
    seCofnij->setValue(box.Value);
    TGOkno& window = *main_.pCofnij;
    const QWidget* client = main_.centralWidget();
    window.SetHidden(false);
    window.move((client->width() - window.width()) / 2, (client->height() - window.height()) / 2);
    window.show();
    window.raise();
}

void GameCommands::bOKClick() {
    TableController& table = main_.Table();
    table.bOKClick(seCofnij->value());
    if (table.UndoWindow().Shown) {
        seCofnij->setValue(table.UndoWindow().Value);
    } else {
        main_.pCofnij->hide();
    }
}

void GameCommands::mOdNowaLicytacjaClick() { main_.Table().mOdNowaLicytacjaClick(); }
void GameCommands::mOdNowaRozgrywkaClick() { main_.Table().mOdNowaRozgrywkaClick(); }
void GameCommands::mLewaOdnowaClick() { main_.Table().mLewaOdnowaClick(); }
void GameCommands::mBioreClick() { main_.Table().mBioreClick(true); }
void GameCommands::mRozegrajClick() { main_.Table().mRozegrajClick(); }

}  // namespace zarna
