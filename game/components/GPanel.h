// TGPanel: a panel that stretches its background picture through an off-screen image, lets its owner
// draw into that image, and moves the window it sits in when clicked.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "game/components/mouse_drag.h"

namespace zarna {

class TGPanel : public QWidget {
    Q_OBJECT

  public:
    explicit TGPanel(QWidget* parent = nullptr);

    const QImage& bmTlo() const { return bmTlo_; }
    // Keeps its own copy of the picture and repaints at once.
    void SetBmTlo(const QImage& picture);

    // The off-screen picture of the panel; OnPaint draws into it.
    QImage bmBufor;
    std::function<void()> OnPaint;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnMouseDown;

    // Builds bmBufor as a paint would: the stretched background, then OnPaint.
    void PaintBuffer();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage bmTlo_;
    MouseDrag drag_;
};

}  // namespace zarna
