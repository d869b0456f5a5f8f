// String values of the registry that outside programs keep (the default browser, PDFCreator's
// settings…). Neither routine raises nor shows a message.
#pragma once

#include <QString>

namespace kvb {

// Root keys, numbered as the Windows API numbers them.
constexpr qint32 HKEY_CLASSES_ROOT = qint32(0x80000000u);
constexpr qint32 HKEY_CURRENT_USER = qint32(0x80000001u);
constexpr qint32 HKEY_LOCAL_MACHINE = qint32(0x80000002u);
constexpr qint32 HKEY_USERS = qint32(0x80000003u);
constexpr qint32 HKEY_CURRENT_CONFIG = qint32(0x80000005u);

// The text of the value under root\keyPath ("\"-separated; an empty name is the key's default
// value). The one-character text of code 0 when it cannot be read: missing key or value, an
// empty value, a value of another type, or one too long for the system's buffer of 255
// characters. Callers remove the characters of codes 0 and 1 and trim before use.
QString ReadRegValue(qint32 rootKey, const QString& keyPath, const QString& valueName);

} // namespace kvb
