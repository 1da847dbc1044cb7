#include "game/ui/chat_line.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "game/ui/uMain.h"
#include "game/ui/ui_text.h"

namespace zarna {
namespace {

constexpr int kChatLineLimit = 255;

}  // namespace

ChatLine::ChatLine(TfMain& main) : QObject(&main), main_(main) {
    main_.memoKanal = new QPlainTextEdit(main_.pGracze);
    main_.memoKanal->setObjectName("memoKanal");
    main_.memoKanal->setReadOnly(true);
    main_.memoKanal->hide();
    main_.eKomunikat = new QLineEdit(main_.pGracze);
    main_.eKomunikat->setObjectName("eKomunikat");
    main_.eKomunikat->setMaxLength(kChatLineLimit);
    main_.eKomunikat->hide();
    connect(main_.eKomunikat, &QLineEdit::returnPressed, this, &ChatLine::eMessageKeyPress);
    main_.memoKanal->viewport()->installEventFilter(this);
    main_.eKomunikat->installEventFilter(this);
}

void ChatLine::eMessageKeyPress() {
    const QString text = main_.eKomunikat->text();
    if (main_.NetGameOpen() && main_.SendChatLine) main_.SendChatLine(ToCp1250(text));
    main_.memoKanal->appendPlainText(text);
    main_.eKomunikat->clear();
    main_.eKomunikat->setFocus();
}

void ChatLine::eKomunikatClick() {
    main_.pGracze->raise();
    main_.eKomunikat->clear();
    main_.eKomunikat->setFocus();
}

bool ChatLine::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) eKomunikatClick();
    return QObject::eventFilter(watched, event);
}

}  // namespace zarna
