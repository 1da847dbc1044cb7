#include "game/components/tests/qt_test_support.h"

#include <QApplication>
#include <QDir>
#include <cstdlib>

namespace zarna {

void RequireQApplication() {
    if (QApplication::instance()) return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "zarna-tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives until the test program ends
}

QImage Render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

QString SaveScreenshot(const QImage& picture, const QString& name) {
    QDir folder(ZARNA_SCREENSHOT_DIR);
    folder.mkpath(".");
    QString path = folder.absoluteFilePath(name + ".png");
    picture.save(path);
    return path;
}

QString SaveScreenshot(QWidget& widget, const QString& name) {
    return SaveScreenshot(widget.grab().toImage(), name);
}

}  // namespace zarna
