#include "game/ui/core/engine_library.h"

namespace zarna {
namespace {

template <typename Fn>
void BindOne(DynamicLibrary& library, const char* name, Fn*& function, std::string& missing) {
    function = library.Bind<Fn>(name);
    if (!function) missing += (missing.empty() ? "" : ", ") + std::string(name);
}

}  // namespace

bool EngineLibrary::Load(const std::filesystem::path& file) {
    Unload();
    if (!library_.Open(file)) {
        error_ = library_.Error();
        return false;
    }
    Functions bound;
    std::string missing;
    BindOne(library_, "CreateGame", bound.CreateGame, missing);
    BindOne(library_, "GiveCard", bound.GiveCard, missing);
    BindOne(library_, "SetTrumphColor", bound.SetTrumphColor, missing);
    BindOne(library_, "SetBeginner", bound.SetBeginner, missing);
    BindOne(library_, "SetTurn", bound.SetTurn, missing);
    BindOne(library_, "PutCardOnTable", bound.PutCardOnTable, missing);
    BindOne(library_, "FindBestMove", bound.FindBestMove, missing);
    BindOne(library_, "GetProgress", bound.GetProgress, missing);
    BindOne(library_, "SetContractPlayer", bound.SetContractPlayer, missing);
    BindOne(library_, "HowMuchWillWeTake", bound.HowMuchWillWeTake, missing);
    BindOne(library_, "BrakeFindingBestMove", bound.BrakeFindingBestMove, missing);
    if (!missing.empty()) {
        error_ = file.string() + ": missing " + missing;
        library_.Close();
        return false;
    }
    functions_ = bound;
    error_.clear();
    return true;
}

void EngineLibrary::Unload() {
    functions_ = {};
    library_.Close();
}

}  // namespace zarna
