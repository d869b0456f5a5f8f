/*
 * Stores and removes the rows of a farm lease's invoice, and turns commodity rent into money rent.
 * The two Add functions each fill one new record in a recordset the caller has opened and return
 * its NUM, which lets a land-tax line be linked to its DETAILIMPOT rows. The functions that delete
 * or rewrite existing rows run inside RunInTransaction, so a failure part-way leaves the earlier
 * rows in place. Invoice lines are stored and deleted under the key from FarmPeriodKey, so both
 * sides must go through it.
 */
#include "farm/invoices/farminvoicerecords.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "farm/invoices/farmcalls.h"
#include "farm/leases/farmlease.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

#include <QList>
#include <algorithm>
#include <vector>

namespace kvb::farm {

namespace {

using platform::Variant;
using platform::db::dbFailOnError;

// NUM is read while the added record is still the one being edited. After UpdateRec the recordset
// need not stand on the new record, so reading it later could return another row's number.
qint32 farminvoiceSaveNew(platform::db::Recordset rs)
{
    const qint32 num = qint32(rs.Value("NUM").number());
    UpdateRec(rs, false);
    return num;
}

double farminvoiceNumber(const platform::db::Recordset& rs, const QString& field)
{
    return RowNumber(rs, field.toLatin1().constData());
}

struct DepartmentTotal {
    qint32 numDep = 0;
    double total = 0;
};

} // namespace

// Works by fixed positions: "03/2024" gives "2024" and "03", hence "202403". The month therefore
// needs its leading zero. Year first makes plain text comparison follow the calendar.
QString FarmPeriodKey(const QString& period)
{
    const QString text = period.trimmed();
    return text.mid(3, 4) + text.left(2);
}

qint32 AddFactFermLine(platform::db::Recordset rs, qint32 lease, const QString& period, const QString& code, const QString& lib,
                       double qt, double prix, double mt, double revCad, const QString& libCom)
{
    AddNewRec(rs);
    SetField(rs, QStringLiteral("NUMBAIL"), Variant::Long(lease));
    SetField(rs, QStringLiteral("PERIODE"), FarmPeriodKey(period));
    SetField(rs, QStringLiteral("CODE"), code);
    SetField(rs, QStringLiteral("LIB"), lib.left(50));
    SetField(rs, QStringLiteral("QT"), qt);
    SetField(rs, QStringLiteral("PRIX"), prix);
    SetField(rs, QStringLiteral("MT"), mt);
    SetField(rs, QStringLiteral("ORI"), Variant::Long(1));
    SetField(rs, QStringLiteral("REVCAD"), revCad);
    SetField(rs, QStringLiteral("LIBCOM"), libCom.left(50));
    return farminvoiceSaveNew(rs);
}

qint32 AddDetailImpotLine(platform::db::Recordset rs, qint32 numFact, const QString& lib, double partLoc, double partProp,
                          int ordre)
{
    AddNewRec(rs);
    SetField(rs, QStringLiteral("NUMFACT"), Variant::Long(numFact));
    SetField(rs, QStringLiteral("LIB"), lib.left(50));
    SetField(rs, QStringLiteral("PARTLOC"), partLoc);
    SetField(rs, QStringLiteral("PARTPROP"), partProp);
    SetField(rs, QStringLiteral("ORDRE"), Variant::Long(ordre));
    return farminvoiceSaveNew(rs);
}

void DeleteFactFerm(qint32 lease, const QString& period)
{
    const QString key = FarmPeriodKey(period);
    platform::db::RunInTransaction([&] {
        // The breakdown rows are found through their FACTFERM lines, so they must go before those
        // lines do.
        MainDb().Execute(QStringLiteral("DELETE * FROM DETAILIMPOT WHERE NUMFACT IN "
                                        "(SELECT NUM FROM FACTFERM WHERE NUMBAIL=? AND PERIODE=?)"),
                         {lease, key}, dbFailOnError);
        MainDb().Execute(QStringLiteral("DELETE * FROM FACTFERM WHERE NUMBAIL=? AND PERIODE=?"), {lease, key}, dbFailOnError);
        // Runs after the deletions because the calls are derived from the invoice lines that
        // remain.
        GenAppelsFerm(lease, period);
    });
}

void UncomputedCommuneList::Append(qint32 lease, qint32 commune)
{
    if (!text_.isEmpty())
        text_ += QChar(13);
    text_ += QString::number(lease) + u'\t' + QString::number(commune);
}

// The month is compared and stored as given, without FarmPeriodKey, so it must already have the
// form used in PERIODE.
void SetFactSansTF(qint32 lease, const QString& month, const UncomputedCommuneList& list)
{
    platform::db::RunInTransaction([&] {
        if (lease == -1)
            MainDb().Execute(QStringLiteral("DELETE * FROM FACTSANSTF WHERE PERIODE=?"), {month}, dbFailOnError);
        else
            MainDb().Execute(QStringLiteral("DELETE * FROM FACTSANSTF WHERE PERIODE=? AND NUMBAIL=?"), {month, lease},
                             dbFailOnError);
        // Leaves only the lambda: with an empty list the deletion above still stands, which clears
        // the month.
        if (list.IsEmpty())
            return;
        for (const QString& line : list.Text().split(QChar(13))) {
            const qsizetype tab = line.indexOf(u'\t');
            if (tab < 0)
                continue;
            MainDb().Execute(QStringLiteral("INSERT INTO FACTSANSTF (NUMBAIL, NUMCOM, PERIODE) VALUES (?, ?, ?)"),
                             {Variant::Long(qint32(platform::Val(line.left(tab)))),
                              Variant::Long(qint32(platform::Val(line.mid(tab + 1)))), month},
                             dbFailOnError);
        }
    });
}

// With 10 units at 20 and 5 units at 30 in the same department, the two commodity lines become one
// money line of 200 + 150 = 350.
void CalculLoyerDenrees(qint32 lease, const QString& period)
{
    platform::db::RunInTransaction([&] {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM BAILFERM WHERE NUM=?"), platform::db::dbOpenDynaset, {lease});
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        struct Line {
            qint32 numDep;
            qint32 numDen;
            double quantity;
        };
        std::vector<Line> kept;
        std::vector<DepartmentTotal> departments;
        bool converted = false;
        // All six slots are read before any is written, since the result is packed from slot 1 and
        // would overwrite lines not yet read.
        for (int i = 1; i <= 6; ++i) {
            const Line line{qint32(farminvoiceNumber(rs, QStringLiteral("NUMDEP%1").arg(i))),
                            qint32(farminvoiceNumber(rs, QStringLiteral("NUMDEN%1").arg(i))),
                            farminvoiceNumber(rs, QStringLiteral("QTDEN%1").arg(i))};
            // Rounds to four decimals, so a quantity such as 0.00004 counts as zero and its line
            // is carried over rather than converted.
            const double q = ParseMt(FormatNum(line.quantity, QStringLiteral("#,###,###,##0.00##")));
            bool counted = false;
            if (q > 0 && line.numDen > 0) {
                converted = true;
                platform::db::Recordset den = MainDb().OpenRecordset(QStringLiteral("SELECT COURS FROM DENREES WHERE NUM=?"),
                                                                     platform::db::dbOpenSnapshot, {line.numDen});
                if (!den.Eof()) {
                    counted = true;
                    const double amount = RoundMtFormat(RowNumber(den, "COURS") * q, 0);
                    auto at = std::find_if(departments.begin(), departments.end(),
                                           [&](const DepartmentTotal& d) { return d.numDep == line.numDep; });
                    if (at == departments.end())
                        departments.push_back({line.numDep, amount});
                    else
                        at->total = RoundMtFormat(at->total + amount, 0);
                }
                den.Close();
            }
            // A line not converted is carried over, so that no rent is lost.
            if (!counted && line.numDen != 0)
                kept.push_back(line);
        }
        if (!converted) {
            rs.Close();
            return;
        }
        // The result fits the six slots: a converted line adds at most one department, and any
        // other line keeps at most one slot.
        for (const DepartmentTotal& department : departments)
            kept.push_back({department.numDep, qint32(MoneyRent::LoyerDesTerres), department.total});
        EditRec(rs);
        // Slots past the end of the list are set to zero, otherwise converted commodity lines
        // would stay beside their money line.
        for (int k = 1; k <= 6; ++k) {
            const Line line = k <= int(kept.size()) ? kept[size_t(k - 1)] : Line{0, 0, 0};
            SetField(rs, QStringLiteral("NUMDEP%1").arg(k), Variant::Long(line.numDep));
            SetField(rs, QStringLiteral("NUMDEN%1").arg(k), Variant::Long(line.numDen));
            SetField(rs, QStringLiteral("QTDEN%1").arg(k), line.quantity);
        }
        // Kept as "MM/YYYY", unlike the PERIODE columns.
        SetField(rs, QStringLiteral("PERCONV"), period.left(7));
        UpdateRec(rs, false);
        rs.Close();
    });
}

} // namespace kvb::farm
