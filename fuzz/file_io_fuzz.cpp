// Whole-file writing and reading: any bytes written atomically read back unchanged.
#include "fuzz/fuzz_support.h"
#include "platform/file_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarna;
    const std::string_view bytes = fuzz::AsText(data, size);
    const std::filesystem::path file = fuzz::Scratch().Path() / "plik.bin";
    std::string error;
    fuzz::Require(WriteFileAtomically(file, bytes, &error), "the write succeeds");
    const std::optional<std::string> read = ReadWholeFile(file);
    fuzz::Require(read.has_value() && *read == bytes, "the file reads back as written");
    return 0;
}
