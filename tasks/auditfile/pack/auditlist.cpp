/*
 * Keeps the window's choices in the closing folder's list file, with free functions turning an
 * entry's text into a struct and back. AuditList holds only the file's path, so its getters and
 * setters go straight to the file, which is why even the setters are const. Checks sit on the
 * reading side: counts are bounded, invalid dates become empty and names with a folder part are
 * dropped, while the setters store what they are handed.
 */
#include "tasks/auditfile/pack/auditlist.h"

#include "platform/os/ini/inifile.h"
#include "tasks/auditfile/pack/auditstate.h"

#include <algorithm>

namespace kvb {

namespace {

const QString auditlistFiles = QStringLiteral("PJ");
const QString auditlistChecks = QStringLiteral("PJ_CHECK");
const QString auditlistAdded = QStringLiteral("PJ_AUTRE");
const QChar auditlistSeparator = u';';

QString auditlistDate(const QStringList& items, int index)
{
    // Short entries are normal: setTicked writes just "1" or "0", which has no dates.
    if (index >= items.size())
        return QString();
    const QString text = items[index].trimmed();
    // The stored text itself is returned, trimmed; the parsed date only serves as the check.
    return AuditDate(text).isValid() ? text : QString();
}

// A stored count: its leading number, bounded; 0 for anything else.
int auditlistCount(const QString& text, int most)
{
    bool number = false;
    // toInt takes the whole text or nothing: "12" gives 12 and "12 x" gives 0. "-3" is then raised
    // to 0 and "5000" cut to the limit.
    const int value = text.trimmed().toInt(&number);
    return number ? std::clamp(value, 0, most) : 0;
}

// A name of a file of the closing folder: no folder part, nothing that climbs out of it.
bool auditlistPlainName(const QString& name)
{
    // The colon is refused as well because "C:x.pdf" holds no separator yet leaves the folder.
    return !name.isEmpty() && !name.contains(u'\\') && !name.contains(u'/') && !name.contains(u':') && name != QLatin1String(".")
           && name != QLatin1String("..");
}

} // namespace

AuditRowChoice ParseAuditRowChoice(const QString& entry)
{
    const QStringList items = entry.split(auditlistSeparator);
    // Only "1" counts as ticked; "0", "***" and an empty entry all read as not ticked.
    return {items.value(0).trimmed() == QLatin1String("1"), auditlistDate(items, 1), auditlistDate(items, 2)};
}

QString AuditRowChoiceEntry(const AuditRowChoice& choice)
{
    // Both separators are written even without dates, so an unticked row gives "0;;" and each
    // field keeps its position when parsed again.
    return QString(choice.ticked ? u'1' : u'0') + auditlistSeparator + choice.start + auditlistSeparator + choice.end;
}

QString AuditRoot(const QString& text)
{
    QString root = text.trimmed();
    // The root becomes one field of a one-line entry, so a separator or line break in it would
    // split the entry. Removal comes before the cut, so removed characters do not use up the
    // length: "467;1234567" becomes "4671234567", then "46712345". The last trim drops a blank the
    // cut may leave at the end.
    root.remove(auditlistSeparator);
    root.remove(u'\r');
    root.remove(u'\n');
    return root.left(auditRootLength).trimmed();
}

AuditAddedRow ParseAuditAddedRow(const QString& entry)
{
    AuditAddedRow row;
    row.choice = ParseAuditRowChoice(entry);
    const QStringList items = entry.split(auditlistSeparator);
    // The root's tag follows the three fields of the choice: "1;01/01/2024;31/03/2024;CPT467"
    // gives root "467". With fewer fields, value(3) is empty and so is the root.
    const QString tag = items.value(3).trimmed();
    if (tag.startsWith(QLatin1String("CPT"), Qt::CaseInsensitive))
        row.root = AuditRoot(tag.mid(3));
    return row;
}

QString AuditAddedRowEntry(const AuditAddedRow& row)
{
    return AuditRowChoiceEntry(row.choice) + auditlistSeparator + QStringLiteral("CPT") + row.root;
}

AuditList::AuditList(const QString& closingFolder) : file_(AuditListFile(closingFolder))
{
}

AuditRowChoice AuditList::rowChoice(const QString& tag) const
{
    return ParseAuditRowChoice(platform::GetPrivateProfileString(auditlistChecks, tag, QStringLiteral("0"), file_));
}

void AuditList::setRowChoice(const QString& tag, const AuditRowChoice& choice) const
{
    platform::WritePrivateProfileString(auditlistChecks, tag, AuditRowChoiceEntry(choice), file_);
}

bool AuditList::ticked(const QString& tag) const
{
    return platform::GetPrivateProfileString(auditlistChecks, tag, QStringLiteral("0"), file_).trimmed() == QLatin1String("1");
}

void AuditList::setTicked(const QString& tag, bool ticked) const
{
    platform::WritePrivateProfileString(auditlistChecks, tag, ticked ? QStringLiteral("1") : QStringLiteral("0"), file_);
}

AuditRowChoice AuditList::period() const
{
    // The period has no tick of its own: its dates are items 1 and 2.
    const QString entry = platform::GetPrivateProfileString(auditlistChecks, QStringLiteral("PJ_DATE"), QString(), file_);
    // The added "0;" shifts the stored "01/01/2024;31/03/2024" by one field, so that the row
    // parser finds start and end where it expects them.
    return ParseAuditRowChoice(QStringLiteral("0;") + entry);
}

void AuditList::setPeriod(const QString& start, const QString& end) const
{
    platform::WritePrivateProfileString(auditlistChecks, QStringLiteral("PJ_DATE"), start + auditlistSeparator + end, file_);
}

QList<AuditAddedRow> AuditList::addedRows() const
{
    const int count = auditlistCount(
        platform::GetPrivateProfileString(auditlistAdded, QStringLiteral("AUTRE_COUNT"), QStringLiteral("0"), file_), auditMaxAddedRows);
    QList<AuditAddedRow> rows;
    // Entries are numbered from 1. One missing within the count still yields a row, because "***"
    // parses to no tick, no dates and no root.
    for (int k = 1; k <= count; ++k)
        rows << ParseAuditAddedRow(platform::GetPrivateProfileString(auditlistAdded, QStringLiteral("AUTRE_") + QString::number(k),
                                                                     QStringLiteral("***"), file_));
    return rows;
}

void AuditList::setAddedRows(const QList<AuditAddedRow>& rows) const
{
    for (qsizetype k = 0; k < rows.size(); ++k)
        platform::WritePrivateProfileString(auditlistAdded, QStringLiteral("AUTRE_") + QString::number(k + 1), AuditAddedRowEntry(rows[k]),
                                            file_);
    // When the list shrinks, entries past the new count stay in the file, and only this count
    // keeps addedRows from reading them. For an empty list the count is written empty, which reads
    // back as 0.
    platform::WritePrivateProfileString(auditlistAdded, QStringLiteral("AUTRE_COUNT"),
                                        rows.isEmpty() ? QString() : QString::number(rows.size()), file_);
}

QStringList AuditList::files(const QString& tag) const
{
    const int count = auditlistCount(
        platform::GetPrivateProfileString(auditlistFiles, tag + QStringLiteral("_COUNT"), QStringLiteral("0"), file_), auditMaxFilesPerRow);
    QStringList names;
    for (int k = 1; k <= count; ++k) {
        const QString name = platform::GetPrivateProfileString(auditlistFiles, tag + u'_' + QString::number(k), QString(), file_);
        // A refused name is skipped without a gap, so the result can be shorter than the stored
        // count.
        if (auditlistPlainName(name))
            names << name;
    }
    return names;
}

void AuditList::setFiles(const QString& tag, const QStringList& names) const
{
    platform::WritePrivateProfileString(auditlistFiles, tag + QStringLiteral("_COUNT"), QString::number(names.size()), file_);
    for (qsizetype k = 0; k < names.size(); ++k)
        platform::WritePrivateProfileString(auditlistFiles, tag + u'_' + QString::number(k + 1), names[k], file_);
    // Going from three names to one writes the count 1, rewrites entry 1 and empties entry 2.
    // Entry 3 keeps its text but lies beyond the count, so files does not read it.
    platform::WritePrivateProfileString(auditlistFiles, tag + u'_' + QString::number(names.size() + 1), QString(), file_);
}

void AuditList::addFile(const QString& tag, const QString& name) const
{
    if (tag == QLatin1String(auditLastPageTag)) {
        setFiles(tag, {name});
        return;
    }
    // The list is read through files and rewritten whole, so names refused on reading disappear
    // and the rest are renumbered.
    setFiles(tag, files(tag) << name);
}

void AuditList::clearFiles(const QString& tag) const
{
    // The old count has to be read before it is set to zero, since it tells how many entries to
    // empty.
    const int count = auditlistCount(
        platform::GetPrivateProfileString(auditlistFiles, tag + QStringLiteral("_COUNT"), QStringLiteral("0"), file_), auditMaxFilesPerRow);
    for (int k = 1; k <= count; ++k)
        platform::WritePrivateProfileString(auditlistFiles, tag + u'_' + QString::number(k), QString(), file_);
    platform::WritePrivateProfileString(auditlistFiles, tag + QStringLiteral("_COUNT"), QStringLiteral("0"), file_);
}

} // namespace kvb
