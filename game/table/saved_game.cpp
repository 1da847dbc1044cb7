// Saving the game to a file and loading it again: the game goes on where it was saved.
#include <system_error>

#include "game/logic/plain_message.h"
#include "game/table/game_file.h"
#include "game/table/table_controller.h"
#include "game/ui/core/format_template.h"
#include "game/ui/core/uStale.h"
#include "platform/cp1250.h"
#include "platform/file_io.h"

namespace zarna {
namespace {

constexpr size_t kGameFileNameCapacity = 255;

// The name under which the game state keeps a file: its path in CP1250. None when the path is longer
// than the state can hold or has a character CP1250 lacks, since the name would then lead elsewhere.
std::optional<std::string> GameFileNameOf(const std::filesystem::path& file) {
    const std::string path = file.string();
    std::string name = Utf8ToCp1250(path);
    if (name.size() > kGameFileNameCapacity || Cp1250ToUtf8(name) != path) return std::nullopt;
    return name;
}

std::filesystem::path PathOfGameFileName(const std::string& name) { return Cp1250ToUtf8(name); }

std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

void TableController::SaveGame(bool askName) {
    std::filesystem::path file = PathOfGameFileName(game_.GameFileName);
    if (askName || game_.GameFileName.empty()) {
        const std::optional<std::filesystem::path> chosen = ports_.Files.ChooseSaveFile(file);
        if (!chosen) return;
        const std::optional<std::string> name = GameFileNameOf(*chosen);
        if (!name) {
            ShowPlainMessage(
                FormatTemplate(MessageText(msg::kGameFileNameUnfit), Utf8ToCp1250(chosen->string())));
            return;
        }
        game_.GameFileName = *name;
        file = *chosen;
    }
    // Written beside the old file and renamed over it, so a failed save leaves the old one whole.
    if (!WriteFileAtomically(file, AsText(EncodeGameFile(game_, history_)))) {
        ShowPlainMessage(MessageText(msg::kCannotWriteFile) + " " + game_.GameFileName);
        return;
    }
    ports_.Files.EnableSaveUnderName();
}

void TableController::LoadGame() {
    Chain([&] {
        if (!ConfirmAbandonGame(true)) return;
        const std::optional<std::filesystem::path> chosen = ports_.Files.ChooseOpenFile();
        if (!chosen) return;
        const std::string shownName = Utf8ToCp1250(chosen->string());
        std::error_code error;
        const bool regular = std::filesystem::is_regular_file(*chosen, error);
        const uintmax_t size = regular ? std::filesystem::file_size(*chosen, error) : 0;
        if (!regular || error) {
            ShowPlainMessage(MessageText(msg::kFileReadError) + shownName);
            return;
        }
        std::string problem;
        std::optional<SavedGame> saved;
        if (std::optional<std::string> why = FindGameFileSizeProblem(size)) {
            problem = *why;
        } else {
            const std::optional<std::string> bytes = ReadWholeFile(*chosen);
            if (!bytes) {
                ShowPlainMessage(MessageText(msg::kFileReadError) + shownName);
                return;
            }
            saved = DecodeGameFile(AsBytes(*bytes), problem);
        }
        if (!saved) {
            ShowPlainMessage(FormatTemplate(MessageText(msg::kSavedGameRefused), shownName, problem));
            return;
        }
        // "&Zapisz" writes back to the file loaded, never to a name the file itself carries.
        saved->Game.GameFileName = GameFileNameOf(*chosen).value_or(std::string());
        ReplaceGame(std::move(saved->Game), std::move(saved->History));
    });
}

void TableController::ReplaceGame(GameState game, DealHistory history) {
    game_ = std::move(game);
    history_ = std::move(history);
    flags_.AutoPlay = flags_.DummyPlaysForComputer = false;
    flags_.HumanToBid = flags_.AwaitingNetworkCall = false;
    flags_.HumanPlaysOwnHand = flags_.HumanPlaysDummy = flags_.AwaitingNetworkCard = false;
    flags_.TrickAwaitsCollection = false;
    menus_.ConventionsEditable = false;
    Advance();
    ResumeGame();
}

}  // namespace zarna
