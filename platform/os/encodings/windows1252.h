// The Windows-1252 code page of the office's exchange files, INI files and layouts.
// Qt 6.4 has no converter for it, so the table lives here.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// Every byte becomes one character. The five bytes Windows leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, so any file survives a
// decode-encode round trip byte for byte.
QString DecodeWindows1252(QByteArrayView bytes);

// Every character becomes one byte; a character the code page lacks becomes "?" (a pair of
// surrogates counts as one character).
QByteArray EncodeWindows1252(QStringView text);

} // namespace platform
