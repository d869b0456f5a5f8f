#include "shell/messages/makermessagelist.h"

#include "core/ini/inikeys.h"
#include "core/settings/knownfolders.h"
#include "core/settings/programini.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "shell/startup/productfolders.h"

#include <QDir>
#include <algorithm>

namespace kvb {

namespace {

const QString makermessagelistSection = QStringLiteral("MESSAGE_LU");

struct MakermessagelistEntry {
    QString sortKey;
    MakerMessage message;
};

} // namespace

std::optional<MakerMessageName> ParseMakerMessageName(const QString& fileName)
{
    MakerMessageName parsed;
    QString rest = fileName;
    if (rest.size() >= 5) {
        parsed.Extension = rest.right(4).toUpper();
        rest.chop(4);
    }
    if (rest.size() <= 6 || rest.at(rest.size() - 6) != QLatin1Char('-')
        || rest.at(rest.size() - 3).toUpper() != QLatin1Char('H'))
        return std::nullopt;
    parsed.Time = rest.right(5);
    rest.chop(6);
    if (rest.size() <= 8)
        return std::nullopt;
    const QString digits = rest.right(8);
    bool numeric = true;
    for (const QChar c : digits)
        numeric = numeric && c.isDigit();
    parsed.Date = numeric ? QDate(digits.left(4).toInt(), digits.mid(4, 2).toInt(), digits.right(2).toInt()) : QDate();
    if (!parsed.Date.isValid())
        return std::nullopt;
    parsed.Subject = rest.left(rest.size() - 9);
    return parsed;
}

QList<MakerMessage> ListMakerMessages()
{
    std::vector<MakermessagelistEntry> entries;
    const QString root = GetDataFolder() + QStringLiteral("Msg\\");
    for (const ProductFolder& product : ProductFolders()) {
        const QString label = ProductListLabel(product);
        const QStringList files =
            QDir(platform::MapPath(root + product.Folder)).entryList(QDir::Files, QDir::Name);
        for (const QString& file : files) {
            if (int(entries.size()) >= MakerMessageLimit)
                break;
            const std::optional<MakerMessageName> name = ParseMakerMessageName(file);
            if (!name)
                continue;
            MakermessagelistEntry entry;
            entry.message.Path = root + product.Folder + file;
            entry.message.MarkKey = QStringLiteral("\\") + product.Folder + file;
            entry.message.Subject = name->Subject;
            entry.message.DateTime = name->Date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + name->Time;
            entry.message.Extension = name->Extension;
            const QString columns = QStringLiteral("\t") + label + QStringLiteral("\t") + name->Subject;
            entry.message.ListLine = entry.message.DateTime + columns;
            entry.sortKey = name->Date.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(" - ") + name->Time + columns;
            entries.push_back(entry);
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const MakermessagelistEntry& a, const MakermessagelistEntry& b) { return a.sortKey > b.sortKey; });
    QList<MakerMessage> messages;
    for (const MakermessagelistEntry& entry : entries)
        messages << entry.message;
    return messages;
}

bool IsMakerMessageArchived(const MakerMessage& message)
{
    return platform::Val(ReadIniKey(makermessagelistSection, message.MarkKey, QStringLiteral("0"), ProgramIniPath())) != 0;
}

void MarkMakerMessagesArchived(const QList<MakerMessage>& messages)
{
    for (const MakerMessage& message : messages)
        WriteIniKey(makermessagelistSection, message.MarkKey, QStringLiteral("1"), ProgramIniPath());
}

} // namespace kvb
