#include "fees/noteside/feeaddentries.h"

#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

bool feeaddentriesDated(const QString& label)
{
    return label.length() >= 3 && label.at(2) == u'/';
}

} // namespace

double FeeEntryAmount(const FeeEntryPick& pick)
{
    return pick.otherCurrency ? OtherCurrencyToBooks(pick.amount) : pick.amount;
}

FeeLineFromEntries FeeLineFromPicks(const QList<FeeEntryPick>& picks, bool fromTextGrid)
{
    FeeLineFromEntries line;
    for (const FeeEntryPick& pick : picks) {
        line.amount += FeeEntryAmount(pick);
        line.nums.append(pick.num);
    }
    line.amount = RoundMtFormat(line.amount, 0);
    if (!picks.isEmpty() && (fromTextGrid || picks.size() == 1))
        line.label = picks.last().label;
    if (feeaddentriesDated(line.label))
        line.label = line.label.mid(3).trimmed();
    return line;
}

QString MarkedEntryLabel(const QString& label)
{
    const bool dated = feeaddentriesDated(label);
    QString body = dated ? label.mid(3) : label;
    body = body.trimmed();
    while (body.startsWith(QStringLiteral("---")))
        body = body.mid(3).trimmed();
    return (dated ? label.left(3) + u' ' : QString()) + QStringLiteral("--- ") + body;
}

void MarkEntriesAddedToFee(const QList<qint32>& nums)
{
    for (const qint32 num : nums) {
        platform::db::Recordset ecr =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
        if (ecr.Eof() || !EditRec(ecr))
            continue;
        SetField(ecr, QStringLiteral("LIBELLE"), MarkedEntryLabel(platform::CStr(GetField(ecr, QStringLiteral("LIBELLE")))));
        UpdateRec(ecr, true);
    }
}

} // namespace kvb
