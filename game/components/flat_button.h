// The flat buttons of the game's dialogs: a caption over the window's texture in a bevelled frame.
#pragma once

#include <QAbstractButton>

namespace zarna {

class FlatButton : public QAbstractButton {
    Q_OBJECT

  public:
    explicit FlatButton(const QString& caption = QString(), QWidget* parent = nullptr);

    QColor FontColor() const { return fontColor_; }
    void SetFontColor(QColor colour);
    // A button standing on the table rather than in a window fills itself with the windows' texture.
    void SetTextured(bool textured);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QColor fontColor_{0, 0, 0};
    bool hovered_ = false;
    bool textured_ = false;
};

}  // namespace zarna
