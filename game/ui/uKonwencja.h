// TfKonwencja: the bidding system and its convention options. The dialog edits a working copy of the
// game's convention block, one block per system visited; OK writes the visited systems into
// "gracz.rd" and hands the block to the game, Cancel and the close button change nothing.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <array>
#include <map>

#include "game/components/GOkno.h"
#include "game/components/PageControl2.h"
#include "game/components/flat_button.h"
#include "game/logic/convention_block.h"
#include "game/logic/data_paths.h"
#include "game/logic/text_tables.h"
#include "game/ui/core/language_file.h"

namespace zarna {

class TfKonwencja : public QDialog {
    Q_OBJECT

  public:
    // `block` is the game's live block; `names` the conventions name table ("konw.txt").
    TfKonwencja(ConventionBlock& block, DataFilePaths paths, const TextTable& names, QWidget* parent = nullptr);

    // The colour set's font colour for the frame's caption and the OK button.
    void SetFontColour(QColor colour);
    // The captions the language file gives the dialog.
    void ApplyLanguageTexts(const LanguageTable& texts);

    // The code of the system at each position of the sorted system list.
    std::array<uint8_t, kSystemCount> SystemCodeTable{};
    // Off while the player may only look: the option groups, OK and the factory button are disabled
    // and nothing is written.
    bool Editable = true;
    // 1 after OK, 0 after Cancel or the close button.
    int Tag = 0;

    // Working copy to controls, with the dependency rules; controls to bytes 1..32 of the working copy.
    void ShowConventions();
    void ReadConventions();
    const ConventionBlock& Shown() const { return working_; }

    TGOkno* GOkno1;
    QGroupBox *gbSystem, *gbOtwarcia, *gbPoBezAtu, *gbPo1nt, *gbPo2nt, *gbPo1Starszy, *gbPo1Trefl,
        *gbDwustronna, *gbSzlemowa;
    TPageControl2* PageControl1;
    QComboBox* cbSystem;
    FlatButton *bOK, *SpeedButton1, *bOrginal;
    // The option controls by block byte 1..32 (index 0 unused).
    std::array<QWidget*, ConventionBlock::kSize> Options{};

    QComboBox* Combo(size_t byte) const;
    QCheckBox* Check(size_t byte) const;

    void bOkClick();
    void SpeedButton1Click();
    void bOrginalClick();
    void GOkno1Closing();
    void cbSystemChange();
    void cbSila1ntChange();
    void cb1nt2cChange();
    void chbFStaymanClick();
    void chbTransferyClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormCreate(const TextTable& names);
    void FormShow();
    void BuildPages(const TextTable& names);
    bool FormKeyPress(int key, const QString& text);
    void SetMagisterRule(bool strongRange);
    void SetStaymanRule();

    ConventionBlock& block_;
    DataFilePaths paths_;
    ConventionBlock working_;
    std::map<uint8_t, ConventionBlock> visited_;  // systems left in the list during this showing
};

}  // namespace zarna
