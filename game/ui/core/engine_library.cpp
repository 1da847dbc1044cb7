#include "game/ui/core/engine_library.h"

#include <type_traits>

#include "engine/lewomat.h"

namespace zarna {
namespace {

template <typename Fn>
void BindOne(DynamicLibrary& library, const char* name, Fn*& function, std::string& missing) {
    function = library.Bind<Fn>(name);
    if (!function) missing += (missing.empty() ? "" : ", ") + std::string(name);
}

}  // namespace

bool EngineLibrary::Load(const std::filesystem::path& file) {
    // The functions are bound with the types that the engine's header declares.
    static_assert(std::is_same_v<decltype(Functions::CreateGame), decltype(&::CreateGame)>);
    static_assert(std::is_same_v<decltype(Functions::GiveCard), decltype(&::GiveCard)>);
    static_assert(std::is_same_v<decltype(Functions::SetTrumphColor), decltype(&::SetTrumphColor)>);
    static_assert(std::is_same_v<decltype(Functions::SetBeginner), decltype(&::SetBeginner)>);
    static_assert(std::is_same_v<decltype(Functions::SetTurn), decltype(&::SetTurn)>);
    static_assert(std::is_same_v<decltype(Functions::PutCardOnTable), decltype(&::PutCardOnTable)>);
    static_assert(std::is_same_v<decltype(Functions::FindBestMove), decltype(&::FindBestMove)>);
    static_assert(std::is_same_v<decltype(Functions::GetProgress), decltype(&::GetProgress)>);
    static_assert(std::is_same_v<decltype(Functions::SetContractPlayer), decltype(&::SetContractPlayer)>);
    static_assert(std::is_same_v<decltype(Functions::HowMuchWillWeTake), decltype(&::HowMuchWillWeTake)>);
    static_assert(std::is_same_v<decltype(Functions::BrakeFindingBestMove), decltype(&::BrakeFindingBestMove)>);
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
