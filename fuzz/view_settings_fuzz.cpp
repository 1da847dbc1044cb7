// The view settings "view.cfg".
#include "fuzz/fuzz_support.h"
#include "game/ui/core/view_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarna;
    const ViewSettingsRead read = ParseViewSettings(fuzz::AsText(data, size));
    if (read.Problem) {
        fuzz::Require(read.Settings == ViewSettings{}, "a damaged file gives the defaults");
        fuzz::Require(read.Problem->Text != 0 && read.Problem->Where >= 1, "a damaged file says where");
        return 0;
    }
    fuzz::Require(read.Settings.NetTimeoutTicks >= 1, "the time-out is at least one tick");
    fuzz::Require(read.Settings.ConventionsHelpFile.size() <= kHelpFileNameMaxLength &&
                      read.Settings.ProgramHelpFile.size() <= kHelpFileNameMaxLength,
                  "help file names keep their limit");
    return 0;
}
