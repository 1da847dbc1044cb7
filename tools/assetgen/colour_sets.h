// The eight colour sets: the table cloth, the window and grid textures and the compass-rose frames of
// each, and the colours that "view.cfg" pairs with them.
#pragma once

#include <QColor>
#include <QImage>

namespace zarna::art {

enum class Cloth { Felt, Planks, Parquet, Leather };
enum class Stone { Marble, Wood };

struct ColourSet {
    int number;
    const char* name;
    Cloth cloth;
    QColor clothDark, clothLight;
    // The four colours of "view.cfg"; the program gives sets 7 and 8 the entries of set 1.
    QColor table, font, frameOuter, frameInner;
    Stone border;
    QColor borderDark, borderLight;
    QColor paper, paperShade;  // inside of the floating windows
    QColor headerTop, headerBottom;
    QColor gridHeaderTop, gridHeaderBottom, gridCell;
    QColor roseAccent;
};

const ColourSet& ColourSetStyle(int number);  // 1..8

QImage TableCloth(const ColourSet& set);    // stretched over the whole table window
QImage PanelBorder(const ColourSet& set);   // tiled
QImage PanelClient(const ColourSet& set);   // tiled
QImage PanelHeader(const ColourSet& set);   // tiled along the 21-pixel header bar
QImage GridHeader(const ColourSet& set);    // stretched over each fixed cell
QImage GridCell(const ColourSet& set);      // stretched over each cell
QImage RoseFrame(const ColourSet& set, int frame);  // 0..7: pointing bottom, bottom-left, left, ... clockwise

}  // namespace zarna::art
