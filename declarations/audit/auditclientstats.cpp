/*
 * Sorts the client accounts of a database by balance and last movement at a date, and writes the
 * totals as VALEUR sections of the export. WriteAuditClientStats runs ComputeAuditClientFigures on
 * the current database, then on each of the two closing databases that exists, and hands the
 * figures to auditclientWrite with that year's row of section numbers. Debits are negative amounts
 * throughout, so a positive balance is a creditor and a negative one a debtor until the sign is
 * turned on writing.
 */
#include "declarations/audit/auditclientstats.h"

#include "core/amounts/amounts.h"
#include "core/ini/inikeys.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace kvb {

namespace {

double auditclientNumber(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0.0 : value.number();
}

// Rounded to cents as the amounts are shown.
double auditclientCents(double amount)
{
    // Formatting then parsing drops the residue of binary sums: 0.1 + 0.2 - 0.3 becomes a true 0,
    // so a settled account is not taken for a creditor.
    return ParseMt(FormatNum(amount, AmountFormat()));
}

// The sums of the lines on or before the date, advance and held lines left out, by account.
QHash<qint32, double> auditclientSums(platform::db::Database& db, const QDate& date, const char* sign)
{
    QHash<qint32, double> sums;
    // The sign goes into the SQL as text, "<" for debits and ">" for credits, so debit sums come
    // out negative; the date is bound as a parameter.
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NUMCPT, SUM(MT) FROM ECR WHERE MT") + QLatin1String(sign)
            + QStringLiteral("0 AND [DATE]<=? AND (AVANCE=0 OR AVANCE IS NULL) GROUP BY NUMCPT"),
        platform::db::dbOpenSnapshot, {date});
    for (; !rs.Eof(); rs.MoveNext())
        sums.insert(qint32(auditclientNumber(rs.Value(0))), auditclientNumber(rs.Value(1)));
    rs.Close();
    return sums;
}

// The date of each client account's last movement on or before the date, any line counted.
QHash<qint32, QDate> auditclientLastMoves(platform::db::Database& db, const QDate& date)
{
    QHash<qint32, QDate> moves;
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT ECR.NUMCPT, ECR.[DATE], ECR.LIBELLE FROM ECR INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM "
                       "WHERE CPT.CLASSE LIKE '41*' AND ECR.MT<>0 AND ECR.[DATE]<=? ORDER BY ECR.NUMCPT, ECR.[DATE], ECR.NUM"),
        platform::db::dbOpenSnapshot, {date});
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant when = rs.Value(1);
        QDate moved = when.isNull() ? QDate() : platform::DateOfSerial(when.number());
        const QString label = rs.Value(2).isNull() ? QString() : rs.Value(2).text();
        // A line carried forward at a closing keeps the date of the movement it carries.
        if (label.startsWith(QLatin1String("R*"))) {
            // A label starting with "R*15/06/2022" gives 15/06/2022, ten characters from position
            // 2. If they are no date, the line's own date stays.
            const QDate carried = QDate::fromString(label.mid(2, 10), QStringLiteral("dd/MM/yyyy"));
            if (carried.isValid())
                moved = carried;
        }
        // Rows come by account, date and number, and insert replaces the earlier value, so the
        // account's last row decides. The result depends on that ORDER BY.
        moves.insert(qint32(auditclientNumber(rs.Value(0))), moved);
    }
    rs.Close();
    return moves;
}

qint32 auditclientLocalAuthorities(platform::db::Database& db)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT NUM FROM CATCPT WHERE CATCPT.LIB LIKE '*COLLECT*'"), platform::db::dbOpenSnapshot);
    // With -1 for no such category, an account whose NUMCAT is null, read as 0, stays with the
    // other debtors.
    const qint32 category = rs.Eof() ? -1 : qint32(auditclientNumber(rs.Value(0)));
    rs.Close();
    return category;
}

// Position v in both arrays belongs to row v of the values in auditclientWrite, so the three lists
// must change together. A row's place in auditclientYears is its number of years back.
struct AuditClientSections {
    int sections[7];
    int indexes[7];
    const char* suffix;
};

// The sections and catalogue indexes of each year, in the order the variables are written.
constexpr AuditClientSections auditclientYears[] = {
    {{1, 4, 7, 10, 61, 64, 67}, {44, 47, 50, 40, 53, 34, 37}, "N"},
    {{2, 5, 8, 11, 62, 65, 68}, {43, 46, 49, 39, 52, 33, 36}, "N-1"},
    {{3, 6, 9, 12, 63, 66, 69}, {42, 45, 48, 38, 51, 32, 35}, "N-2"},
};

void auditclientWrite(const QString& path, const AuditClientSections& year, const AuditClientFigures& f)
{
    // Debtor sums are negative and are written with their sign turned. nNew and sNew have no
    // section of their own and show only in the creditor totals.
    const struct {
        const char* name;
        const char* item;
        QString data;
    } values[7] = {
        {"C2NombreComptesCrediteursNonMouvementeDe3MoisA1an", "ENTIER", QString::number(f.nMid)},
        {"C3NombreComptesCrediteursNonMouvementeDePlus1an", "ENTIER", QString::number(f.nOld)},
        {"C5NombreComptesTotalClientsCrediteurs", "ENTIER", QString::number(f.nMid + f.nNew + f.nOld + f.nDeposit)},
        {"D3NombreDeComptesTotalDebiteurs", "ENTIER", QString::number(f.nDeb + f.nLoc)},
        {"SC5SoldeComptableTotalClientsCrediteurs", "EUROS", AuditEuros(f.sNew + f.sMid + f.sOld + f.sDeposit)},
        {"SD1SoldeComptableDebiteursCollectivitesLocales", "EUROS", AuditEuros(-f.sLoc)},
        {"SD2SoldeComptableAutresClientsDebiteurs", "EUROS", AuditEuros(-f.sDeb)},
    };
    // For year N, v = 0 writes VALEUR1 with INDEX 44 and a NOM ending in "1anN".
    for (int v = 0; v < 7; ++v) {
        const QString section = QStringLiteral("VALEUR") + QString::number(year.sections[v]);
        WriteIniKey(section, QStringLiteral("INDEX"), QString::number(year.indexes[v]), path);
        WriteIniKey(section, QStringLiteral("NOM"), QLatin1String(values[v].name) + QLatin1String(year.suffix), path);
        WriteIniKey(section, QStringLiteral("ITEM"), QLatin1String(values[v].item), path);
        WriteIniKey(section, QStringLiteral("DATA"), values[v].data, path);
    }
}

} // namespace

