#include "game/logic/convention_files.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "game/logic/byte_codec.h"

namespace zarna {
namespace {

size_t SlotOffset(uint8_t code) { return 1 + size_t{code} * ConventionBlock::kSize; }

void CheckCode(const std::filesystem::path& file, uint8_t code) {
    if (code >= kSystemCount)
        throw DataFileError(file, "kod systemu " + std::to_string(code) + " spoza zakresu 0..9");
}

std::string ReadConventionFile(const std::filesystem::path& file) {
    std::string content = ReadDataFile(file);
    if (content.size() != kConventionFileSize)
        throw DataFileError(file, "plik ma " + std::to_string(content.size()) + " bajtów zamiast " +
                                      std::to_string(kConventionFileSize));
    return content;
}

// Overwrites bytes in place: the file must exist with its full size.
void WriteInPlace(const std::filesystem::path& file, size_t offset, const std::vector<uint8_t>& bytes) {
    ReadConventionFile(file);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    if (!out) throw DataFileError(file, "nie można otworzyć pliku do zapisu");
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) throw DataFileError(file, "błąd zapisu");
}

void RequireBlockOf(uint8_t code, const ConventionBlock& block) {
    if (block.SystemCode() != code || !IsValidConventionBlock(block))
        throw std::invalid_argument("convention block does not fit system " + std::to_string(code));
}

}  // namespace

ConventionBlock LoadSystemConventions(const std::filesystem::path& file, uint8_t code) {
    CheckCode(file, code);
    const std::string content = ReadConventionFile(file);
    ConventionBlock block;
    ByteReader reader(std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()));
    reader.Skip(SlotOffset(code));
    reader.Bytes(block.Bytes);
    if (block.SystemCode() != code)
        throw DataFileError(file, "blok systemu " + std::to_string(code) + " ma kod " +
                                      std::to_string(block.SystemCode()));
    if (!IsValidConventionBlock(block))
        throw DataFileError(file, "blok systemu " + std::to_string(code) + ": " +
                                      DescribeInvalidConventionBlock(block));
    return block;
}

uint8_t ReadCurrentSystem(const std::filesystem::path& file) {
    const uint8_t code = static_cast<uint8_t>(ReadConventionFile(file)[0]);
    CheckCode(file, code);
    return code;
}

void WriteCurrentSystem(const std::filesystem::path& file, const ConventionBlock& block) {
    CheckCode(file, block.SystemCode());
    WriteInPlace(file, 0, {block.SystemCode()});
}

void SaveSystemConventions(const std::filesystem::path& file, uint8_t code, const ConventionBlock& block) {
    RequireBlockOf(code, block);
    WriteInPlace(file, SlotOffset(code), std::vector<uint8_t>(block.Bytes.begin(), block.Bytes.end()));
}

std::vector<uint8_t> EncodeConventionFile(uint8_t currentSystem,
                                          const std::array<ConventionBlock, kSystemCount>& blocks) {
    if (currentSystem >= kSystemCount) throw std::invalid_argument("system code out of range");
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    writer.U8(currentSystem);
    for (uint8_t code = 0; code < kSystemCount; ++code) {
        RequireBlockOf(code, blocks[code]);
        writer.Bytes(blocks[code].Bytes);
    }
    return bytes;
}

ConventionsAtStart LoadConventionsAtStart(const DataFilePaths& paths) {
    const std::filesystem::path& player = paths.Path(DataFile::PlayerConventions);
    const std::filesystem::path& factory = paths.Path(DataFile::FactoryConventions);
    std::optional<uint8_t> code;
    try {
        code = ReadCurrentSystem(player);
        return {LoadSystemConventions(player, *code), std::nullopt};
    } catch (const DataFileError& error) {
        if (!code) code = ReadCurrentSystem(factory);
        return {LoadSystemConventions(factory, *code), error};
    }
}

}  // namespace zarna
