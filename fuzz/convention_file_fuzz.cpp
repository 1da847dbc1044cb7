// The convention files: the input is "gracz.rd", beside a sound "orginal.rd". Reads take only sound
// blocks; writes into a damaged file are refused and leave it as it was.
#include "fuzz/fuzz_support.h"
#include "game/logic/convention_files.h"
#include "platform/file_io.h"

namespace {

using namespace zarna;

ConventionBlock EmptyBlockOf(uint8_t code) {
    ConventionBlock block;
    block.Bytes[0] = code;
    return block;
}

std::vector<uint8_t> FactoryFile() {
    std::array<ConventionBlock, kSystemCount> blocks;
    for (uint8_t code = 0; code < kSystemCount; ++code) blocks[code] = EmptyBlockOf(code);
    return EncodeConventionFile(0, blocks);
}

std::string Contents(const std::filesystem::path& file) { return ReadWholeFile(file).value_or("(none)"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const fuzz::ScratchFolder& folder = fuzz::Scratch();
    static const std::vector<uint8_t> factory = FactoryFile();
    folder.Write("orginal.rd", factory);
    const std::filesystem::path player = folder.Write("gracz.rd", bytes);
    const DataFilePaths paths(folder.Path());

    const ConventionsAtStart start = LoadConventionsAtStart(paths);
    fuzz::Require(IsValidConventionBlock(start.Block), "the block at start is sound");
    if (!start.PlayerFileError) {
        const uint8_t code = ReadCurrentSystem(player);
        fuzz::Require(start.Block == LoadSystemConventions(player, code), "the player's block is used");
        fuzz::Require(start.Block.SystemCode() == code, "the block is of the current system");
    }

    const uint8_t code = size > 0 ? data[0] % kSystemCount : 0;
    try {
        const ConventionBlock block = LoadSystemConventions(player, code);
        fuzz::Require(IsValidConventionBlock(block) && block.SystemCode() == code, "a loaded block is sound");
    } catch (const DataFileError& error) {
        fuzz::Require(!error.Problem().empty(), "a refusal says why");
    }

    const std::string before = Contents(player);
    ConventionBlock changed = EmptyBlockOf(code);
    changed.Bytes[1] = 1;
    try {
        SaveSystemConventions(player, code, changed);
        fuzz::Require(size == kConventionFileSize, "only a whole file is written into");
        std::string expected = before;
        std::copy(changed.Bytes.begin(), changed.Bytes.end(),
                  expected.begin() + 1 + code * ConventionBlock::kSize);
        fuzz::Require(Contents(player) == expected, "the write changes its slot only");
    } catch (const DataFileError&) {
        fuzz::Require(Contents(player) == before, "a refused write changes nothing");
    }
    return 0;
}
