#include "game/ui/uIkony.h"

#include <QKeyEvent>
#include <QScreen>

#include "game/logic/plain_message.h"
#include "game/ui/dialog_frame.h"
#include "platform/cp1250.h"
#include "platform/data_path.h"

namespace zarna {
namespace {

constexpr int kWidth = 455;
constexpr int kHeight = 94;
constexpr int kLefts[] = {10, 65, 120, 175, 230, 285, 340, 395};

}  // namespace

TfIkony::TfIkony(const std::filesystem::path& programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("fIkony");
    GOkno1 = MakeDialogFrame(*this, "Ikony do wyboru", kWidth, kHeight, 16);
    GOkno1->OnClosing = [this] { Cancel(); };

    for (int k = 0; k < kPersonPictures; ++k) {
        const std::string name = "dane\\twarze\\p" + std::to_string(k) + ".bmp";
        const std::filesystem::path file = ResolvePath(programFolder, name);
        if (!zdjecia_[k].load(QString::fromStdString(file.string())))
            ShowPlainMessage(Utf8ToCp1250("Nie mogę znaleźć pliku " + file.string()));
    }
    for (size_t k = 0; k < i.size(); ++k) {
        i[k] = new QLabel(GOkno1);
        i[k]->setObjectName(QString("i%1").arg(k + 1));
        i[k]->setGeometry(kLefts[k], 35, 48, 48);
        i[k]->setScaledContents(true);
        i[k]->setPixmap(QPixmap::fromImage(zdjecia_[k + 1]));
        i[k]->setCursor(Qt::PointingHandCursor);
        i[k]->installEventFilter(this);
    }
}

const QImage& TfIkony::Picture(int number) const {
    static const QImage none;
    return number >= 0 && number < kPersonPictures ? zdjecia_[number] : none;
}

void TfIkony::showEvent(QShowEvent* event) {
    Tag = 0;
    GOkno1->RebuildFrame = true;
    if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TfIkony::Cancel() {
    Tag = 0;
    GOkno1->show();  // the frame's close button hid the frame
    reject();
}

void TfIkony::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfIkony::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (size_t k = 0; k < i.size(); ++k) {
            if (watched != i[k]) continue;
            Tag = static_cast<int>(k) + 1;
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zarna
