#include "core/users/userhisto.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/workstation/posts/workstation.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/strings/strings.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <limits>

namespace kvb {

namespace {

Q_LOGGING_CATEGORY(userhistoLog, "kvb.userhisto")

const QString userhistoBackupHistory = QStringLiteral("C:\\VEVAZUZ\\QZT\\HISTO.KVB");

platform::Variant userhistoDateOrNull(const QString& text)
{
    return platform::IsDate(platform::Variant(text)) ? platform::CDate(platform::Variant(text)) : platform::Variant::Null();
}

// One qualifying line of the backup program's history.
struct UserhistoBackupLine {
    qint32 number = 0;
    QString date;
    int kind = 0;
    QString label;
};

std::optional<UserhistoBackupLine> userhistoReadLine(const QString& line)
{
    QStringList fields = platform::Trim(line).split(QLatin1Char('\t'));
    while (fields.size() < 5)
        fields.append(QString());
    bool whole = false;
    const qint64 number = fields[0].trimmed().toLongLong(&whole);
    if (!whole || number <= 0 || number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    const bool monthly = fields[3] == QStringLiteral("KVBM");
    const bool restoration = fields[4] == QStringLiteral("Restauration");
    if (!monthly && !restoration)
        return std::nullopt;
    UserhistoBackupLine read;
    read.number = static_cast<qint32>(number);
    read.date = fields[1] + QLatin1Char(' ') + fields[2];
    if (restoration) {
        read.kind = histokind::Restauration;
        read.label = monthly ? QStringLiteral("Restauration de la sauvegarde mensuelle")
                             : QStringLiteral("Restauration de la sauvegarde journalière");
    } else {
        read.kind = histokind::Sauvegarde;
        read.label = QStringLiteral("Sauvegarde vers : ") + fields[4];
    }
    return read;
}

bool userhistoKnown(platform::db::Database& db, qint32 number)
{
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM USERHISTO WHERE NUMQZT=?"),
                                                  platform::db::dbOpenSnapshot, {platform::Variant(number)});
    return !rs.Eof();
}

} // namespace

void AddUserHistoRow(const QString& author, const QString& userDest, const platform::Variant& date, int kind,
                     int indice, const QString& label)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("USERHISTO"), platform::db::dbOpenTable);
    AddNewRec(rs);
    SetField(rs, QStringLiteral("USER"), author);
    SetField(rs, QStringLiteral("USERDEST"), userDest);
    SetField(rs, QStringLiteral("DATE"), date);
    SetField(rs, QStringLiteral("INDICE"), indice);
    SetField(rs, QStringLiteral("TYPE"), kind);
    SetField(rs, QStringLiteral("LIB"), label);
    UpdateRec(rs, true);
}

void LogUserHisto(const QString& date, int kind, const QString& label)
{
    if (!MainDbOpen()) {
        qCWarning(userhistoLog) << "Journal d'activité non écrit, aucune base ouverte :" << label;
        return;
    }
    try {
        AddUserHistoRow(QStringLiteral("*A*"), QString(),
                        platform::IsDate(platform::Variant(date)) ? platform::CDate(platform::Variant(date)) : platform::Now(),
                        kind, 1, label);
    } catch (const platform::Error& error) {
        qCWarning(userhistoLog) << "Journal d'activité non écrit :" << label << error.description();
    }
}

void ImportBackupHisto()
{
    if (!Workstation().MainPost || !MainDbOpen())
        return;
    const QString history = platform::MapPath(userhistoBackupHistory);
    if (!QFileInfo::exists(history))
        return;
    try {
        platform::db::Database db = MainDb();
        const QStringList lines = platform::ReadTextLines(history);
        platform::db::Recordset rs;
        for (const QString& line : lines) {
            const std::optional<UserhistoBackupLine> read = userhistoReadLine(line);
            if (!read || userhistoKnown(db, read->number))
                continue;
            if (rs.isNothing())
                rs = db.OpenRecordset(QStringLiteral("USERHISTO"), platform::db::dbOpenTable);
            AddNewRec(rs);
            SetField(rs, QStringLiteral("DATE"), userhistoDateOrNull(read->date));
            SetField(rs, QStringLiteral("USER"), QString());
            SetField(rs, QStringLiteral("INDICE"), 1);
            SetField(rs, QStringLiteral("TYPE"), read->kind);
            SetField(rs, QStringLiteral("LIB"), read->label);
            SetField(rs, QStringLiteral("NUMQZT"), read->number);
            UpdateRec(rs, true);
        }
    } catch (const platform::Error& error) {
        // The history is another program's file: what could not be read is taken next time.
        qCWarning(userhistoLog) << "Historique des sauvegardes non repris :" << error.description();
    }
}

} // namespace kvb
