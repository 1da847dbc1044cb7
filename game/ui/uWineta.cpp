#include "game/ui/uWineta.h"

#include <QApplication>
#include <QScreen>

#include "platform/data_path.h"

namespace zarna {

TfWineta::TfWineta(const std::filesystem::path& programFolder)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("fWineta");
    setWindowTitle("Voltora");
    setFixedSize(500, 222);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setGeometry(1, 1, 498, 220);
    Image1->setScaledContents(true);
    QPixmap picture;
    if (picture.load(QString::fromStdString(ResolvePath(programFolder, "DANE\\wineta.bmp").string())))
        Image1->setPixmap(picture);

    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, [this] {
        hide();
        Timer1->stop();
    });
}

void TfWineta::ShowNow() {
    if (QScreen* screen = QApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
    show();
    Timer1->start();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zarna
