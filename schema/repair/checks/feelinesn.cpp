/*
 * Rewrites MT on the LIGNES_TAXE rows whose CPT ends with N, in Kvb.mdb and then in the
 * closed-year copies. RecalcLignesN opens and closes the databases one after the other and hands
 * each to RecalcTaxeLignesN, which builds a line's formula with feelinesnFormula and prices it
 * with feelinesnAmount. MT is not among the columns read, so a second run starts from the same
 * inputs. Lines are saved one by one and no transaction is opened here, so an error leaves the
 * earlier lines changed.
 */
#include "schema/repair/checks/feelinesn.h"

#include "core/amounts/amounts.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/archivenames.h"
#include "core/records/feenotes/feeformula.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/settings/knownfolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "schema/upgrade/log/upgradeprogress.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace kvb {

namespace {

// "QTBASE*SERIE*PRIX" without the empty ones; "0*" opens it when QTBASE is empty.
QString feelinesnFormula(const platform::db::Recordset& rs)
{
    // QTBASE 2, no SERIE and PRIX 15 give 2*15. Without QTBASE the result is 0*15, so that only
    // the minimum can raise the amount. All three empty give an empty text, which the caller
    // skips.
    QString formula = platform::CStr(GetField(rs, QStringLiteral("QTBASE"))).trimmed();
    for (const char16_t* field : {u"SERIE", u"PRIX"}) {
        const QString value = platform::CStr(GetField(rs, QString::fromUtf16(field))).trimmed();
        if (value.isEmpty())
            continue;
        formula = (formula.isEmpty() ? QStringLiteral("0") : formula) + u'*' + value;
    }
    return formula;
}

double feelinesnAmount(const platform::db::Recordset& rs, const QString& formula)
{
    // A note without a date passes an empty date on to both the formula and the minimum.
    const platform::Variant noteDate = rs.Value(u"DATETAXE");
    const QString date = noteDate.isNull() ? QString() : platform::Format(noteDate, QStringLiteral("dd/mm/yyyy"));
    double amount = RoundMtFormat(EvalTaxeFormula(formula, nullptr, date), 0);
    const double minimum = ParseMt(ResolveTaxeVar(platform::CStr(GetField(rs, QStringLiteral("MIN"))).trimmed(), date));
    if (amount < minimum)
        amount = minimum;
    const QString account = platform::CStr(GetField(rs, QStringLiteral("CPT")));
    const bool priced = !platform::CStr(GetField(rs, QStringLiteral("PRIX"))).trimmed().isEmpty();
    // Comes after the minimum, so a raised amount is rounded too: 12.4 raised to 15.5 ends as 16.
    if ((account.startsWith(u"44211") || account.startsWith(u"4422")) && priced)
        amount = std::floor(amount + 0.5);
    return amount;
}

} // namespace

void RecalcTaxeLignesN(platform::db::Database db)
{
    const QString from = QStringLiteral("FROM TAXE,LIGNES_TAXE WHERE TAXE.NUM=LIGNES_TAXE.NUMJTX AND CPT LIKE '*N'");
    // Both tables have a NUM, hence the LIGNE alias, by which the row to write is found again.
    // Being a snapshot, the walk is not disturbed by the writes to MT made on the way.
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT LIGNES_TAXE.NUM AS LIGNE, TAXE.DATE AS DATETAXE, QTBASE, SERIE, PRIX, MIN, CPT ") +
                             from + QStringLiteral(" ORDER BY TAXE.NUM"),
                         platform::db::dbOpenSnapshot);
    if (rs.Eof())
        return;
    // Counts with the same FROM clause as the walk, so that the share shown is measured against
    // the same set of lines.
    platform::db::Recordset count = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) ") + from, platform::db::dbOpenSnapshot);
    const qint64 total = static_cast<qint64>(platform::Val(ValueText(count.Value(0))));
    count.Close();
    const QString label = QFileInfo(db.Name()).fileName() + QStringLiteral("\nCalcul des lignes en 'N' - ");
    UpgradeProgress progress;
    for (qint64 done = 0; !rs.Eof(); rs.MoveNext(), ++done) {
        progress.ShowShare(label, done, total);
        const QString formula = feelinesnFormula(rs);
        if (formula.isEmpty())
            continue;
        const double amount = feelinesnAmount(rs, formula);
        platform::db::Recordset line = db.OpenRecordset(QStringLiteral("SELECT * FROM LIGNES_TAXE WHERE NUM=?"),
                                                        platform::db::dbOpenDynaset, {rs.Value(u"LIGNE")});
        // A line gone since the snapshot, or one that EditRec does not open, is passed over and
        // the others go on.
        if (line.Eof() || !EditRec(line))
            continue;
        SetField(line, QStringLiteral("MT"), amount);
        UpdateRec(line, true);
        line.Close();
    }
}

void RecalcLignesN()
{
    const QString dataFolder = GetDataFolder();
    platform::db::Database office = platform::db::Database::Open(platform::MapPath(dataFolder + QStringLiteral("Kvb.mdb")));
    RecalcTaxeLignesN(office);
    office.Close();
    const QString base = GetArchBaseName(MainDb().Name());
    const QString folder = platform::MapPath(dataFolder + QStringLiteral("ANT\\"));
    const QStringList copies = QDir(folder).entryList({QStringLiteral("KVB*.MDB")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // At most the first 100 names of the sorted list are looked at; those whose base name differs
    // from the open database's are then skipped.
    for (const QString& name : copies.mid(0, 100)) {
        if (!name.toUpper().startsWith(u"KVB") || GetArchBaseName(name) != base)
            continue;
        platform::db::Database copy = platform::db::Database::Open(QDir(folder).filePath(name));
        RecalcTaxeLignesN(copy);
        copy.Close();
    }
}

} // namespace kvb
