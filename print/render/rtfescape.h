// Text written into RTF: the special characters escaped, a tab as "\tab ", a line break as
// "\line ", and the characters beyond ASCII as "\'xx" when the code page has them, "\uN?"
// otherwise.
#pragma once

#include <QByteArray>
#include <QString>

namespace kvb {

QByteArray RtfEscapedText(const QString& text);

} // namespace kvb
