#include "game/components/mouse_drag.h"

#include <QMainWindow>
#include <QWindow>

namespace zarna {

QWidget* MovableTarget(QWidget* widget) {
    if (!widget) return nullptr;
    auto* mainWindow = qobject_cast<QMainWindow*>(widget->parentWidget());
    if (mainWindow && mainWindow->centralWidget() == widget) return mainWindow;
    return widget;
}

void MouseDrag::StartMove(QWidget* tracker, QWidget* target, QPoint globalPos) {
    Start(Mode::Move, tracker, target, globalPos);
}

void MouseDrag::StartSize(QWidget* tracker, QWidget* target, QPoint globalPos) {
    Start(Mode::Size, tracker, target, globalPos);
}

void MouseDrag::Start(Mode mode, QWidget* tracker, QWidget* target, QPoint globalPos) {
    Finish();
    mode_ = mode;
    target_ = target;
    startMouse_ = globalPos;
    startPos_ = target ? target->pos() : QPoint();
    startSize_ = target ? target->size() : QSize();
    if (!target) return;
    if (target->isWindow() && (target->isMaximized() || target->isFullScreen())) {
        target_ = nullptr;  // a maximised window stays where it is
        return;
    }
    if (target->isWindow() && target->windowHandle()) {
        QWindow* window = target->windowHandle();
        bool handedOver = mode == Mode::Move ? window->startSystemMove()
                                             : window->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
        if (handedOver) {
            target_ = nullptr;
            return;
        }
    }
    tracker_ = tracker;
    if (tracker_ && tracker_->isVisible()) tracker_->grabMouse();
}

void MouseDrag::Follow(QPoint globalPos) {
    if (!target_) return;
    QPoint delta = globalPos - startMouse_;
    if (mode_ == Mode::Move) {
        target_->move(startPos_ + delta);
    } else if (mode_ == Mode::Size) {
        target_->resize(std::max(1, startSize_.width() + delta.x()),
                        std::max(1, startSize_.height() + delta.y()));
    }
}

MouseDrag::Mode MouseDrag::Finish() {
    Mode finished = mode_;
    if (tracker_ && QWidget::mouseGrabber() == tracker_) tracker_->releaseMouse();
    mode_ = Mode::None;
    tracker_ = nullptr;
    target_ = nullptr;
    return finished;
}

}  // namespace zarna
