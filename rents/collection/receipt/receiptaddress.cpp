#include "rents/collection/receipt/receiptaddress.h"

#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "rents/postings/rentfields.h"

#include <QStringList>

namespace kvb::rents {

namespace {

QString receiptaddressRole(int role)
{
    const bool guarantor = role == 1 || role == 12;
    const bool deposit = role == 2 || role == 12;
    if (!guarantor && !deposit)
        return QString();
    QStringList words;
    if (guarantor)
        words << QStringLiteral("caution");
    if (deposit)
        words << QStringLiteral("dépôt de garantie");
    return QStringLiteral(" (") + words.join(QStringLiteral(" - ")) + u')';
}

} // namespace

ReceiptAddressMenu ReceiptAddressItems(qint32 tenant, const QString& loadedAddress)
{
    ReceiptAddressMenu menu;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT INTERV.ADR1 AS A1, INTERV.ADR2 AS A2, INTERV.ADR3 AS A3, INTERV.ADR4 AS A4, INTERV.CP AS CP, "
                       "INTERV.LOC AS LOC, INTERV.IFONCTION AS ROLE FROM INTERV, CPTINTERV "
                       "WHERE (INTERV.IFU_BENEF=0 OR INTERV.IFU_BENEF IS NULL) AND CPTINTERV.NUMINTERV=INTERV.NUM AND CPTINTERV.NUMCPT=? "
                       "ORDER BY CPTINTERV.NUM"),
        platform::db::dbOpenSnapshot, {tenant});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString name = RentFieldText(rs, QStringLiteral("A1"));
        const QString town = (RentFieldText(rs, QStringLiteral("CP")).trimmed() + u' ' + RentFieldText(rs, QStringLiteral("LOC"))).trimmed();
        menu.items.push_back({QString(name).replace(u'&', QStringLiteral("&&")) + receiptaddressRole(int(RentFieldNumber(rs, QStringLiteral("ROLE")))),
                              QStringList{name, RentFieldText(rs, QStringLiteral("A2")), RentFieldText(rs, QStringLiteral("A3")),
                                          RentFieldText(rs, QStringLiteral("A4")), town}
                                  .join(u'\t')});
    }
    rs.Close();
    const QString own = loadedAddress.section(u'\t', 0, 0).trimmed();
    menu.separatorVisible = !own.isEmpty() || !menu.items.empty();
    if (!own.isEmpty())
        menu.items.push_back({own, loadedAddress});
    return menu;
}

} // namespace kvb::rents
