#include "core/files/operations/filetext.h"

#include "platform/os/files/fileerror.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "platform/os/encodings/windows1252.h"
#include "platform/vb/variant/error.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace kvb {

bool ExistsFile(const QString& path)
{
    try {
        const QString native = platform::MapPath(path);
        return !native.isEmpty() && QFileInfo::exists(native);
    } catch (const platform::Error&) {
        return false;
    }
}

bool IsReadOnlyFile(const QString& path)
{
    try {
        const QFileInfo info(platform::MapPath(path));
        return info.isFile() && !info.permissions().testFlag(QFileDevice::WriteOwner);
    } catch (const platform::Error&) {
        return false;
    }
}

QString ReadFileText(const QString& path)
{
    if (!ExistsFile(path))
        return QString();
    const QString native = platform::MapPath(path);
    QFile file(native);
    if (QFileInfo(native).isDir() || !file.open(QIODevice::ReadOnly))
        platform::RaiseFileError(native, platform::FileAccess::Read);
    return platform::DecodeWindows1252(file.readAll());
}

void WriteFileText(const QString& text, const QString& path)
{
    const QString native = platform::MapPath(path);
    if (IsReadOnlyFile(native))
        platform::RaiseFileError(native, platform::FileAccess::Write, EACCES);
    platform::WriteTextFile(native, text, platform::TextEncoding::Windows1252);
}

} // namespace kvb
