// The settings file "zarna3.ini": the user's choices in binary, in the Windows directory. Offsets 0..38
// hold the view flag, face set, card back, colour set, conventions, sounds and music; then the last
// folder of the saved-game dialogs and the four seats, each of which a file may end before.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/logic/convention_block.h"
#include "game/logic/uZarna.h"
#include "game/ui/core/file_problem.h"

namespace zarna {

inline constexpr size_t kSettingsHeadSize = 39;  // offsets 0..38
inline constexpr size_t kSettingsFolderMaxLength = 255;

struct SettingsFile {
    uint8_t View3D = 1;  // 1 perspective, 0 flat
    uint8_t FaceSet = 1;
    uint8_t BackSet = 1;
    uint8_t ColourSet = 1;
    ConventionBlock Conventions;
    bool SoundsOn = true;
    bool MusicOn = true;
    std::optional<std::string> DialogFolder;                  // CP1250
    std::optional<std::array<SeatRecord, kSeatCount>> Seats;  // by SeatIndex

    bool operator==(const SettingsFile&) const = default;
};

struct SettingsFileRead {
    std::optional<SettingsFile> Settings;  // nothing when the file is damaged
    std::optional<FileProblem> Problem;    // its offset in Where
};

// A file ending inside the folder or a seat record, a flag other than 0 or 1, a conventions block out
// of range, a seat record the game could not hold (or that names another seat) or bytes behind the
// seats make the file damaged. Face sets, backs and colour sets are taken as they are: see
// LimitPictureSets.
SettingsFileRead ParseSettingsFile(std::span<const uint8_t> bytes);

// The file as the program writes it: 1,448 bytes plus the folder. A folder over 255 characters is not
// cut but left out (an empty folder is written); the seats are written whole, hands included (empty
// seats of their own numbers when there are none).
std::vector<uint8_t> EncodeSettingsFile(const SettingsFile& settings);

// Puts the saved seats into the game; a seat that was not a local human becomes a computer seat, as
// network players and vacant seats of an earlier network game are not restored.
void RestoreSeats(const std::array<SeatRecord, kSeatCount>& seats, GameState& game);

// A face set or back of 0 or above 4 becomes 1, a colour set of 0 or above 8 becomes 1.
void LimitPictureSets(uint8_t& faceSet, uint8_t& backSet, uint8_t& colourSet);

}  // namespace zarna
