#include "declarations/real/colisstore.h"

#include "archives/store/yearcopies.h"
#include "core/edi/interop/colismonthdir.h"
#include "core/files/operations/filedelete.h"
#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"

#include <QDir>
#include <optional>

namespace kvb {

namespace {

const QString colisDateFormat = QStringLiteral("dd/MM/yyyy");

QDate colisDate(const platform::Variant& value)
{
    return value.isNull() ? QDate() : platform::DateOfSerial(platform::CDate(value).dateSerial());
}

// The latest daily closing on or before date in the books that cover it; nullopt when no books
// cover it or they hold no such closing.
std::optional<QDate> colisLastClosing(const QDate& date)
{
    const std::optional<ColisBooks> covering = ColisCoveringBooks(date);
    if (!covering)
        return std::nullopt;
    platform::db::Database books = covering->current ? MainDb() : platform::db::Database::Open(covering->path, false, true);
    platform::db::Recordset rs = books.OpenRecordset(
        QStringLiteral("SELECT [DATE] FROM CLOJ WHERE [DATE]<=? ORDER BY [DATE] DESC, NUM DESC"), platform::db::dbOpenSnapshot, {date});
    std::optional<QDate> last;
    if (!rs.Eof())
        last = colisDate(rs.Value("DATE"));
    rs.Close();
    if (!covering->current)
        books.Close();
    return last;
}

bool colisMonthFolderHasFiles(const QDate& monthEnd)
{
    const QString folder = platform::MapPath(ColisMonthDir(monthEnd.toString(colisDateFormat)));
    return QDir(folder).exists() && !QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty();
}

void colisEnsureItem(qint32 parcel, int type)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM COLISREAL_ITEM WHERE NUMCOLIS=? AND TYPEITEM=?"),
                               platform::db::dbOpenSnapshot, {parcel, type});
    const bool exists = !rs.Eof();
    rs.Close();
    if (!exists)
        MainDb().Execute(QStringLiteral("INSERT INTO COLISREAL_ITEM (NUMCOLIS, TYPEITEM, ETATITEM) VALUES (?, ?, 0)"), {parcel, type});
}

qint32 colisEnsureParcel(const QDate& monthEnd)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM COLISREAL WHERE DATECOLIS=?"),
                                                        platform::db::dbOpenSnapshot, {monthEnd});
    if (!rs.Eof()) {
        const qint32 num = platform::CLng(rs.Value("NUM"));
        rs.Close();
        return num;
    }
    rs.Close();
    MainDb().Execute(QStringLiteral("INSERT INTO COLISREAL (DATECOLIS, BAD, ETATCOLIS) VALUES (?, 0, 0)"), {monthEnd});
    platform::db::Recordset added = MainDb().OpenRecordset(
        QStringLiteral("SELECT MAX(NUM) AS N FROM COLISREAL WHERE DATECOLIS=?"), platform::db::dbOpenSnapshot, {monthEnd});
    const qint32 num = platform::CLng(added.Value("N"));
    added.Close();
    // Files left by an earlier parcel of that month belong to nobody now.
    if (colisMonthFolderHasFiles(monthEnd))
        DeleteFolderTree(platform::MapPath(ColisMonthDir(monthEnd.toString(colisDateFormat))));
    return num;
}

void colisRemoveDuplicates()
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM COLISREAL ORDER BY DATECOLIS, NUM"), platform::db::dbOpenDynaset);
    QDate previous;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate day = colisDate(rs.Value("DATECOLIS"));
        if (day.isValid() && day == previous)
            rs.Delete();
        else
            previous = day;
    }
    rs.Close();
}

} // namespace

std::optional<ColisBooks> ColisCoveringBooks(const QDate& date)
{
    const QList<ArchExercice> years = ListArchivesExercice();
    for (int i = 0; i < years.size(); ++i) {
        const QDate reopening = ArchTextDate(years.at(i).reopeningDate);
        const QDate accounting = ArchTextDate(years.at(i).accountingDate);
        if (reopening.isValid() && accounting.isValid() && reopening <= date && accounting >= date)
            return ColisBooks{years.at(i).path, i == 0};
    }
    return std::nullopt;
}

QDate ColisMonthEnd(const QDate& date)
{
    return QDate(date.year(), date.month(), 1).addMonths(1).addDays(-1);
}

