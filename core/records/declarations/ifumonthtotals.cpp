#include "core/records/declarations/ifumonthtotals.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QDate>
#include <array>

namespace kvb {

namespace {

constexpr int ifumonthtotalsComponents = 5;

double ifumonthtotalsNumber(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0.0 : platform::CDbl(value);
}

// The month's levies to pay, in whole units.
double ifumonthtotalsDue(const QDate& first, const QDate& last)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT IFU_IMPOT.* FROM IFU_IMPOT, INTERV WHERE NUMINTERV=INTERV.NUM AND DATE>=? AND DATE<=?"),
        platform::db::dbOpenSnapshot, {first, last});
    double compulsory = 0;
    std::array<double, ifumonthtotalsComponents> social{};
    for (; !rs.Eof(); rs.MoveNext()) {
        compulsory += ifumonthtotalsNumber(rs.Value(u"PREL1"));
        // A reversal's social levies keep their sign; its compulsory levy is stored negative.
        const double sign = ifumonthtotalsNumber(rs.Value(u"CONTREPASSE")) > 0 ? -1.0 : 1.0;
        for (int n = 0; n < ifumonthtotalsComponents; ++n)
            social[n] += sign * ifumonthtotalsNumber(rs.Value(QStringLiteral("PREL2_%1").arg(n + 1)));
    }
    rs.Close();
    double due = 0;
    for (const double component : social)
        due += RoundMtFormat(component, 2);
    due += RoundMtFormat(compulsory, 2);
    // Less than one unit of compulsory levy still owes one.
    if (due == 0 && platform::Round(compulsory, 2) > 0)
        due = 1;
    return due;
}

// The month's lines of one levy type on the compulsory-levy account, 0 without the account.
double ifumonthtotalsBooked(const platform::Variant& account, const QDate& first, const QDate& last, const QString& type)
{
    if (account.isEmpty())
        return 0;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND DATE>=? AND DATE<=? AND TYPEECR=?"),
        platform::db::dbOpenSnapshot, {account, first, last, type});
    const double total = rs.Eof() ? 0.0 : ifumonthtotalsNumber(rs.Value(u"TOT"));
    rs.Close();
    return RoundMtFormat(total, 0);
}

} // namespace

void UpdateIfuMonthTotals(const QString& date)
{
    if (date.right(4) != ReadPref(Pref::DateComptable).right(4) || !platform::IsDate(date))
        return;
    const QDate day = platform::DateOfSerial(platform::CDate(date).dateSerial());
    const QDate first(day.year(), day.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    const double due = ifumonthtotalsDue(first, last);

    platform::db::Recordset cpt = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? AND CLASSE=''"),
                                                         platform::db::dbOpenSnapshot,
                                                         {ReadPref(Pref::IfuComptePrelevementObligatoire)});
    const platform::Variant account = cpt.Eof() ? platform::Variant() : cpt.Value(u"NUM");
    cpt.Close();

    platform::db::Recordset row = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM IFU_VRT WHERE DATE=?"),
                                                         platform::db::dbOpenDynaset, {first});
    if (row.Eof()) {
        AddNewRec(row);
        SetField(row, QStringLiteral("DATE"), first);
    } else {
        EditRec(row);
    }
    SetField(row, QStringLiteral("MT"), due);
    try {
        SetField(row, QStringLiteral("IFU_PREL1"), ifumonthtotalsBooked(account, first, last, QStringLiteral("IFU_PREL1")));
        SetField(row, QStringLiteral("IFU_PREL2"), ifumonthtotalsBooked(account, first, last, QStringLiteral("IFU_PREL2")));
    } catch (const platform::Error&) {
        // A database upgraded before the book sums were kept: the amount due alone.
    }
    UpdateRec(row, true);
    row.Close();
}

double GetIfuLevyToPay(const QString& period)
{
    UpdateIfuMonthTotals(QStringLiteral("01/") + period);
    const QDate first = QDate::fromString(QStringLiteral("01/") + period, QStringLiteral("dd/MM/yyyy"));
    if (!first.isValid())
        return 0;
    platform::db::Database db = MainDb();
    platform::db::Recordset cpt = db.OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? AND CLASSE=''"),
                                                   platform::db::dbOpenSnapshot,
                                                   {ReadPref(Pref::IfuComptePrelevementObligatoire)});
    if (cpt.Eof())
        return 0;
    const platform::Variant account = cpt.Value(u"NUM");
    cpt.Close();
    platform::db::Recordset row = db.OpenRecordset(QStringLiteral("SELECT MT FROM IFU_VRT WHERE DATE=?"),
                                                   platform::db::dbOpenSnapshot, {first});
    if (row.Eof())
        return 0;
    const double due = ifumonthtotalsNumber(row.Value(u"MT"));
    row.Close();
    const QString payment = QStringLiteral(" AND (LIBELLE LIKE ? OR (LIBELLE LIKE '*2777*' AND LIBELLE LIKE ?))");
    const QList<platform::Variant> patterns{account, QStringLiteral("*2777/") + first.toString(QStringLiteral("yyyyMM")) + QStringLiteral("/*"),
                                            QStringLiteral("*") + first.toString(QStringLiteral("MMyy")) + QStringLiteral("*")};
    platform::db::Recordset zero = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS [N] FROM ECR WHERE MT=0 AND NUMCPT=?") + payment,
                                                    platform::db::dbOpenSnapshot, patterns);
    const double zeroLines = zero.Eof() ? 0.0 : ifumonthtotalsNumber(zero.Value(u"N"));
    zero.Close();
    platform::db::Recordset paid = db.OpenRecordset(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=?") + payment,
                                                    platform::db::dbOpenSnapshot, patterns);
    const double paidTotal = paid.Eof() ? 0.0 : ifumonthtotalsNumber(paid.Value(u"TOT"));
    paid.Close();
    return zeroLines == 0 && paidTotal == 0 ? RoundMtFormat(due, 0) : 0;
}

} // namespace kvb
