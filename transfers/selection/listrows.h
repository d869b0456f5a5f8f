// The rows of the transfer validation list: the sixteen column texts of a pending transfer line,
// with the credited journal's account code looked up once per journal for a whole load.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace kvb {

// The list's columns.
enum ValidationColumn {
    VcNoEdi = 0,
    VcEntryDate = 1,
    VcPrepared = 2,
    VcEffect = 3,
    VcDebit = 4,
    VcReference = 5,
    VcCredit = 6,
    VcAmount = 7,
    VcBeneficiary = 8,
    VcTotal = 9,
    VcTick = 10,
    VcSemi = 11,
    VcState = 12,
    VcAccountNum = 13,
    VcNum = 14,
    VcEntry = 15,
    VcCount = 16,
};

struct ValidationColumnLook {
    const char* caption;
    int widthTwips; // 0: hidden
    Qt::Alignment alignment;
};
const ValidationColumnLook& ValidationColumnOf(int column);

// "OK", "KO", "BA", "AT", "ERR_TECH", "ERR_FONCT"; "" for pending and anything else.
QString TransferStateText(const platform::Variant& etat);

class ValidationRows {
public:
    // The texts of the current row of a recordset on VIREMENTS joined to CPT (the transfer's NUM
    // read as VNUM, its LIB as VLIB, the account's as CLIB).
    QStringList Texts(const platform::db::Recordset& rs);

private:
    QString creditedCode(qint32 journal);
    QHash<qint32, QString> credited_;
};

} // namespace kvb
