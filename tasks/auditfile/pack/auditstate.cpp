/*
 * Keeps the progress of an audit cycle in the "ARRETE" section of the state file and derives
 * folder names, captions and selectable sendings from it. OpenAuditCycle reads that state, fixes
 * the start date and closed day on first use and prepares the closing folder. RecordAuditSending
 * moves the state on after a sending. The two meet only through the file: until a sending is
 * recorded there, each opening deletes the closing folder's contents.
 */
#include "tasks/auditfile/pack/auditstate.h"

#include "accounts/records/rowvalues.h"
#include "core/files/operations/dirpath.h"
#include "core/files/operations/filedelete.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/os/ini/inifile.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/error.h"

#include <algorithm>

namespace kvb {

namespace {

const QString auditstateSection = QStringLiteral("ARRETE");
const QString auditstateDateFormat = QStringLiteral("dd/MM/yyyy");
constexpr Pref auditstateFirstSent = Pref(410);
constexpr Pref auditstateCashCountDay = Pref(411);

QString auditstateRead(const QString& key)
{
    return platform::GetPrivateProfileString(auditstateSection, key, QString(), AuditStateFile());
}

void auditstateWrite(const QString& key, const QString& value)
{
    platform::WritePrivateProfileString(auditstateSection, key, value, AuditStateFile());
}

QString auditstateSentKey(int sending)
{
    return QStringLiteral("DTENVOI") + QString::number(sending);
}

// The last closed day of CLOJ as "DD/MM/YYYY"; "" when no day was ever closed.
QString auditstateLastClosedDay()
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT TOP 1 [DATE] FROM CLOJ ORDER BY [DATE] DESC"), platform::db::dbOpenSnapshot);
    // Descending order with TOP 1 gives the latest day; an empty table is at Eof and has no value
    // to read.
    const QString day =
        rs.Eof() ? QString() : ValueDate(rs.Value("DATE")).toString(auditstateDateFormat);
    rs.Close();
    return day;
}

// The accounting date as the cycle records it: the text of PREF 2 made "DD/MM/YYYY" when it is a date.
QString auditstateAccountingDate()
{
    const QString text = ReadPref(Pref::DateComptable);
    const std::optional<double> serial = platform::ParseDateText(text);
    // Text that is no date is passed on unchanged, so callers cannot count on the format.
    return serial ? platform::DateOfSerial(*serial).toString(auditstateDateFormat) : text;
}

} // namespace

QString AuditClosingFolder(const QString& closedDay)
{
    const QDate day = AuditDate(closedDay);
    if (!day.isValid())
        return QString();
    // The day is reordered because a folder name cannot hold slashes: "31/12/2023" gives "ARRETE
    // DU 20231231\".
    return AuditFolder() + QStringLiteral("ARRETE DU ") + day.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('\\');
}

QString AuditListFile(const QString& closingFolder)
{
    return closingFolder + QStringLiteral("liste PJ.txt");
}

QDate AuditDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), auditstateDateFormat);
}

int AuditLastSending(const QString& envoi)
{
    bool number = false;
    const int value = envoi.trimmed().toInt(&number);
    // "2" gives 2; an empty text, "2x" and "-1" all give 0, meaning nothing sent yet.
    return number && value > 0 ? value : 0;
}

bool AuditSendingEnabled(int lastSending, int sending)
{
    // After sending 1, option 1 is closed while 2 and 3 are open. The third stays open even after
    // it was made, so it can be repeated.
    return sending == auditSendingCount || sending > lastSending;
}

int AuditSelectedSending(int lastSending)
{
    // Last sendings 0, 1 and 2 select 1, 2 and 3; a last sending of 3 is first clamped to 2 and
    // selects 3 again.
    return std::clamp(lastSending, 0, auditSendingCount - 1) + 1;
}

QString AuditSendingCaption(int sending, const QString& sentOn)
{
    QString caption = QStringLiteral("Envoi n°") + QString::number(sending);
    if (!sentOn.isEmpty())
        caption += QStringLiteral(" (fait le ") + sentOn + QLatin1Char(')');
    return caption;
}

QString AuditSubject(const QString& crpcen, int sending)
{
    static const char* const ordinals[auditSendingCount] = {"1er envoi", "2ème envoi", "3ème envoi"};
    // The clamp keeps the index inside the array: 0 takes the first ordinal and 7 the third.
    const int index = std::clamp(sending, 1, auditSendingCount) - 1;
    return crpcen + QStringLiteral(" - Arrêté de comptabilité - ") + QString::fromUtf8(ordinals[index]);
}

AuditCycle OpenAuditCycle()
{
    // The state file lies in this folder, so the folder must exist before the writes below.
    MakeDirPath(AuditFolder());
    AuditCycle cycle;
    cycle.startDate = auditstateRead(QStringLiteral("DATE"));
    if (cycle.startDate.isEmpty())
        cycle.startDate = auditstateAccountingDate();
    cycle.closedDay = auditstateRead(QStringLiteral("DATECLOJ"));
    // An empty entry is no valid date either, so this covers both first use and a damaged value.
    // If no day was closed yet, nothing is written and the next opening looks again.
    if (!AuditDate(cycle.closedDay).isValid()) {
        cycle.closedDay = auditstateLastClosedDay();
        if (!cycle.closedDay.isEmpty())
            auditstateWrite(QStringLiteral("DATECLOJ"), cycle.closedDay);
    }
    for (int sending = 1; sending <= auditSendingCount; ++sending)
        cycle.sentOn[std::size_t(sending - 1)] = auditstateRead(auditstateSentKey(sending));
    // Writing the date back fixes it for the cycle: later openings find it and no longer take the
    // current accounting date.
    auditstateWrite(QStringLiteral("DATE"), cycle.startDate);
    cycle.lastSending = AuditLastSending(auditstateRead(QStringLiteral("ENVOI")));
    cycle.closingFolder = AuditClosingFolder(cycle.closedDay);
    // Without a closed day there is no folder path, and an empty path must not reach the delete
    // and create calls below.
    if (cycle.closingFolder.isEmpty())
        return cycle;
    // Once a sending is recorded the folder holds choices and files the next sendings still need,
    // so it is kept. An ENVOI that cannot be read counts as 0 and empties the folder too.
    if (cycle.lastSending == 0) {
        try {
            DeleteFolderTree(cycle.closingFolder);
        } catch (const platform::Error&) {
            // Nothing there yet, or a file held open: the folder is made again all the same.
        }
    }
    MakeDirPath(cycle.closingFolder);
    return cycle;
}

void RecordAuditSending(int sending, const QString& closedDay)
{
    if (sending == 1) {
        WritePref(auditstateFirstSent, QStringLiteral("1"));
        WritePref(auditstateCashCountDay, closedDay);
    }
    // The number is stored as given: recording sending 3 straight after 1 makes 3 the last one,
    // and option 2 is then closed.
    auditstateWrite(QStringLiteral("ENVOI"), QString::number(sending));
    auditstateWrite(auditstateSentKey(sending), ReadPref(Pref::DateComptable));
}

} // namespace kvb
