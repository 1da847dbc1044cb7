#include "game/ui/compass_rose.h"

#include <QFontMetrics>
#include <QPainter>

#include "game/table/table_controller.h"
#include "game/ui/uMain.h"

namespace zarna {
namespace {

constexpr int kAnimationInterval = 50;

}  // namespace

CompassRose::CompassRose(TfMain& main) : QObject(&main), main_(main) {
    AnimTimer = new QTimer(this);
    AnimTimer->setInterval(kAnimationInterval);
    connect(AnimTimer, &QTimer::timeout, this, &CompassRose::AnimTimerTimer);
    main_.bmRoza->OnPaint = [this] { bmRozaPaint(); };
    main_.AnimateRose = [this](bool on) { on ? AnimTimer->start() : AnimTimer->stop(); };
}

void CompassRose::ShowFrame(int frame) {
    main_.bmRoza->SetBmTlo(main_.RoseFrames[frame % kRoseFrameCount]);
    main_.bmRoza->update();
}

void CompassRose::AnimTimerTimer() {
    RoseFrameIndex = NextRoseFrameIndex(RoseFrameIndex);
    ShowFrame(RoseFrameIndex - 1);
}

void CompassRose::bmRozaPaint() {
    GameState& game = main_.Game();
    AssignScreenPositions(game, main_.Phase(), main_.Table().Flags().DummyPlaysForComputer);
    const SeatIndex bottom = RoseBottomSeat(game);
    game.BottomSeat = bottom;

    const ScreenScale scale = main_.Scale();
    QImage& buffer = main_.bmRoza->bmBufor;
    QPainter painter(&buffer);
    QFont font;
    font.setFamilies({"DejaVu Sans", "Arial"});
    font.setPointSize(scale.ScaleY(8));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetrics metrics(font, &buffer);
    std::array<LetterSize, kSeatCount> sizes;
    std::array<QString, kSeatCount> letters;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        letters[seat] = QString::fromLatin1(kSeatLetters[seat].data(), 1);  // not from the language file
        sizes[seat] = {metrics.horizontalAdvance(letters[seat]), metrics.height()};
    }
    for (const RoseLetter& letter : RoseLetterPlaces(bottom, buffer.width(), buffer.height(), sizes, scale))
        painter.drawText(QPoint(letter.X, letter.Y + metrics.ascent()), letters[letter.Seat]);
}

}  // namespace zarna
