#include "game/ui/ui_text.h"

#include "platform/cp1250.h"

namespace zarna {

QString Ui(std::string_view cp1250) { return QString::fromStdString(Cp1250ToUtf8(cp1250)); }

std::string ToCp1250(const QString& text) { return Utf8ToCp1250(text.toStdString()); }

QString WithoutMnemonic(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

}  // namespace zarna
