// The diagnostic logs in the program folder, written only while the debug flag is set: "statelog.txt"
// (the last state line), "gamelog.txt" (appended lines) and the network session's "netrecv.txt" and
// "netsend.txt". Texts are code page 1250; lines end with CR LF. Failures lose the line and nothing else.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace zarna {

enum class LogFile { State, Game, NetReceived, NetSent };

class GameLogs {
public:
    void SetDebugFlag(bool on) { debug_ = on; }
    bool DebugFlag() const { return debug_; }

    // Binds the four files to `folder` and empties the game and network logs; the state log is kept.
    void OpenLogs(const std::filesystem::path& folder);
    void GameLogLine(std::string_view text) { AppendLine(LogFile::Game, text); }
    void GameLogEnd(std::string_view text);
    // Rewrites the state log with this one line.
    void StateLogLine(std::string_view text);
    // Appends one line to a log; the network session writes its two logs with it.
    void AppendLine(LogFile log, std::string_view text);

private:
    bool Bound() const { return !files_[0].empty(); }

    bool debug_ = false;
    std::array<std::filesystem::path, 4> files_;
};

// The game's logs (the debug flag comes from "view.cfg").
GameLogs& Logs();

inline void OpenLogs(const std::filesystem::path& folder) { Logs().OpenLogs(folder); }
inline void GameLogLine(std::string_view text) { Logs().GameLogLine(text); }
inline void GameLogEnd(std::string_view text) { Logs().GameLogEnd(text); }
inline void StateLogLine(std::string_view text) { Logs().StateLogLine(text); }

}  // namespace zarna
