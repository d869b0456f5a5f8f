/*
 * Works out a formula in one pass over its characters: each operator met applies the pending one
 * to the name gathered so far, then becomes the pending one itself.
 */
#include "rents/letters/lease/fieldformula.h"

#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

double fieldformulaApply(double value, QChar op, double operand)
{
    switch (op.unicode()) {
    case u'-':
        return value - operand;
    case u'*':
        return value * operand;
    case u'/':
        return operand == 0 ? 0 : value / operand;
    default:
        return value + operand;
    }
}

double fieldformulaField(const platform::db::Recordset& rs, const QString& name)
{
    const platform::Variant value = GetField(rs, name.trimmed());
    return platform::IsNumeric(value) ? platform::CDbl(value) : 0;
}

} // namespace

double EvalFieldFormula(const platform::db::Recordset& rs, const QString& formula)
{
    // Starting from 0 with a pending plus simply adds the first name: for A-B with fields of 10
    // and 4, 0 + 10 and then 10 - 4 give 6.
    double value = 0;
    QChar op = u'+';
    QString name;
    for (const QChar c : formula) {
        if (c == u'+' || c == u'-' || c == u'*' || c == u'/') {
            // Two operators in a row have no name between them, so nothing is applied and the
            // later one replaces the earlier: A+-B works as A-B.
            if (!name.trimmed().isEmpty())
                value = fieldformulaApply(value, op, fieldformulaField(rs, name));
            op = c;
            name.clear();
        } else {
            name += c;
        }
    }
    if (!name.trimmed().isEmpty())
        value = fieldformulaApply(value, op, fieldformulaField(rs, name));
    return value;
}

} // namespace kvb
