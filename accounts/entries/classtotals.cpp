/*
 * Sums the debits and credits of one class in CPT with three queries and formats them as label
 * texts, and builds the caption of the account list from the class table. ShowTotauxClasse takes
 * each difference from texts it has already formatted, so the totals must be filled before their
 * difference. Both public functions trim the class first.
 */
#include "accounts/entries/classtotals.h"

#include "accounts/records/classtable.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"

namespace kvb {

namespace {

double classtotalsSum(const QString& sql, const QString& classe, const char* field)
{
    // The class is the query's one parameter, and field must be the alias the query gives its sum.
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, {classe});
    const double sum = rs.Eof() ? 0 : RowNumber(rs, field);
    rs.Close();
    return sum;
}

QString classtotalsText(double amount)
{
    return u' ' + FormatNum(amount, AmountFormat());
}

} // namespace

ClassTotalsTexts ShowTotauxClasse(const QString& classe)
{
    const QString c = classe.trimmed();
    ClassTotalsTexts texts;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT SUM(DEBIT) As [CUMDEB],SUM(CREDIT) As [CUMCRE] FROM CPT WHERE CLASSE=?"),
        platform::db::dbOpenSnapshot, {c});
    const double cumDeb = rs.Eof() ? 0 : RowNumber(rs, "CUMDEB");
    const double cumCre = rs.Eof() ? 0 : RowNumber(rs, "CUMCRE");
    rs.Close();
    texts.cumDeb = classtotalsText(cumDeb);
    texts.cumCre = classtotalsText(cumCre);
    // The difference of the amounts as the labels show them.
    texts.difCum = classtotalsText(ParseMt(texts.cumCre) - ParseMt(texts.cumDeb));
    // The two conditions split the accounts without overlap. With accounts of debit 100, credit 30
    // and debit 20, credit 50, the debit balances give 70 and the credit balances 30, so the
    // difference is -40, as it is between the totals 80 and 120.
    texts.sldDeb = classtotalsText(classtotalsSum(
        QStringLiteral("SELECT SUM(DEBIT-CREDIT) As [SLDDEB] FROM CPT WHERE DEBIT>CREDIT AND CLASSE=?"), c, "SLDDEB"));
    texts.sldCre = classtotalsText(classtotalsSum(
        QStringLiteral("SELECT SUM(CREDIT-DEBIT) As [SLDCRE] FROM CPT WHERE CREDIT>=DEBIT AND CLASSE=?"), c, "SLDCRE"));
    texts.difSld = classtotalsText(ParseMt(texts.sldCre) - ParseMt(texts.sldDeb));
    return texts;
}

QString ClassListCaption(const QString& classe, int count)
{
    const QString c = classe.trimmed();
    const QString tail = QString::number(count) + QStringLiteral(" fiche(s)");
    if (c.isEmpty())
        return QStringLiteral("Comptes généraux - ") + tail;
    // The class table counts from 1. Only the first four characters of an entry's number are
    // compared, so a longer class never matches, and the first matching entry gives the label.
    for (int i = 1; i <= ClassCount(); ++i) {
        const ClassEntry& entry = ClassAt(i);
        if (entry.ncpt.left(4) == c)
            return QStringLiteral("Comptes ") + c + QStringLiteral(" - ") + entry.lib + QStringLiteral(" - ") + tail;
    }
    return {};
}

} // namespace kvb
