// The DOS code page 850 of the template files the office's older tools wrote (the land-income
// declaration text). Qt 6.4 has no converter for it, so the table lives here.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

// Every byte becomes one character.
QString DecodeCodePage850(QByteArrayView bytes);

} // namespace platform
