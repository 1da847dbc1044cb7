// The save and open dialogs of the saved game: the filter of the language file, the extension "ZAR",
// and one start folder for both, kept by the main window and moved to every file chosen.
#pragma once

#include <QFileDialog>
#include <QStringList>
#include <memory>
#include <string_view>

#include "game/table/table_ports.h"

namespace zarna {

class TfMain;

// A file filter written as "text|patterns|text|patterns" (patterns joined by ';') in Qt's form.
QStringList FileFilterOf(std::string_view cp1250Filter);

class SavedGameDialogs final : public GameFileDialogs {
  public:
    explicit SavedGameDialogs(TfMain& main) : main_(main) {}

    std::optional<std::filesystem::path> ChooseSaveFile(const std::filesystem::path& proposed) override;
    std::optional<std::filesystem::path> ChooseOpenFile() override;
    void EnableSaveUnderName() override;

    // The dialog as either command shows it.
    std::unique_ptr<QFileDialog> MakeDialog(QFileDialog::AcceptMode mode) const;

  private:
    std::optional<std::filesystem::path> Run(QFileDialog& dialog);

    TfMain& main_;
};

}  // namespace zarna
