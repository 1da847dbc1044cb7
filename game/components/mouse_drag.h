// Moving and sizing a widget by the mouse while the button that started it is held down.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace zarna {

// The widget that a drag of `widget` moves: a window's central area stands for its window.
QWidget* MovableTarget(QWidget* widget);

class MouseDrag {
  public:
    enum class Mode { None, Move, Size };

    // A window is handed to the window system; a widget inside a window follows Follow() until Finish().
    // The tracker takes the mouse meanwhile, so that its move and release events reach the drag.
    void StartMove(QWidget* tracker, QWidget* target, QPoint globalPos);
    void StartSize(QWidget* tracker, QWidget* target, QPoint globalPos);
    void Follow(QPoint globalPos);
    // Ends the drag and tells which one it was.
    Mode Finish();
    Mode Active() const { return target_ ? mode_ : Mode::None; }

  private:
    void Start(Mode mode, QWidget* tracker, QWidget* target, QPoint globalPos);

    Mode mode_ = Mode::None;
    QPointer<QWidget> tracker_;
    QPointer<QWidget> target_;
    QPoint startMouse_;
    QPoint startPos_;
    QSize startSize_;
};

}  // namespace zarna
