// Stands in for the Windows registry: the few values the system reads and writes for outside
// programs live in one INI-style file (UTF-8), one section per key:
//     [HKEY_CURRENT_USER\Software\Maker\Product]
//     InstallPath=sz:"C:\Program Files\Product"
//     Count=dword:0000002a
// Key paths start with a root (HKEY_CURRENT_USER or HKCU, HKEY_LOCAL_MACHINE or HKLM,
// HKEY_CLASSES_ROOT or HKCR, HKEY_USERS or HKU, HKEY_CURRENT_CONFIG or HKCC) and, like value
// names, match whatever their case. An empty value name is the key's default value.
// An unknown root raises error 5; a file that cannot be written raises 53, 70, 75 or 76.
#pragma once

#include <QString>
#include <optional>

namespace platform {

// The store's file (any path text); empty restores the default, ~/.config/kvb/registry.ini.
void SetRegistryFile(const QString& path); // tests alone: tests keep the store in their temporary tree
QString RegistryFile(); // tests alone: the tests check where the store lives

// Nothing when the key or value is missing, or holds the other type.
std::optional<QString> ReadRegistryString(const QString& keyPath, const QString& valueName);

// Creates the key when missing. Tests alone: the tests write the values the program reads.
void WriteRegistryString(const QString& keyPath, const QString& valueName, const QString& value);
void WriteRegistryDword(const QString& keyPath, const QString& valueName, quint32 value); // tests alone: a value of the other type, which the program's reading must refuse

} // namespace platform
