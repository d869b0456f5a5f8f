/*
 * Lists the invoices found on a note's stored lines, with small helpers for dates, amounts and act
 * kinds. FeeNoteInvoices reads the line records in order and passes each date through
 * FeeDateFieldText, which yields an empty text for anything that is not a date.
 */
#include "fees/note/feenoteinvoices.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

QList<FeeNoteInvoice> FeeNoteInvoices(qint32 noteNum)
{
    QList<FeeNoteInvoice> invoices;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUMFAC, DATEKVB FROM LIGNES_TAXE WHERE NUMJTX=? AND NUMFAC<>'' ORDER BY NUM, NUMFAC"),
        platform::db::dbOpenSnapshot, {noteNum});
    // These positions must follow the order of the names given to FieldColumns.
    enum { Number, Date };
    const FieldColumns columns(rs, {"NUMFAC", "DATEKVB"});
    QString previous;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString number = columns.Text(Number).trimmed();
        // A stored date is shown as it is, not written out and read back as text.
        const platform::Variant stored = columns.Raw(Date);
        const QString date = FeeDateFieldText(stored.isDate() && stored.number() != 0 ? stored : columns.Get(Date));
        const QString key = number + u'|' + date;
        // Lines of one invoice repeat its number and date, so consecutive repeats collapse into
        // one entry. A skipped number leaves previous unchanged, so it does not break a run.
        if (key == previous || number == u"F00000" || number.endsWith(u"AV"))
            continue;
        previous = key;
        invoices.append({number, date});
    }
    rs.Close();
    return invoices;
}

double FeeAmountBeforeVat(double amount)
{
    return amount / 1.206;
}

QString FeeDateFieldText(const platform::Variant& value)
{
    // Null and empty values are turned away before CDate, which needs something it can convert.
    if (value.isNull() || value.isEmpty() || !platform::IsDate(value))
        return QString();
    return platform::DateOfSerial(platform::CDate(value).dateSerial()).toString(QStringLiteral("dd/MM/yyyy"));
}

QStringList FeeActKinds()
{
    return {QStringLiteral("Acte auth."), QStringLiteral("Decl. succ"), QStringLiteral("Autre")};
}

} // namespace kvb
