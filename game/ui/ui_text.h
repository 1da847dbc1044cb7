// The game's CP1250 texts where Qt shows or takes them.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zarna {

QString Ui(std::string_view cp1250);
std::string ToCp1250(const QString& text);

// A menu caption as plain text: "&Gracze" becomes "Gracze", "&&" stays one "&".
QString WithoutMnemonic(const QString& caption);

}  // namespace zarna
