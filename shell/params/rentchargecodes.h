// The rent charge codes (table CODECH) that the office-specific rent option distributes code by
// code: read for the grid of "Paramètres des loyers", which writes each change at once.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

struct ChargeCode {
    qint32 num = 0;
    QString code;
    QString lib;
    // 0 "à ventiler", 1 "réelle".
    int nature = 0;
};

// The codes in NUM order.
QList<ChargeCode> ReadChargeCodes();

// A new empty code to distribute; its NUM.
qint32 AddChargeCode();

// The grid's columns, in their order.
namespace chargecolumn {
constexpr int Code = 0;
constexpr int Lib = 1;
constexpr int Nature = 2;
} // namespace chargecolumn

// Writes the typed value into the column of the code and answers it as stored: the code and the
// label cut to their field's length, the nature 1 only when typed so, else 0.
QString WriteChargeCode(qint32 num, int column, const QString& typed);

void DeleteChargeCode(qint32 num);

} // namespace kvb
