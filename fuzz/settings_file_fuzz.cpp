// The settings file "zarna3.ini": what is accepted is sound and is written back the same.
#include "fuzz/fuzz_support.h"
#include "game/ui/core/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarna;
    const SettingsFileRead read = ParseSettingsFile({data, size});
    fuzz::Require(read.Settings.has_value() != read.Problem.has_value(), "either settings or a problem");
    if (read.Problem) {
        fuzz::Require(read.Problem->Text != 0 && read.Problem->Where >= 0 &&
                          static_cast<size_t>(read.Problem->Where) <= size,
                      "a damaged file says where");
        return 0;
    }
    const SettingsFile& settings = *read.Settings;
    fuzz::Require(IsValidConventionBlock(settings.Conventions), "the conventions are in range");
    if (settings.Seats) {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            fuzz::Require((*settings.Seats)[seat].Seat == seat, "each seat names itself");
            fuzz::Require((*settings.Seats)[seat].Hand.Count <= CardList::kCapacity, "hands fit");
        }
    }
    const std::vector<uint8_t> written = EncodeSettingsFile(settings);
    const SettingsFileRead again = ParseSettingsFile(written);
    fuzz::Require(again.Settings.has_value(), "the settings written read back");
    // The program always writes the seats; a file that ended before them reads back with empty ones.
    SettingsFile expected = settings;
    expected.DialogFolder = settings.DialogFolder.value_or("");
    if (!settings.Seats) expected.Seats = again.Settings->Seats;
    fuzz::Require(*again.Settings == expected, "the settings read back as written");
    return 0;
}
