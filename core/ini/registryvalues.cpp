#include "core/ini/registryvalues.h"

#include "platform/os/ini/registry.h"
#include "platform/vb/variant/error.h"

#include <optional>

namespace kvb {

namespace {

// The buffer the system queries a value into; the value's final zero takes one character of it.
constexpr qsizetype registryvaluesBufferSize = 255;

// The root's name as the registry store spells a key path; empty for a number that is no root.
QString registryvaluesRootName(qint32 rootKey)
{
    switch (rootKey) {
    case HKEY_CLASSES_ROOT:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER:
        return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case HKEY_USERS:
        return QStringLiteral("HKEY_USERS");
    case HKEY_CURRENT_CONFIG:
        return QStringLiteral("HKEY_CURRENT_CONFIG");
    default:
        return QString();
    }
}

} // namespace

QString ReadRegValue(qint32 rootKey, const QString& keyPath, const QString& valueName)
{
    const QString unreadable(QChar(0));
    const QString root = registryvaluesRootName(rootKey);
    if (root.isEmpty())
        return unreadable;
    std::optional<QString> value;
    try {
        value = platform::ReadRegistryString(root + QLatin1Char('\\') + keyPath, valueName);
    } catch (const platform::Error&) {
        return unreadable;
    }
    // Windows reports a value's length with its final zero: an empty value reports none, and a
    // value that leaves no room for the zero does not fit the buffer.
    if (!value || value->isEmpty() || value->size() + 1 > registryvaluesBufferSize)
        return unreadable;
    return *value;
}

} // namespace kvb
