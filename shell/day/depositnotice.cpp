/*
 * Builds the notice from three independent findings, each adding at most one line: accounts still
 * to transfer, the old journal's projected balance and the balance of account 41420000. Both
 * balances are rounded before they are compared with 0, so a remainder that the rounding removes
 * adds no line.
 */
#include "shell/day/depositnotice.h"

#include "core/amounts/amounts.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "entry/deposit/transfers/pendingtransfers.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QStringList>

namespace kvb {

namespace {

// The first value the query answers (a balance or a sum); 0 without a row or for Null.
double depositnoticeValue(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    if (rs.Eof())
        return 0;
    const platform::Variant value = rs.Value(0);
    // A SUM over no lines still answers one row, holding Null, which the Eof test does not catch.
    return value.isNull() ? 0 : platform::CDbl(value);
}

// What the old deposit-account journal will hold once the advance and held lines are posted.
double depositnoticeOldJournal(const QString& journal)
{
    const qint32 number = qint32(platform::Val(journal));
    // The account balance is negated into debit minus credit before the two sums are added. With
    // credit 100, debit 250, advance lines of 30 and held lines of -20, the result is 150 + 30 -
    // 20 = 160.
    return -depositnoticeValue(QStringLiteral("SELECT CREDIT-DEBIT FROM CPT WHERE JL=?"), {journal})
           + depositnoticeValue(QStringLiteral("SELECT SUM(MT) FROM ECR WHERE AVANCE=9 AND NUMJRL=?"), {number})
           + depositnoticeValue(QStringLiteral("SELECT SUM(MT) FROM ECR WHERE NOECR>=800000 AND NUMJRL=?"), {number});
}

} // namespace

QString DepositAccountNotice()
{
    if (!NewDepositAccountMode())
        return QString();
    QStringList lines;
    if (HasCpt4119NonVire())
        lines << QStringLiteral("Il y a des comptes à transférer de l'ancien DO vers le nouveau DO.");
    const QString oldJournal = ReadPref(Pref::JlCdcAncienDo).trimmed();
    // An empty or non-numeric preference gives 0 and skips the old journal.
    if (platform::Val(oldJournal) > 0) {
        const double total = RoundMtFormat(depositnoticeOldJournal(oldJournal), 0);
        if (total != 0)
            lines << QStringLiteral("Le solde du journal ") + oldJournal + QStringLiteral(" est de ")
                         + FormatNum(total, AmountFormat()).trimmed() + QLatin1Char('.');
    }
    // This balance stays credit minus debit, the opposite sign to the account term of the old
    // journal.
    const double clearing =
        RoundMtFormat(depositnoticeValue(QStringLiteral("SELECT CREDIT-DEBIT FROM CPT WHERE NCPT='41420000' AND CLASSE=''"), {}), 0);
    if (clearing != 0)
        lines << QStringLiteral("Le solde du compte 41420000 est de ") + FormatNum(clearing, AmountFormat()).trimmed()
                     + QLatin1Char('.');
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace kvb
