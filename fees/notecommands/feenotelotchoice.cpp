#include "fees/notecommands/feenotelotchoice.h"

#include "platform/vb/variant/conversions.h"

namespace kvb {

std::vector<OwnerLotRow> FeeNoteLotRows(qint32 clientNum)
{
    std::vector<OwnerLotRow> rows = OwnerLotRows(clientNum);
    // The owner's lots and leases are those an entry line offers; only the first row speaks of a fee note.
    QString& none = rows.front().description;
    none.replace(QStringLiteral("cette écriture"), QStringLiteral("cette taxe"));
    return rows;
}

QString FeeNoteLotText(const OwnerLotRow& row)
{
    if (platform::Val(row.number) != 0)
        return row.description;
    return row.description.mid(2).trimmed().toUpper();
}

} // namespace kvb
