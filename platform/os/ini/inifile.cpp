/*
 * Offers the private-profile calls as free functions that keep nothing between calls. Each read
 * loads and parses the whole file again, then asks the resulting IniDocument. A write goes through
 * UpdateIniDocument, which hands the freshly read document to a callback and saves it only if the
 * callback answers true.
 */
#include "platform/os/ini/inifile.h"

#include "platform/os/ini/inistorage.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"

#include <limits>

namespace platform {

namespace {

QString iniFileNativePath(const QString& file)
{
    return MapPath(file, ProgramFolders::windows());
}

IniDocument iniFileLoad(const QString& file)
{
    return LoadIniDocument(iniFileNativePath(file), TextEncoding::Windows1252);
}

void iniFileUpdate(const QString& file, bool createIfMissing, const std::function<bool(IniDocument&)>& change)
{
    UpdateIniDocument(iniFileNativePath(file), TextEncoding::Windows1252, createIfMissing, change);
}

// Reads "  -42xyz" as -42, as Windows' conversion does; clamped to the range of int.
int iniFileLeadingNumber(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        i = 1;
    // Stopping at 2147483648, one above the largest int, keeps the next step far within qint64 and
    // still lets "-2147483648" come out exact; without the minus sign the last clamp brings it
    // down to 2147483647. The test against 0x80 leaves out the non-ASCII digits that isDigit
    // accepts.
    qint64 number = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80; ++i)
        number = std::min<qint64>(number * 10 + text[i].digitValue(), qint64(std::numeric_limits<int>::max()) + 1);
    if (negative)
        number = -number;
    return int(std::clamp<qint64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file, int bufferSize)
{
    // The default replaces only a missing key: "key=" answers an empty string.
    const QString answer = iniFileLoad(file).value(section, key).value_or(defaultValue);
    // A size of 5 keeps 4 characters, and a size of 1 keeps none.
    return bufferSize > 0 ? answer.left(bufferSize - 1) : answer;
}

int GetPrivateProfileInt(const QString& section, const QString& key, int defaultValue, const QString& file)
{
    const std::optional<QString> value = iniFileLoad(file).value(section, key);
    // Here an empty value does give the default, whereas a value without a leading number, such as
    // "abc", gives 0.
    if (!value || value->isEmpty())
        return defaultValue;
    return iniFileLeadingNumber(*value);
}

void WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file)
{
    iniFileUpdate(file, true, [&](IniDocument& document) {
        // Rewriting an unchanged file would only disturb its other readers.
        if (document.value(section, key) == value)
            return false;
        document.setValue(section, key, value);
        return true;
    });
}

QStringList GetPrivateProfileSectionNames(const QString& file)
{
    return iniFileLoad(file).sections();
}

QStringList GetPrivateProfileKeys(const QString& section, const QString& file)
{
    return iniFileLoad(file).keys(section);
}

} // namespace platform
