#include "game/logic/game_logs.h"

#include <cstdio>
#include <string>

namespace zarna {
namespace {

constexpr std::array<const char*, 4> kNames = {"statelog.txt", "gamelog.txt", "netrecv.txt", "netsend.txt"};

// Opens, writes and closes; any failure just loses the line.
void WriteFile(const std::filesystem::path& file, const char* mode, std::string_view text, bool asLine) {
    std::FILE* out = std::fopen(file.c_str(), mode);
    if (!out) return;
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), out);
    if (asLine) std::fwrite("\r\n", 1, 2, out);
    std::fclose(out);
}

}  // namespace

void GameLogs::OpenLogs(const std::filesystem::path& folder) {
    if (!debug_) return;
    for (size_t i = 0; i < files_.size(); ++i) files_[i] = folder / kNames[i];
    for (LogFile log : {LogFile::Game, LogFile::NetReceived, LogFile::NetSent})
        WriteFile(files_[static_cast<size_t>(log)], "wb", {}, false);
}

void GameLogs::GameLogEnd(std::string_view text) { GameLogLine("end of " + std::string(text)); }

void GameLogs::StateLogLine(std::string_view text) {
    if (debug_ && Bound()) WriteFile(files_[static_cast<size_t>(LogFile::State)], "wb", text, true);
}

void GameLogs::AppendLine(LogFile log, std::string_view text) {
    if (debug_ && Bound()) WriteFile(files_[static_cast<size_t>(log)], "ab", text, true);
}

GameLogs& Logs() {
    static GameLogs logs;
    return logs;
}

}  // namespace zarna
