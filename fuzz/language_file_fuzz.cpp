// The language file "jezyk.txt".
#include "fuzz/fuzz_support.h"
#include "game/ui/core/language_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarna;
    const LanguageFile file = ParseLanguageFile(fuzz::AsText(data, size));
    for (int index = 1; index <= kLanguageTableSize; ++index) {
        if (file.Table.Defined(index)) {
            fuzz::Require(file.Table.Text(index).size() <= kLanguageTextMaxLength, "texts keep their limit");
        } else {
            fuzz::Require(file.Table.Text(index).empty(), "an undefined text is empty");
        }
    }
    fuzz::Require(!file.Table.Defined(0) && !file.Table.Defined(kLanguageTableSize + 1), "the range holds");
    int previous = 0;
    for (int line : file.BadLines) {
        fuzz::Require(line > previous && static_cast<size_t>(line) <= size + 1, "bad lines are real lines");
        previous = line;
    }
    return 0;
}
