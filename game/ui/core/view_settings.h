// The view settings "view.cfg": a text file beside the program, edited by hand, never written by it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/ui/core/file_problem.h"

namespace zarna {

struct Rgb {
    uint8_t R = 0, G = 0, B = 0;
    bool operator==(const Rgb&) const = default;
};

// One colour per colour set 1..6.
using ColourTable = std::array<Rgb, 6>;

// Colour sets 1..6 take their own entry; 7, 8 and any other value take entry 1.
Rgb ColourOfSet(const ColourTable& table, int colourSet);

struct ViewSettings {
    bool DebugFlag = false;
    std::string ConventionsHelpFile;  // relative to the program folder
    std::string ProgramHelpFile;
    bool PrintingEnabled = true;
    ColourTable TableColours = Filled({0, 192, 0});
    ColourTable WindowFontColours = Filled({0, 0, 0});
    bool SoundDefault = true;
    ColourTable CardFrameOuterColours = Filled({0, 128, 255});
    ColourTable CardFrameInnerColours = Filled({0, 0, 255});
    int32_t NetTimeoutTicks = 1500;  // of the 10 ms polling timer
    bool NetTimeoutOn = false;

    bool operator==(const ViewSettings&) const = default;

  private:
    static ColourTable Filled(Rgb colour) { return {colour, colour, colour, colour, colour, colour}; }
};

struct ViewSettingsRead {
    ViewSettings Settings;  // the defaults when the file is damaged
    std::optional<FileProblem> Problem;
};

inline constexpr size_t kHelpFileNameMaxLength = 255;

// Lines 1..37 are required; lines 38..40 (label, time-out ticks, time-out switch) are read when the file
// goes on after line 37. A number's low 8 bits make a colour component. A line that does not start with
// its numbers, a time-out below one tick, a help file name over 255 characters or a file that ends
// early is a damaged file.
ViewSettingsRead ParseViewSettings(std::string_view bytes);

}  // namespace zarna