QString AuditClosedYearPath(int year)
{
    return platform::MapPath(GetDataFolder() + QStringLiteral("ANT\\Kvb31-12-") + QString::number(year) + QStringLiteral(".mdb"));
}

void RaiseClosedYearUnreadable(const QString& archive, const platform::Error& error)
{
    // The original error number is kept; only the text gains the archive's path.
    platform::Raise(error.number(), QStringLiteral("L'exercice clos ") + QDir::toNativeSeparators(archive)
                                        + QStringLiteral(" n'a pas pu être lu : ") + error.description());
}

AuditClientFigures ComputeAuditClientFigures(platform::db::Database db, const QDate& date)
{
    AuditClientFigures f;
    const qint32 localAuthorities = auditclientLocalAuthorities(db);
    const QHash<qint32, double> debits = auditclientSums(db, date, "<");
    const QHash<qint32, double> credits = auditclientSums(db, date, ">");
    const QHash<qint32, QDate> lastMoves = auditclientLastMoves(db, date);
    // For 31/12/2023 the limits are 31/12/2022 and 30/09/2023, as addMonths falls back to the last
    // day of a shorter month. A movement on a limit counts in the older group: 30/09/2023 is nMid,
    // 01/10/2023 is nNew.
    const QDate yearBefore = date.addMonths(-12);
    const QDate quarterBefore = date.addMonths(-3);
    // DEBIT and CREDIT only narrow the list; the balances come from the lines up to the date.
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT NUM, CLASSE, NUMCAT, DATECREA FROM CPT WHERE CLASSE LIKE '41*' AND (DEBIT<>0 OR CREDIT<>0)"),
                         platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 num = qint32(auditclientNumber(rs.Value(0)));
        const double debit = auditclientCents(debits.value(num));
        const double credit = auditclientCents(credits.value(num));
        const platform::Variant created = rs.Value(3);
        // An account opened after the date did not exist then.
        if ((debit == 0 && credit == 0) || (!created.isNull() && platform::DateOfSerial(created.number()) > date))
            continue;
        // Debits are already negative, so adding gives the balance: -150 and 100 make -50, a
        // debtor. A balance of 0 is counted nowhere.
        const double balance = auditclientCents(debit + credit);
        if (balance > 0) {
            // Deposits leave before the dormancy test, whatever their last movement. A 4119
            // account with a negative balance goes with the debtors below.
            if ((rs.Value(1).isNull() ? QString() : rs.Value(1).text().trimmed()) == u"4119") {
                ++f.nDeposit;
                f.sDeposit += balance;
                continue;
            }
            const auto moved = lastMoves.constFind(num);
            if (moved == lastMoves.cend())
                continue;
            if (*moved <= yearBefore) {
                ++f.nOld;
                f.sOld += balance;
            } else if (*moved <= quarterBefore) {
                ++f.nMid;
                f.sMid += balance;
            } else {
                ++f.nNew;
                f.sNew += balance;
            }
        } else if (balance < 0) {
            if (qint32(auditclientNumber(rs.Value(2))) == localAuthorities) {
                ++f.nLoc;
                f.sLoc += balance;
            } else {
                ++f.nDeb;
                f.sDeb += balance;
            }
        }
    }
    rs.Close();
    return f;
}

QString AuditEuros(double amount)
{
    QString text = FormatNum(amount, QStringLiteral("##,###,###,##0"));
    // Thousands may be grouped by a plain, no-break or narrow no-break space: "1 234 567" becomes
    // "1234567".
    text.remove(QChar(u' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    return text;
}

void WriteAuditClientStats(const QString& exportPath, const QString& auditDate)
{
    const QDate date = QDate::fromString(auditDate, QStringLiteral("dd/MM/yyyy"));
    auditclientWrite(exportPath, auditclientYears[0], ComputeAuditClientFigures(MainDb(), date));
    // The closed years follow the accounting date, not the audit date: 15/03/2024 gives 2023 and
    // 2022.
    const int year = ReadPref(Pref::DateComptable).right(4).toInt();
    for (int back = 1; back <= 2; ++back) {
        const QString archive = AuditClosedYearPath(year - back);
        if (!QFile::exists(archive))
            continue;
        // The closing database is read on its own: the current one stays the program's.
        AuditClientFigures figures;
        try {
            platform::db::Database closed = platform::db::Database::Open(archive, false, true);
            try {
                figures = ComputeAuditClientFigures(closed, QDate(year - back, 12, 31));
            } catch (const platform::Error&) {
                // Closed here before the error leaves; the outer handler then names the archive.
                closed.Close();
                throw;
            }
            closed.Close();
        } catch (const platform::Error& error) {
            RaiseClosedYearUnreadable(archive, error);
        }
        // Outside the try, so a failure on the export file is not reported as an unreadable closed
        // year.
        auditclientWrite(exportPath, auditclientYears[back], figures);
    }
}

} // namespace kvb
