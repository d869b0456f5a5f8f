// A control's style sheet set again only when it changes: Qt parses the sheet and polishes the
// control anew at every call, even with the same text, which a window showing record after record
// pays at each record.
#pragma once

#include <QString>

class QWidget;

namespace kvb {

void SetStyleSheet(QWidget& control, const QString& sheet);

} // namespace kvb
