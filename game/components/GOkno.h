// TGOkno: the textured window-in-a-window of the game: border, header with caption and close and
// collapse buttons, textured content area, sizer grip, minimum size and dragging by the mouse. The
// whole picture lives in bmBufor and is rebuilt only when the layout, the size or RebuildFrame asks.
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "game/components/mouse_drag.h"

namespace zarna {

// The textures and button pictures every floating window shares.
struct WindowPictures {
    QImage BorderTexture;
    QImage HeaderTexture;
    QImage ClientTexture;
    QImage CloseImage;
    QImage RestoreImage;
    QImage MinimizeImage;
};
WindowPictures& SharedWindowPictures();

// Loads a picture into `target` when the file exists and reads; otherwise `target` stays as it was.
bool LoadPictureIfPresent(QImage& target, const std::filesystem::path& file);

// Covers `area` with copies of `texture` from its top-left corner, the last column and row cut at the
// area's edges; white when the texture is narrower than 2 pixels.
void TileTexture(QPainter& painter, const QRect& area, const QImage& texture);

// The caption as it fits `width`: whole, or cut at its end with "..." appended.
QString FitCaption(const QString& caption, const QFontMetrics& metrics, int width);

enum class Bevel { None, Lowered, Raised };

class TGOkno : public QWidget {
    Q_OBJECT

  public:
    explicit TGOkno(QWidget* parent = nullptr);

    QColor SizerInner() const { return sizerInner_; }
    void SetSizerInner(QColor colour) { Change(sizerInner_, colour); }
    QColor SizerOuter() const { return sizerOuter_; }
    void SetSizerOuter(QColor colour) { Change(sizerOuter_, colour); }
    bool Sizer() const { return sizer_; }
    void SetSizer(bool on) { Change(sizer_, on); }
    bool Border() const { return border_; }
    void SetBorder(bool on) { Change(border_, on); }
    bool ButtonClose() const { return buttonClose_; }
    void SetButtonClose(bool on) { Change(buttonClose_, on); }
    bool ButtonMinimize() const { return buttonMinimize_; }
    void SetButtonMinimize(bool on) { Change(buttonMinimize_, on); }
    bool CzyNaglowek() const { return czyNaglowek_; }
    void SetCzyNaglowek(bool on) { Change(czyNaglowek_, on); }
    Bevel BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(Bevel bevel) { Change(bevelOuter_, bevel); }
    Bevel BevelInner() const { return bevelInner_; }
    void SetBevelInner(Bevel bevel) { Change(bevelInner_, bevel); }
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption) { Change(caption_, caption); }
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(QColor colour) { Change(fontColor_, colour); }

    // The minimum size.
    int Szerokosc() const { return szerokosc_; }
    void SetSzerokosc(int width);
    int Wysokosc() const { return wysokosc_; }
    void SetWysokosc(int height);

    // Collapsed to the header.
    bool Hidden() const { return hidden_; }
    void SetHidden(bool hidden);

    bool Moveable = true;
    int DefLeft = 0, DefTop = 0, DefWidth = 0, DefHeight = 0;  // kept for the owner

    std::function<void()> OnMinimize, OnClosing, OnRestore, OnPaint, OnResize;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)> OnMouseDown;

    QImage bmBufor;
    // The content rectangle, in window coordinates: owners place their controls and drawings inside.
    QRect InnerArea;
    bool RebuildFrame = true;

    // Starts moving the window with the mouse when it is movable and the button is the left one.
    void DragWindow(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

    // The inset of the frame: 2 for the border, 1 for each bevel.
    int Inset() const;
    // Layout rectangles, right and bottom inclusive for hit tests.
    QRect FrameRect() const { return frame_; }
    QRect HeaderRect() const { return header_; }
    QRect CloseRect() const { return close_; }
    QRect CollapseRect() const { return collapse_; }

    // Brings bmBufor up to date as a paint does, without showing it.
    void PaintBuffer();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    template <typename T>
    void Change(T& field, const T& value) {
        field = value;
        RebuildFrame = true;
        ComputeLayout();
        update();
    }
    void ComputeLayout();
    bool EnforceMinimumSize();
    void Rebuild();
    void DrawFrameLines(QPainter& painter);
    void DrawSizer(QPainter& painter);
    void DrawHeader(QPainter& painter);
    void Collapse();
    void Restore();
    bool InSizerZone(QPoint pos) const;

    QColor sizerInner_{255, 255, 255};
    QColor sizerOuter_{128, 128, 128};
    bool sizer_ = true;
    bool border_ = false;
    bool buttonClose_ = true;
    bool buttonMinimize_ = true;
    bool czyNaglowek_ = true;
    Bevel bevelOuter_ = Bevel::Raised;
    Bevel bevelInner_ = Bevel::None;
    QString caption_;
    QColor fontColor_{0, 0, 0};
    int szerokosc_ = 100;
    int wysokosc_ = 100;
    bool hidden_ = false;

    int restoreHeight_ = 0;
    bool sizing_ = false;
    QRect frame_, header_, close_, collapse_;
    MouseDrag drag_;
};

}  // namespace zarna
