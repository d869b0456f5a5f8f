// Upgrade step 132: the participations of 2004 brought in line with the last copy of 2003 (open
// ones taken back with their numbers, accounts and fee notes; finished ones removed), each row
// taken back listed in "PARTICIP.TXT" of the working folder.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/os/paths/programfolders.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "schema/repair/checks/feepurge.h"
#include "schema/upgrade/steps/yearcopies.h"
#include "schema/upgrade/chain/upgradecopyasmain.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradeversion.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

namespace {

using platform::db::Database;
using platform::db::Recordset;

Recordset upgradesteps132Open(Database db, const QString& sql, const QList<platform::Variant>& parameters = {})
{
    return db.OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
}

bool upgradesteps132Has(Database db, const QString& sql, const QList<platform::Variant>& parameters)
{
    Recordset rs = upgradesteps132Open(db, sql, parameters);
    const bool has = !rs.Eof();
    rs.Close();
    return has;
}

qint32 upgradesteps132LastNum(const QString& table)
{
    Recordset rs = upgradesteps132Open(MainDb(), QStringLiteral("SELECT MAX(NUM) AS LAST FROM ") + table);
    const qint32 last = rs.Eof() ? 0 : qint32(NumberOrZero(rs.Value(u"LAST")));
    rs.Close();
    return last;
}

// "REPRIS : " + text, then blanks to the next print zone of 14 columns, then the amount.
QString upgradesteps132Zoned(const QString& text, const QString& amount)
{
    QString line = QStringLiteral("REPRIS : ") + text;
    line = line.leftJustified((line.length() / 14 + 1) * 14, QLatin1Char(' '));
    return line + amount;
}

struct Participations {
    Database copy;    // P: the copy after the purge
    Database archive; // O: the copy of 2003 itself
    qint32 lastAr = 0;
    qint32 lastAp = 0;
    QStringList report;
};

// An account the current year lacks and P holds comes back with zero totals.
void upgradesteps132Account(Participations& p, const platform::Variant& num)
{
    if (upgradesteps132Has(MainDb(), QStringLiteral("SELECT NUM FROM CPT WHERE NUM=?"), {num}))
        return;
    Recordset account = upgradesteps132Open(p.copy, QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), {num});
    if (!account.Eof()) {
        AddRowCopy(QStringLiteral("CPT"), account, true, [](Recordset& row) {
            row.SetValue(u"DEBIT", 0.0);
            row.SetValue(u"CREDIT", 0.0);
        });
        p.report.append(QStringLiteral("REPRIS : ") + ValueText(account.Value(u"CLASSE")) + ValueText(account.Value(u"NCPT"))
                        + QLatin1Char(' ') + ValueText(account.Value(u"LIB")));
    }
    account.Close();
}

bool upgradesteps132PresentElsewhere(Participations& p, const Recordset& row)
{
    Recordset account = upgradesteps132Open(p.copy, QStringLiteral("SELECT NCPT FROM CPT WHERE NUM=?"), {row.Value(u"NUMCPT")});
    bool present = false;
    if (!account.Eof())
        present = upgradesteps132Has(
            MainDb(), QStringLiteral("SELECT PARTAR.NUM FROM PARTAR,CPT WHERE CPT.NUM=NUMCPT AND NCPT LIKE ? AND TOTAL=?"),
            {ValueText(account.Value(u"NCPT")).left(5) + QLatin1Char('*'), NumberOrZero(row.Value(u"TOTAL"))});
    account.Close();
    return present;
}

