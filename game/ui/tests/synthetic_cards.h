// Card pictures for tests: every face and back a plain colour that tells which picture it is.
#pragma once

#include <QColor>
#include <filesystem>

namespace zarna {

// Face slot 0..87 of variant 1..3, and back 1..4 of variant 1..3.
QColor FaceColour(int slot, int variant);
QColor BackColour(int back, int variant);

// Writes all card pictures below `programFolder` ("DANE/KARTY"), upright 71 x 96, lying 96 x 71.
void WriteSyntheticCards(const std::filesystem::path& programFolder);

}  // namespace zarna
