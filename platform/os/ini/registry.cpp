/*
 * Stores registry values as lines of an INI document, turning a key path into a section name and a
 * value name into an escaped key. Writes put a type tag before the data, and reading a string
 * answers only if the tag and the closing quote are there. Loading, locking and replacing the file
 * are left to the inistorage functions; the only state here is the path of the store, guarded by a
 * mutex.
 */
#include "platform/os/ini/registry.h"

#include "platform/os/ini/inistorage.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <mutex>

namespace platform {

namespace {

// As a stored string begins with "s" and ends with a quote, IniValueText finds no matching pair to
// remove, and blanks at the ends of the data are shielded from trimming.
const QLatin1String registryStringTag("sz:\"");
const QLatin1String registryDwordTag("dword:");

struct RegistryState {
    std::mutex mutex;
    QString file; // empty: the default
};

RegistryState& registryState()
{
    static RegistryState state;
    return state;
}

QString registryNativeFile()
{
    auto& state = registryState();
    // The lock covers only the path, which is returned as a copy; no file is read or written while
    // it is held.
    std::lock_guard lock(state.mutex);
    if (!state.file.isEmpty())
        return state.file;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/kvb/registry.ini");
}

// "hkcu\\Software\\X\\" -> "HKEY_CURRENT_USER\Software\X".
QString registrySection(const QString& keyPath)
{
    static const std::pair<QLatin1String, QLatin1String> roots[] = {
        {QLatin1String("HKCU"), QLatin1String("HKEY_CURRENT_USER")},
        {QLatin1String("HKLM"), QLatin1String("HKEY_LOCAL_MACHINE")},
        {QLatin1String("HKCR"), QLatin1String("HKEY_CLASSES_ROOT")},
        {QLatin1String("HKU"), QLatin1String("HKEY_USERS")},
        {QLatin1String("HKCC"), QLatin1String("HKEY_CURRENT_CONFIG")},
    };
    // Skipping empty parts drops leading, trailing and doubled backslashes, so such spellings
    // share one section. An empty path leaves no root and is refused below.
    QStringList parts = keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    const QString root = parts.isEmpty() ? QString() : parts.first().trimmed().toUpper();
    for (const auto& [shortName, longName] : roots) {
        if (root == shortName || root == longName) {
            // Short and long roots both end up as the long one, so HKCU and HKEY_CURRENT_USER
            // reach the same values.
            parts.first() = longName;
            return parts.join(QLatin1Char('\\'));
        }
    }
    Raise(err::InvalidProcedureCall, QStringLiteral("Clé de registre invalide : %1").arg(keyPath));
}

// "%" must be escaped because it starts an escape, and line breaks because setValue refuses them.
// A first "@" is escaped in names so that a value really called "@" is stored as "%40", apart from
// the default value.
bool registryMustEscape(QChar c, qsizetype at, qsizetype size, bool name)
{
    if (c == QLatin1Char('%') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return true;
    if (!name)
        return false;
    // What the INI lines would take for something else: "=", blanks trimmed away, comments, sections.
    const bool edge = at == 0 || at == size - 1;
    return c == QLatin1Char('=') || (edge && c.isSpace())
        || (at == 0 && (c == QLatin1Char(';') || c == QLatin1Char('[') || c == QLatin1Char('@')));
}

QString registryEscape(const QString& text, bool name)
{
    if (name && text.isEmpty())
        return QStringLiteral("@"); // the default value, as regedit writes it
    QString escaped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (registryMustEscape(c, i, text.size(), name))
            escaped += QLatin1Char('%') + QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

QString registryUnescape(QStringView text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        // A "%" with no hexadecimal number after it stays as it is, so a hand-written "50%" reads
        // as "50%".
        const int code = text[i] == QLatin1Char('%') ? text.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (ok) {
            plain += QChar(code);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::optional<QString> registryStoredValue(const QString& keyPath, const QString& valueName)
{
    // The name asked for is escaped just as it was on writing, so stored names need no unescaping.
    return LoadIniDocument(registryNativeFile(), TextEncoding::Utf8)
        .value(registrySection(keyPath), registryEscape(valueName, true));
}

void registryWrite(const QString& keyPath, const QString& valueName, const QString& stored)
{
    // An unknown root raises here, before any folder or file is created.
    const QString section = registrySection(keyPath);
    const QString native = registryNativeFile();
    // The folder has to exist before the update, which creates the file but not the folders above
    // it.
    QDir().mkpath(QFileInfo(native).absolutePath());
    UpdateIniDocument(native, TextEncoding::Utf8, true, [&](IniDocument& document) {
        document.setValue(section, registryEscape(valueName, true), stored);
        return true;
    });
}

} // namespace

void SetRegistryFile(const QString& path)
{
    // A relative path is resolved now, so a later change of the current folder does not move the
    // store.
    const QString native = path.isEmpty() ? QString() : MapPath(path, QDir::currentPath());
    auto& state = registryState();
    std::lock_guard lock(state.mutex);
    state.file = native;
}

QString RegistryFile()
{
    return registryNativeFile();
}

std::optional<QString> ReadRegistryString(const QString& keyPath, const QString& valueName)
{
    const std::optional<QString> stored = registryStoredValue(keyPath, valueName);
    // The size test refuses a bare opening tag, whose one quote would pass as both the opening and
    // the closing one. An empty string, stored as the tag plus a second quote, is still read as
    // present.
    if (!stored || !stored->startsWith(registryStringTag) || !stored->endsWith(QLatin1Char('"'))
        || stored->size() <= registryStringTag.size())
        return std::nullopt;
    return registryUnescape(QStringView(*stored).mid(registryStringTag.size()).chopped(1));
}

void WriteRegistryString(const QString& keyPath, const QString& valueName, const QString& value)
{
    registryWrite(keyPath, valueName, registryStringTag + registryEscape(value, false) + QLatin1Char('"'));
}

void WriteRegistryDword(const QString& keyPath, const QString& valueName, quint32 value)
{
    // Eight hexadecimal digits, padded with zeros: 255 is stored as dword:000000ff.
    registryWrite(keyPath, valueName,
                  registryDwordTag + QString::number(value, 16).rightJustified(8, QLatin1Char('0')));
}

} // namespace platform
