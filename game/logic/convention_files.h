// The convention files "gracz.rd" (the player's settings) and "orginal.rd" (the factory settings):
// 331 bytes, the code of the system last chosen, then one 33-byte ConventionBlock per system 0..9.
// The files are changed in place, never created; every failure throws DataFileError.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "game/logic/convention_block.h"
#include "game/logic/data_file.h"
#include "game/logic/data_paths.h"

namespace zarna {

inline constexpr size_t kConventionFileSize = 1 + kSystemCount * ConventionBlock::kSize;

// The block of system `code`; it must be valid and hold `code` in its byte 0.
ConventionBlock LoadSystemConventions(const std::filesystem::path& file, uint8_t code);
// Byte 0: the system last chosen.
uint8_t ReadCurrentSystem(const std::filesystem::path& file);
// Writes the block's system code to byte 0 and changes nothing else.
void WriteCurrentSystem(const std::filesystem::path& file, const ConventionBlock& block);
// Writes the block into the slot of `code` and changes nothing else; the block must be valid and hold `code`.
void SaveSystemConventions(const std::filesystem::path& file, uint8_t code, const ConventionBlock& block);

// The whole file: the current system, then the ten blocks in code order.
std::vector<uint8_t> EncodeConventionFile(uint8_t currentSystem,
                                          const std::array<ConventionBlock, kSystemCount>& blocks);

struct ConventionsAtStart {
    ConventionBlock Block;
    // Set when "gracz.rd" could not be read: Block then holds the factory settings of "orginal.rd".
    std::optional<DataFileError> PlayerFileError;
};

// The block of the player's current system from "gracz.rd". When that file is missing or damaged the
// factory block of the same system (or of the factory file's current system) is used and the error
// returned for the caller to show; when "orginal.rd" fails too, that error is thrown.
ConventionsAtStart LoadConventionsAtStart(const DataFilePaths& paths);

}  // namespace zarna
