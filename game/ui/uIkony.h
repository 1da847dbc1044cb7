// TfIkony: the picture chooser. It also owns the persons' pictures that the game window draws.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <array>
#include <filesystem>

#include "game/components/GOkno.h"

namespace zarna {

inline constexpr int kPersonPictures = 9;  // 0 the default, 1..8 the choices

class TfIkony : public QDialog {
    Q_OBJECT

  public:
    // Loads "dane\twarze\p0.bmp" .. "p8.bmp" of the program folder; a missing file is reported once.
    explicit TfIkony(const std::filesystem::path& programFolder, QWidget* parent = nullptr);

    // The picture of a person's picture number; empty when the number is outside 0..8 or its file
    // could not be read.
    const QImage& Picture(int number) const;

    TGOkno* GOkno1;
    std::array<QLabel*, 8> i{};  // i1 .. i8
    // The choice: 1..8 the picture clicked, 0 none.
    int Tag = 0;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Cancel();

    std::array<QImage, kPersonPictures> zdjecia_;
};

}  // namespace zarna
