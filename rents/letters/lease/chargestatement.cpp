/*
 * Builds the charge tables of two kinds of rent letter: one sets the tenant's share of the real
 * charges against the provisions, the other lists free debits and credits. Each fill function
 * reads its lines for the lease, collects them as rows of escaped text, sums them and stores the
 * totals as merge variables. The detail template is expanded over the rows last, once the totals
 * are in place, and the result becomes REGULCH-DETAIL.
 */
#include "rents/letters/lease/chargestatement.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "platform/db/values/daoconstants.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/data/lotutilities.h"
#include "rents/letters/lease/rentlettertext.h"

#include <cmath>

namespace kvb {

namespace {

QString chargestatementAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

void chargestatementSet(const QString& name, const QString& text)
{
    SetFusionVar(name, RtfMergeText(text));
}

// Brings a sum of doubles back to whole cents, halves going away from zero, so that the sign and
// 0.01 tests made on the balances do not react to a residue far below a cent.
double chargestatementRound(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}

} // namespace

QString MergedDetailBody(const QString& detailPath, const RtfRowTable& table)
{
    QString body = GetRtfLetterBody(detailPath, false, table);
    return ReplaceRtfFields(body);
}

bool FillChargeRegularisation(qint32 lease, qint32 tenant, const QString& detailPath)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM CODECH,CH_BAIL WHERE CODECH.NUM=CH_BAIL.NUMCODE AND NUMBAIL=? ORDER BY CODECH.NUM"),
        platform::db::dbOpenSnapshot, {lease});
    // A lease without charge lines leaves the REGULCH variables of this function unset and still
    // answers true.
    if (rs.Eof()) {
        rs.Close();
        return true;
    }
    RtfRowTable table;
    table.reset({QStringLiteral("REGULCH-LIB"), QStringLiteral("REGULCH-MT")});
    double real = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double share = RowNumber(rs, "MNTLOC");
        if (share == 0)
            continue;
        table.rows.append({RtfMergeText(RowText(rs, "LIB")), RtfMergeText(chargestatementAmount(share))});
        real += share;
    }
    rs.Close();
    // The sum is taken with its sign turned, so adding it to the real charges gives the balance:
    // real charges of 1000 and a sum of 900 give provisions of -900 and a balance of 100 for the
    // tenant to pay.
    const double provisions = -SumChargesAnnee(tenant);
    const double balance = chargestatementRound(real + provisions);
    const double rate = Settings().CounterValueRate;
    chargestatementSet(QStringLiteral("REGULCH-TOTREEL"), chargestatementAmount(real));
    chargestatementSet(QStringLiteral("REGULCH-TOTPROV"), chargestatementAmount(provisions));
    // Printed without a sign because REGULCH-LIBSOLDE tells the direction; a balance of exactly 0
    // reads SOLDE A RECEVOIR.
    chargestatementSet(QStringLiteral("REGULCH-SOLDE"), chargestatementAmount(std::abs(balance)));
    chargestatementSet(QStringLiteral("REGULCH-SOLDE2"), chargestatementAmount(std::abs(balance) / rate));
    chargestatementSet(QStringLiteral("REGULCH-LIBSOLDE"),
                       balance > 0 ? QStringLiteral("SOLDE A PAYER") : QStringLiteral("SOLDE A RECEVOIR"));
    // The body is RTF already, so it bypasses chargestatementSet, whose escaping would turn its
    // control words into visible text.
    SetFusionVar(QStringLiteral("REGULCH-DETAIL"), MergedDetailBody(detailPath, table));
    return balance >= 0.01;
}

void FillChargeStatement(qint32 lease, const QString& detailPath)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CH_BAIL2 WHERE NUMBAIL=? ORDER BY NUM"),
                                                        platform::db::dbOpenSnapshot, {lease});
    if (rs.Eof()) {
        rs.Close();
        return;
    }
    RtfRowTable table;
    table.reset({QStringLiteral("DETCH-LIB"), QStringLiteral("DETCH-DEB"), QStringLiteral("DETCH-CRE")});
    double debits = 0;
    double credits = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double debit = RowNumber(rs, "DEBIT");
        const double credit = RowNumber(rs, "CREDIT");
        table.rows.append({RtfMergeText(RowText(rs, "LIB")), debit != 0 ? RtfMergeText(chargestatementAmount(debit)) : QString(),
                           credit != 0 ? RtfMergeText(chargestatementAmount(credit)) : QString()});
        debits += debit;
        credits += credit;
    }
    rs.Close();
    debits = chargestatementRound(debits);
    credits = chargestatementRound(credits);
    const auto total = [](double amount) { return std::abs(amount) < 0.01 ? QString() : chargestatementAmount(amount); };
    chargestatementSet(QStringLiteral("DETCH-TOTDEB"), total(debits));
    chargestatementSet(QStringLiteral("DETCH-TOTCRE"), total(credits));
    // Credits of 500 against debits of 620 give -120, printed as 120 in the DETCH-SLDDEB pair
    // while the DETCH-SLDCRE pair is set empty. A balance of 0 goes to the credit side.
    const double balance = chargestatementRound(credits - debits);
    const double rate = Settings().CounterValueRate;
    const QString main = chargestatementAmount(std::abs(balance));
    const QString second = chargestatementAmount(std::abs(balance) / rate);
    const bool credit = balance >= 0;
    chargestatementSet(QStringLiteral("DETCH-SLDCRE"), credit ? main : QString());
    chargestatementSet(QStringLiteral("DETCH-SLDCRE2"), credit ? second : QString());
    chargestatementSet(QStringLiteral("DETCH-SLDDEB"), credit ? QString() : main);
    chargestatementSet(QStringLiteral("DETCH-SLDDEB2"), credit ? QString() : second);
    chargestatementSet(QStringLiteral("DETCH-SLDLIB"), credit ? QStringLiteral("SOLDE CREDITEUR") : QStringLiteral("SOLDE DEBITEUR"));
    SetFusionVar(QStringLiteral("REGULCH-DETAIL"), MergedDetailBody(detailPath, table));
}

} // namespace kvb
