#include "game/ui/saved_game_dialogs.h"

#include "game/ui/modal_box.h"
#include "game/ui/uMain.h"
#include "game/ui/ui_text.h"
#include "platform/cp1250.h"

namespace zarna {
namespace {

constexpr int kFilterText = 197;
constexpr const char* kBuiltInFilter = "Gra w Zididi|*.ZAR";
constexpr const char* kExtension = "ZAR";

QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

QStringList FileFilterOf(std::string_view cp1250Filter) {
    const QStringList parts = Ui(cp1250Filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
        filters << parts[i] + " (" + patterns + ")";
    }
    return filters;
}

std::unique_ptr<QFileDialog> SavedGameDialogs::MakeDialog(QFileDialog::AcceptMode mode) const {
    auto dialog = std::make_unique<QFileDialog>(&main_);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog->setDefaultSuffix(kExtension);
    const std::string& filter = main_.Texts().Text(kFilterText);
    dialog->setNameFilters(FileFilterOf(filter.empty() ? kBuiltInFilter : filter));
    dialog->setDirectory(PathText(Cp1250ToUtf8(main_.GameDialogFolder)));
    return dialog;
}

std::optional<std::filesystem::path> SavedGameDialogs::Run(QFileDialog& dialog) {
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const std::filesystem::path chosen = dialog.selectedFiles().front().toStdString();
    main_.GameDialogFolder = Utf8ToCp1250(chosen.parent_path().string());
    return chosen;
}

std::optional<std::filesystem::path> SavedGameDialogs::ChooseSaveFile(const std::filesystem::path& proposed) {
    std::unique_ptr<QFileDialog> dialog = MakeDialog(QFileDialog::AcceptSave);
    if (!proposed.empty()) dialog->selectFile(PathText(proposed));
    return Run(*dialog);
}

std::optional<std::filesystem::path> SavedGameDialogs::ChooseOpenFile() {
    std::unique_ptr<QFileDialog> dialog = MakeDialog(QFileDialog::AcceptOpen);
    return Run(*dialog);
}

void SavedGameDialogs::EnableSaveUnderName() { main_.mZapisz->setEnabled(main_.mZapiszJako->isEnabled()); }

}  // namespace zarna