QString InitColisCalendar()
{
    if (ReadPref(Pref(370)).isEmpty()) {
        WritePref(Pref(371), ReadPref(Pref::DateComptable));
        QDate start(2009, 1, 1);
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT [DATE] FROM CLOJ ORDER BY [DATE] ASC"), platform::db::dbOpenSnapshot);
        if (!rs.Eof() && colisDate(rs.Value("DATE")) > start)
            start = colisDate(rs.Value("DATE"));
        rs.Close();
        WritePref(Pref(370), start.toString(colisDateFormat));
    }
    const QDate start = ArchTextDate(ReadPref(Pref(370)));
    const QDate accounting = ArchTextDate(ReadPref(Pref::DateComptable));
    if (!start.isValid() || !accounting.isValid())
        return QString();
    const QDate first = ColisMonthEnd(start);
    const QDate last = QDate(accounting.year(), accounting.month(), 1).addDays(-1);
    MainDb().Execute(QStringLiteral("DELETE FROM COLISREAL WHERE DATECOLIS<? AND ETATCOLIS=0"), {first});
    for (QDate month = first; month <= last; month = ColisMonthEnd(month.addDays(1))) {
        const qint32 parcel = colisEnsureParcel(month);
        colisEnsureItem(parcel, 1);
        // The quarterly report goes from the last quarter of 2012 on, sent in 2013.
        if (month >= QDate(2012, 12, 31) && month.month() % 3 == 0)
            colisEnsureItem(parcel, 2);
    }
    colisRemoveDuplicates();
    return QStringLiteral("A partir de ") + start.toString(QStringLiteral("MM/yyyy"));
}

QString GetDateDernierJourMois(const QString& date, bool test)
{
    const QDate day = ArchTextDate(date);
    const std::optional<QDate> last = day.isValid() ? colisLastClosing(day) : std::nullopt;
    if (last && last->isValid())
        return last->toString(colisDateFormat);
    return test ? QStringLiteral("???") : date;
}

bool HasUnsentClosedMonth()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT DATECOLIS FROM COLISREAL WHERE ETATCOLIS<>100 ORDER BY DATECOLIS"), platform::db::dbOpenSnapshot);
    QList<QDate> months;
    for (; !rs.Eof(); rs.MoveNext())
        months.append(colisDate(rs.Value("DATECOLIS")));
    rs.Close();
    for (const QDate& month : months) {
        if (month.isValid() && colisLastClosing(month))
            return true;
    }
    return false;
}

bool ExistsNotSent()
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM COLISREAL WHERE ETATCOLIS<>100"), platform::db::dbOpenSnapshot);
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

void MajEtatColis(qint32 num, bool stayBad)
{
    platform::db::Recordset parcel =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM COLISREAL WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
    if (parcel.Eof()) {
        parcel.Close();
        return;
    }
    platform::db::Recordset items = MainDb().OpenRecordset(
        QStringLiteral("SELECT ETATITEM, DATEENVOI FROM COLISREAL_ITEM WHERE NUMCOLIS=? ORDER BY TYPEITEM"),
        platform::db::dbOpenSnapshot, {num});
    int count = 0;
    int sent = 0;
    platform::Variant latest = platform::CDate(platform::Variant(QStringLiteral("01/01/1901")));
    for (; !items.Eof(); items.MoveNext()) {
        ++count;
        if (items.Value("ETATITEM").isNull() || platform::CLng(items.Value("ETATITEM")) != 2)
            continue;
        ++sent;
        const platform::Variant when = items.Value("DATEENVOI");
        if (!when.isNull() && platform::CDate(when).dateSerial() > latest.dateSerial())
            latest = platform::CDate(when);
    }
    items.Close();
    const bool wasComplete = !parcel.Value("ETATCOLIS").isNull() && platform::CLng(parcel.Value("ETATCOLIS")) == 100;
    parcel.Edit();
    if (count == sent) {
        parcel.SetValue("ETATCOLIS", 100);
        parcel.SetValue("DATEENVOI", latest);
        if (!stayBad) {
            parcel.SetValue("BAD", 0);
            parcel.SetValue("BAD_TXT", QString());
        }
    } else {
        parcel.SetValue("ETATCOLIS", wasComplete ? 100 : 0);
    }
    parcel.Update();
    parcel.Close();
}

} // namespace kvb
