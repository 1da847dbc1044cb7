// The card-play engine library, opened from the program folder and bound by the names of its exports.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/dynamic_library.h"

namespace zarna {

inline constexpr const char* kEngineLibraryFile = "liblewomat.so";

// Either all eleven functions are bound or none: a library without one of them stays unloaded, and
// every call then returns false without calling anything.
class EngineLibrary {
  public:
    bool Load(const std::filesystem::path& file);
    void Unload();
    bool Loaded() const { return functions_.CreateGame != nullptr; }
    // Why the last Load failed: the library's error or the names it does not export.
    const std::string& Error() const { return error_; }

    bool CreateGame() { return Call(functions_.CreateGame); }
    bool GiveCard(int32_t player, int32_t suit, int32_t rank) {
        return Call(functions_.GiveCard, player, suit, rank);
    }
    bool SetTrumphColor(int32_t suit) { return Call(functions_.SetTrumphColor, suit); }
    bool SetBeginner(int32_t player) { return Call(functions_.SetBeginner, player); }
    bool SetTurn(int32_t count) { return Call(functions_.SetTurn, count); }
    bool PutCardOnTable(int32_t player, int32_t suit, int32_t rank) {
        return Call(functions_.PutCardOnTable, player, suit, rank);
    }
    bool FindBestMove(int32_t level, int32_t* move) { return Call(functions_.FindBestMove, level, move); }
    bool GetProgress(int32_t* total, int32_t* done) { return Call(functions_.GetProgress, total, done); }
    bool SetContractPlayer(int32_t player) { return Call(functions_.SetContractPlayer, player); }
    bool HowMuchWillWeTake(int32_t* tricks, int32_t* moves) {
        return Call(functions_.HowMuchWillWeTake, tricks, moves);
    }
    bool BrakeFindingBestMove() { return Call(functions_.BrakeFindingBestMove); }

  private:
    struct Functions {
        void (*CreateGame)() = nullptr;
        void (*GiveCard)(int32_t, int32_t, int32_t) = nullptr;
        void (*SetTrumphColor)(int32_t) = nullptr;
        void (*SetBeginner)(int32_t) = nullptr;
        void (*SetTurn)(int32_t) = nullptr;
        void (*PutCardOnTable)(int32_t, int32_t, int32_t) = nullptr;
        void (*FindBestMove)(int32_t, int32_t*) = nullptr;
        void (*GetProgress)(int32_t*, int32_t*) = nullptr;
        void (*SetContractPlayer)(int32_t) = nullptr;
        void (*HowMuchWillWeTake)(int32_t*, int32_t*) = nullptr;
        void (*BrakeFindingBestMove)() = nullptr;
    };

    template <typename Fn, typename... Args>
    bool Call(Fn* function, Args... args) {
        if (!Loaded()) return false;
        function(args...);
        return true;
    }

    DynamicLibrary library_;
    Functions functions_;
    std::string error_;
};

}  // namespace zarna
