#include "game/ui/modal_box.h"

#include <QPointer>

namespace zarna {
namespace {

struct ModalHost {
    QPointer<QWidget> MainWindow;
    QPointer<QTimer> NetTimer;
    std::function<bool()> NetGameOpen;
};

ModalHost& Host() {
    static ModalHost host;
    return host;
}

}  // namespace

void SetModalHost(QWidget* mainWindow, QTimer* netTimer, std::function<bool()> netGameOpen) {
    Host() = {mainWindow, netTimer, std::move(netGameOpen)};
}

void ClearModalHost() { Host() = {}; }

void StopNetTimer() {
    if (Host().NetTimer) Host().NetTimer->stop();
}

void ResumeAfterModal() {
    ModalHost& host = Host();
    if (host.MainWindow) {
        host.MainWindow->activateWindow();
        host.MainWindow->setFocus(Qt::OtherFocusReason);
    }
    if (!host.NetTimer) return;
    if (host.NetGameOpen && host.NetGameOpen()) {
        host.NetTimer->start();
    } else {
        host.NetTimer->stop();
    }
}

int RunModal(QDialog& dialog) {
    StopNetTimer();
    int result = dialog.exec();
    ResumeAfterModal();
    return result;
}

}  // namespace zarna