void upgradesteps132Restore(Participations& p, const QString& table)
{
    const bool received = table == QLatin1String("PARTAR");
    p.report.append(table);
    p.report.append(QStringLiteral("--------"));
    Recordset rows = upgradesteps132Open(p.copy, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY NUM"));
    for (; !rows.Eof(); rows.MoveNext()) {
        const platform::Variant num = rows.Value(u"NUM");
        const bool present =
            received ? upgradesteps132Has(MainDb(), QStringLiteral("SELECT NUM FROM PARTAR WHERE NUM=? AND NUMCPT=?"), {num, rows.Value(u"NUMCPT")})
                     : upgradesteps132Has(MainDb(), QStringLiteral("SELECT PARTAP.NUM FROM PARTAP,TAXE WHERE NUMJTX=TAXE.NUM AND PARTAP.NUM=?"), {num});
        if (present || (received && upgradesteps132PresentElsewhere(p, rows)))
            continue;
        // A row due whose note alone is missing stays as it is (no second row of that number):
        // the note comes back below.
        if (!received && upgradesteps132Has(MainDb(), QStringLiteral("SELECT NUM FROM PARTAP WHERE NUM=?"), {num}))
            continue;
        if (received) {
            // The number is another participation's: that one moves to a new number.
            Recordset other = upgradesteps132Open(MainDb(), QStringLiteral("SELECT * FROM PARTAR WHERE NUM=?"), {num});
            if (!other.Eof()) {
                AddRowCopy(table, other, false);
                MainDb().Execute(QStringLiteral("DELETE * FROM PARTAR WHERE NUM=?"), {num});
            }
            other.Close();
        }
        AddRowCopy(table, rows, true);
        if (received) {
            p.report.append(upgradesteps132Zoned(ValueText(rows.Value(u"AFFAIRE")), FormatNum(rows.Value(u"TOTAL"), AmountFormat())));
        } else {
            Recordset note = upgradesteps132Open(p.copy, QStringLiteral("SELECT NTAXE FROM TAXE WHERE NUM=?"), {rows.Value(u"NUMJTX")});
            p.report.append(QStringLiteral("REPRIS : ") + (note.Eof() ? QString() : ValueText(note.Value(u"NTAXE"))));
            note.Close();
        }
    }
    rows.Close();

    // Finished in 2003: in O, gone from P, still here.
    Recordset finished = upgradesteps132Open(MainDb(), QStringLiteral("SELECT NUM, NUMJTX FROM ") + table
                                                           + QStringLiteral(" WHERE NUM<=? ORDER BY NUM"),
                                             {received ? p.lastAr : p.lastAp});
    QList<platform::Variant> gone;
    for (; !finished.Eof(); finished.MoveNext()) {
        const platform::Variant num = finished.Value(u"NUM");
        if (upgradesteps132Has(p.archive, QStringLiteral("SELECT NUM FROM ") + table + QStringLiteral(" WHERE NUM=? AND NUMJTX=?"),
                               {num, finished.Value(u"NUMJTX")})
            && !upgradesteps132Has(p.copy, QStringLiteral("SELECT NUM FROM ") + table + QStringLiteral(" WHERE NUM=?"), {num}))
            gone.append(num);
    }
    finished.Close();
    for (const platform::Variant& num : gone)
        MainDb().Execute(QStringLiteral("DELETE * FROM ") + table + QStringLiteral(" WHERE NUM=?"), {num});

    Recordset current = upgradesteps132Open(MainDb(), QStringLiteral("SELECT * FROM ") + table);
    QList<std::pair<platform::Variant, platform::Variant>> links;
    for (; !current.Eof(); current.MoveNext())
        links.append({current.Value(received ? u"NUMCPT" : u"NUMJTX"), platform::Variant()});
    current.Close();
    for (const auto& [link, unused] : links) {
        if (received) {
            upgradesteps132Account(p, link);
            continue;
        }
        if (upgradesteps132Has(MainDb(), QStringLiteral("SELECT NUM FROM TAXE WHERE NUM=?"), {link})) {
            Recordset note = upgradesteps132Open(MainDb(), QStringLiteral("SELECT NUMKVB FROM TAXE WHERE NUM=?"), {link});
            const platform::Variant client = note.Value(u"NUMKVB");
            note.Close();
            upgradesteps132Account(p, client);
            continue;
        }
        Recordset note = upgradesteps132Open(p.copy, QStringLiteral("SELECT * FROM TAXE WHERE NUM=?"), {link});
        if (!note.Eof()) {
            AddRowCopy(QStringLiteral("TAXE"), note, true);
            p.report.append(QStringLiteral("REPRIS : ") + ValueText(note.Value(u"NTAXE")));
            Recordset lines = upgradesteps132Open(p.copy, QStringLiteral("SELECT * FROM LIGNES_TAXE WHERE NUMJTX=?"), {link});
            for (; !lines.Eof(); lines.MoveNext())
                AddRowCopy(QStringLiteral("LIGNES_TAXE"), lines, true);
            lines.Close();
        }
        note.Close();
    }
    p.report.append(QString());
}

void upgradesteps132Close(Database& db)
{
    try {
        if (!db.isNothing() && db.IsOpen())
            db.Close();
    } catch (const platform::Error&) {
        // Clean-up: errors ignored.
    }
}

void upgradesteps132Participations()
{
    if (!AccountingYearIs(QStringLiteral("2004")) || !MainDb().Name().toUpper().endsWith(QLatin1String("KVB.MDB"))
        || platform::Val(PrefText(205)) != 1)
        return;
    const QString archivePath = LatestYearCopyOf(2003);
    if (archivePath.isEmpty())
        return;
    // The copy goes whatever happens, and the program's database is the open one again.
    CopyAsMainDb swap(archivePath, OpenDbFolder() + QStringLiteral("KVBTMP.MDB"));
    if (MainDb().TableDefs().Find(QStringLiteral("PARTAR")).isNothing())
        return;
    Participations p;
    p.lastAr = upgradesteps132LastNum(QStringLiteral("PARTAR"));
    p.lastAp = upgradesteps132LastNum(QStringLiteral("PARTAP"));
    PurgeTaxesTerminees(true);
    swap.Restore();
    try {
        p.copy = Database::Open(swap.CopyPath());
        p.archive = Database::Open(archivePath, false, true);
        RunInTransaction([&p] {
            upgradesteps132Restore(p, QStringLiteral("PARTAR"));
            upgradesteps132Restore(p, QStringLiteral("PARTAP"));
        });
    } catch (...) {
        upgradesteps132Close(p.copy);
        upgradesteps132Close(p.archive);
        throw;
    }
    upgradesteps132Close(p.copy);
    upgradesteps132Close(p.archive);
    QDir().mkpath(platform::ProgramFolders::work());
    const QString report = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("PARTICIP.TXT"));
    platform::WriteTextLines(report, p.report);
}

} // namespace

void AddUpgradeStep132(UpgradeStepTable& steps)
{
    steps.Add(132, [] {
        upgradesteps132Participations();
        RecordDbVersion(132);
    });
}

} // namespace kvb
