// TfWineta: the start-up splash, a picture shown while the windows are being created.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <filesystem>

namespace zarna {

class TfWineta : public QWidget {
    Q_OBJECT

  public:
    // Shows "DANE\wineta.bmp" of the program folder when it exists; otherwise the window stays empty.
    explicit TfWineta(const std::filesystem::path& programFolder);

    // Shows the window and paints it at once.
    void ShowNow();

    QLabel* Image1;
    QTimer* Timer1;
};

}  // namespace zarna
