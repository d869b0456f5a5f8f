#include "reports/statement/statementcancel.h"

#include "core/amounts/amounts.h"
#include "core/records/recordset/fieldcolumns.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

using platform::Variant;
using platform::db::Database;
using platform::db::Recordset;

constexpr qint32 statementcancelLastEntry = 500000;

struct StatementcancelEntry {
    QList<qint32> keys;
    double total = 0;
    QString firstLabel;
};

StatementcancelEntry statementcancelRead(Database db, const QString& sql, const QList<Variant>& values)
{
    StatementcancelEntry entry;
    Recordset rs = db.OpenRecordset(sql, 4, values);
    for (; !rs.Eof(); rs.MoveNext()) {
        if (entry.keys.isEmpty())
            entry.firstLabel = ValueText(rs.Value(u"LIBELLE"));
        entry.keys.append(platform::CLng(rs.Value(u"NUM")));
        const Variant mt = rs.Value(u"MT");
        entry.total = RoundMtFormat(entry.total + (mt.isNull() ? 0 : platform::CDbl(mt)), 0);
    }
    rs.Close();
    return entry;
}

// Removes the keys from the source's lists; true when one of them was printed.
bool statementcancelForget(StatementSource& source, const QList<qint32>& keys, bool printedOnly)
{
    bool removed = false;
    for (const qint32 key : keys) {
        if (printedOnly && !source.printed.contains(key))
            continue;
        removed = source.printed.remove(key) || removed;
        source.cancellations.remove(key);
    }
    return removed;
}

} // namespace

qint32 CancelledEntryNumber(const QString& label)
{
    const qsizetype annul = label.indexOf(QLatin1String("ANNUL"), 0, Qt::CaseInsensitive);
    if (annul < 0)
        return 0;
    const qsizetype ecr = label.indexOf(QLatin1String("ECR"), annul + 5, Qt::CaseInsensitive);
    if (ecr < 0)
        return 0;
    QString rest = label.mid(ecr + 3);
    qsizetype first = 0;
    while (first < rest.size() && !(rest[first] >= u'1' && rest[first] <= u'9'))
        ++first;
    rest = rest.mid(first);
    const qsizetype e = rest.indexOf(QLatin1String(" E"), 0, Qt::CaseInsensitive);
    if (e >= 0)
        rest = rest.left(e + 1);
    // Read as the leading number of the text, whatever follows it.
    const double number = std::abs(platform::Val(rest));
    return number < 1 || number >= statementcancelLastEntry ? 0 : qint32(number);
}

void MatchStatementCancellations(StatementData& data)
{
    for (StatementSource& source : data.sources) {
        const QList<qint32> cancelling = source.cancellations.values();
        source.cancellations.clear();
        for (const qint32 key : cancelling) {
            Recordset line = source.db.OpenRecordset(
                QStringLiteral("SELECT NUMCPT, NOECR, [DATE] FROM ECR WHERE NUM=?"), 4, {key});
            if (line.Eof()) {
                line.Close();
                continue;
            }
            const Variant account = line.Value(u"NUMCPT");
            const Variant noecr = line.Value(u"NOECR");
            const Variant date = line.Value(u"DATE");
            line.Close();
            const StatementcancelEntry entry = statementcancelRead(
                source.db,
                QStringLiteral("SELECT NUM, MT, LIBELLE FROM ECR WHERE NUMCPT=? AND NOECR=? AND [DATE]=? ORDER BY NUM"),
                {account, noecr, date});
            const qint32 cancelled = CancelledEntryNumber(entry.firstLabel);
            if (cancelled == 0)
                continue;
            const StatementcancelEntry target = statementcancelRead(
                source.db, QStringLiteral("SELECT NUM, MT, LIBELLE FROM ECR WHERE NOECR=? AND NUMCPT=? ORDER BY NUM"),
                {cancelled, account});
            if (target.keys.isEmpty() || target.total != -entry.total)
                continue;
            if (statementcancelForget(source, target.keys, true))
                statementcancelForget(source, entry.keys, false);
        }
    }
}

} // namespace kvb
