#include "platform/os/paths/pathtext.h"

namespace platform {

namespace {

bool pathTextEndsWithSeparator(const QString& text)
{
    return text.endsWith(QLatin1Char('\\')) || text.endsWith(QLatin1Char('/'));
}

qsizetype pathTextLastSeparator(const QString& text)
{
    return std::max(text.lastIndexOf(QLatin1Char('\\')), text.lastIndexOf(QLatin1Char('/')));
}

} // namespace

QString WithTrailingBackslash(const QString& folder)
{
    if (folder.isEmpty() || pathTextEndsWithSeparator(folder))
        return folder;
    return folder + QLatin1Char('\\');
}

QString WithoutTrailingBackslash(const QString& folder)
{
    QString text = folder;
    const auto isRoot = [](const QString& t) {
        return t.size() == 1 || (t.size() == 3 && t[1] == QLatin1Char(':'));
    };
    while (pathTextEndsWithSeparator(text) && !isRoot(text))
        text.chop(1);
    return text;
}

QString FolderOfPath(const QString& path)
{
    return path.left(pathTextLastSeparator(path) + 1);
}

QString FileNameOfPath(const QString& path)
{
    return path.mid(pathTextLastSeparator(path) + 1);
}

} // namespace platform
