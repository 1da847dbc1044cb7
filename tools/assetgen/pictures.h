// The smaller pictures: persons, the computer, the question mark, the window buttons and the splash.
#pragma once

#include <QImage>

namespace zarna::art {

constexpr int kPortraitSize = 48;
constexpr int kButtonSize = 15;
constexpr int kSplashWidth = 498, kSplashHeight = 220;

QImage PersonPicture(int number);  // 0 the default picture, 1..8 the choices
QImage ComputerPicture();
QImage QuestionPicture();

enum class WindowButton { Close, Minimize, Restore };
// Black on white only: the floating window draws them with a logical AND, so white is transparent.
QImage WindowButtonPicture(WindowButton button);

QImage SplashPicture();

}  // namespace zarna::art
