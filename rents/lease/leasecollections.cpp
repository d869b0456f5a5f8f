#include "rents/lease/leasecollections.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/leases/duecodes.h"
#include "core/leases/leaseremainder.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "rents/notices/duenotices.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace kvb {

namespace {

constexpr int collectionsAmountColumns[] = {3, 4, 6, 7, 9, 10, 12, 13, 14};

// First column of a group's "num", "Dû", "Reçu".
int collectionsGroup(const QString& code)
{
    if (MatchCodeDU(code, QStringLiteral("DUDB/DUTA")))
        return 5;
    if (MatchCodeDU(code, QStringLiteral("DUCH/DUTF/DUOM")))
        return 8;
    return 2;
}

bool collectionsDigits(const QString& text, int count)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return text.size() == count && digits.match(text).hasMatch();
}

// The row of a record: 1 before the year, 2–13 its months, 14 after it or without month.
int collectionsRow(const QString& code, const QString& lib, int year)
{
    const QString suffix = code.right(2);
    int month = collectionsDigits(suffix, 2) ? suffix.toInt() : 13;
    if (month > 12)
        month = 13;
    int recordYear = year;
    const QString last4 = lib.right(4);
    const QString last2 = lib.right(2);
    if (collectionsDigits(last4, 4))
        recordYear = last4.toInt();
    else if (lib.contains(QString::number(year)))
        recordYear = year;
    else if (collectionsDigits(last2, 2) && last2.toInt() >= 1 && last2.toInt() <= 20)
        recordYear = 2000 + last2.toInt();
    else
        month = 0;
    if (lib.contains(QString::number(recordYear - 1)))
        --recordYear;
    if (recordYear < year)
        month = 0;
    else if (recordYear > year)
        month = 13;
    return month + 1;
}

void collectionsAdd(QString& cell, double amount)
{
    cell = FormatNum(RoundMtFormat(ParseMt(cell) + amount, 0), AmountFormat());
}

QString collectionsLabel(int row, int year)
{
    if (row == 1)
        return QStringLiteral("ANT");
    if (row == 14)
        return QStringLiteral("AUTRE");
    return QStringLiteral("%1/%2").arg(row - 1, 2, 10, QLatin1Char('0')).arg(year);
}

} // namespace

LeaseCollections LoadCollections(qint32 lease, qint32 tenant, int year)
{
    LeaseCollections view;
    platform::db::Database db = MainDb();
    const QHash<qint32, double> paid = CallLinesPaid(db, lease, tenant);
    QSet<qint32> counted;
    const auto take = [&](const QString& sql, bool receipt) {
        platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot, {lease});
        for (; !rs.Eof(); rs.MoveNext()) {
            const qint32 id = qint32(RowNumber(rs, receipt ? "NUMAPPELS" : "NUM"));
            if (counted.contains(id))
                continue;
            counted.insert(id);
            const QString code = RowText(rs, "CODE");
            const int row = collectionsRow(code, RowText(rs, "LIB"), year);
            view.cells[std::size_t(row)][1] = collectionsLabel(row, year);
            if (receipt && row == 1)
                continue;
            const int group = collectionsGroup(code);
            auto& cells = view.cells[std::size_t(row)];
            const double mt = RowNumber(rs, "MT");
            collectionsAdd(cells[std::size_t(group + 1)], mt);
            cells[std::size_t(group)] += QStringLiteral("/%1/").arg(qint32(RowNumber(rs, "NUM")));
            const double received = receipt ? mt : RoundMtFormat(paid.value(id), 0);
            if (received != 0)
                collectionsAdd(cells[std::size_t(group + 2)], received);
        }
        rs.Close();
    };
    take(QStringLiteral("SELECT NUM, CODE, LIB, MT FROM APPELS WHERE NUMBAIL=? ORDER BY NUM"), false);
    take(QStringLiteral("SELECT NUM, NUMAPPELS, CODE, LIB, MT FROM QUITTANCES WHERE NUMBAIL=? ORDER BY NUM"), true);
    std::array<double, LeaseCollections::Columns> totals{};
    for (int row = 1; row <= 14; ++row) {
        auto& cells = view.cells[std::size_t(row)];
        double due = 0;
        double received = 0;
        for (int group : {2, 5, 8}) {
            due = RoundMtFormat(due + ParseMt(cells[std::size_t(group + 1)]), 0);
            received = RoundMtFormat(received + ParseMt(cells[std::size_t(group + 2)]), 0);
        }
        if (due != 0)
            cells[12] = FormatNum(due, AmountFormat());
        if (received != 0)
            cells[13] = FormatNum(received, AmountFormat());
        if (received != 0 || std::nearbyint(due) != 0)
            cells[14] = FormatNum(RoundMtFormat(received - due, 0), AmountFormat());
        for (int col : collectionsAmountColumns)
            totals[std::size_t(col)] = RoundMtFormat(totals[std::size_t(col)] + ParseMt(cells[std::size_t(col)]), 0);
    }
    for (int col : collectionsAmountColumns) {
        const double sum = totals[std::size_t(col)];
        if (sum != 0)
            view.cells[16][std::size_t(col)] = FormatNum(sum, sum < -9999 ? QStringLiteral("#######.##") : AmountFormat());
    }
    view.grandBalance = totals[14];
    return view;
}

} // namespace kvb
