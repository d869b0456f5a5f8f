#include "rents/lease/leasecalllines.h"

#include "accounts/entries/cashingdelay.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/leases/duecodes.h"
#include "core/leases/leaseremainder.h"
#include "core/leases/rentcalendar.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "rents/notices/duenotices.h"

#include <cmath>

namespace kvb {

namespace {

QString calllinesAmount(double amount)
{
    return std::fabs(amount) < 0.01 ? QString() : FormatNum(amount, AmountFormat());
}

QDate calllinesDate(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
}

} // namespace

double TenantExcess(qint32 tenant)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT DEBIT, CREDIT FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {tenant});
    if (rs.Eof()) {
        rs.Close();
        return 0;
    }
    const double credit = RowNumber(rs, "CREDIT");
    const double debit = RowNumber(rs, "DEBIT");
    rs.Close();
    return BalanceLessReceiptsOnDelay(credit, debit, TenantReceiptsOnDelay(MainDb(), tenant));
}

QList<LeaseCallLine> LoadCallLines(qint32 lease, qint32 tenant, double* excessOut)
{
    platform::db::Database db = MainDb();
    QList<LeaseCallLine> lines;
    const double excess = TenantExcess(tenant);
    if (excessOut)
        *excessOut = excess;
    if (std::fabs(excess) >= 0.01) {
        LeaseCallLine line;
        line.code = QStringLiteral("CPTE");
        line.lib = QStringLiteral("EXCÉDENT S/LOYER");
        line.recu = FormatNum(excess, AmountFormat());
        line.solde = FormatNum(-excess, AmountFormat());
        line.origine = ExcessLineOrigin;
        lines.append(line);
    }
    const QHash<qint32, double> paid = CallLinesPaid(db, lease, tenant);
    LeaseRemainderSum due;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM, CODE, LIB, MT, ORIGINE FROM APPELS WHERE NUMBAIL=? ORDER BY NUM"),
                                                  platform::db::dbOpenSnapshot, {lease});
    for (; !rs.Eof(); rs.MoveNext()) {
        LeaseCallLine line;
        line.num = qint32(RowNumber(rs, "NUM"));
        line.code = RowText(rs, "CODE");
        line.lib = RowText(rs, "LIB");
        line.mt = calllinesAmount(RowNumber(rs, "MT"));
        line.origine = int(RowNumber(rs, "ORIGINE"));
        line.receipted = paid.contains(line.num);
        line.recu = calllinesAmount(RoundMtFormat(paid.value(line.num), 0));
        RecomputeBalance(line);
        lines.append(line);
        due.Add(RowNumber(rs, "MT"), paid.value(line.num, 0));
    }
    rs.Close();
    // The stored remainder leaves the excess line out: its readers take the tenant's balance off
    // themselves.
    platform::db::Recordset row =
        db.OpenRecordset(QStringLiteral("SELECT NUM, TOTECH FROM BAIL WHERE NUM=?"), platform::db::dbOpenDynaset, {lease});
    if (!row.Eof() && std::fabs(RowNumber(row, "TOTECH") - due.Total()) >= 0.005) {
        row.Edit();
        row.SetValue(QStringLiteral("TOTECH"), due.Total());
        row.Update();
    }
    row.Close();
    return lines;
}

double CallLinesTotal(const QList<LeaseCallLine>& lines)
{
    double total = 0;
    for (const LeaseCallLine& line : lines)
        total = RoundMtFormat(total + ParseMt(line.solde), 0);
    return total;
}

void RecomputeBalance(LeaseCallLine& line)
{
    line.solde = calllinesAmount(RoundMtFormat(ParseMt(line.mt) - ParseMt(line.recu), 0));
}

bool AcceptCallAmount(QString& text)
{
    const double amount = ParseMt(text);
    if (std::fabs(amount) > 99999.99)
        return false;
    text = calllinesAmount(amount);
    return true;
}

void CallPeriodMonths(qint32 lease, const QString& dueDate, const QString& nextDueDate, QString& m1, QString& m2)
{
    m1.clear();
    m2.clear();
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM BAIL WHERE NUM=?"), platform::db::dbOpenSnapshot, {lease});
    if (rs.Eof()) {
        rs.Close();
        return;
    }
    const LeaseCalendar calendar = LeaseCalendarOf(rs);
    rs.Close();
    QDate start;
    QDate end;
    if (GetPeriodeBail(calendar, calllinesDate(dueDate), start, end))
        m1 = start.toString(QStringLiteral("MM"));
    if (GetPeriodeBail(calendar, calllinesDate(nextDueDate), start, end))
        m2 = start.toString(QStringLiteral("MM"));
}

QString CompleteCallMonth(const QString& text, const QString& m1, const QString& m2)
{
    if (text == QLatin1String("*") || platform::Val(text) != 0)
        return text;
    if (text.endsWith(QLatin1String("**")))
        return text.left(text.size() - 2) + m2;
    if (text.endsWith(QLatin1Char('*')))
        return text.left(text.size() - 1) + m1;
    return text;
}

int RegenerationMonth(const QString& code)
{
    if (code.size() != 3 || !code.at(0).isDigit() || !code.at(1).isDigit() || code.at(2) != u'*')
        return 0;
    const int month = code.left(2).toInt();
    return month >= 1 && month <= 12 ? month : 0;
}

QString RegenerationDate(const QString& dueDate, int month)
{
    QDate date = calllinesDate(dueDate);
    if (!date.isValid() || month < 1 || month > 12)
        return QString();
    while (date.month() != month)
        date = date.addMonths(-1);
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString HouseholdWasteLabel(const QString& dueDate)
{
    return QStringLiteral("ORDURES MENAGERES ") + dueDate.right(4);
}

bool IsCallCode(const QString& code)
{
    return !code.trimmed().isEmpty() && MatchCodeDU(code, QStringLiteral("DUALL"));
}

} // namespace kvb
