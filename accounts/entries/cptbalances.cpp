/*
 * Works out account balances from CPT and ECR: the balance with its pending lines, the balances
 * stored on one entry line, and the unsettled consignment accounts linked to an account; it also
 * finds the pointing date of a piece. Amounts are credit less debit, so a credit is positive. Line
 * balances are sought in the current entries or in a second recordset, which SetShownExerciseEcr
 * must set before GetSoldesLigneEcr2 is used.
 */
#include "accounts/entries/cptbalances.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QDate>

namespace kvb {

namespace {

// Formatting and parsing back rounds to the decimals of the amount format, so results equal what
// is displayed.
double cptbalancesRound(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

// The query must name its sum TOT.
double cptbalancesSum(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    const double sum = rs.Eof() ? 0 : RowNumber(rs, "TOT");
    rs.Close();
    return sum;
}

// The one state kept between calls: SetShownExerciseEcr writes it through this reference and
// GetSoldesLigneEcr2 reads it.
platform::db::Recordset& cptbalancesShownEcr()
{
    static platform::db::Recordset rs;
    return rs;
}

// Seek works on the recordset's current index, which must be the one on the line number. Both
// balances are zeroed first, so a line that is not found leaves 0 and not the caller's old values.
// False means either not found or no other currency to show.
bool cptbalancesSeekLine(platform::db::Recordset rs, qint32 num, double& jnlBalance, double& cptBalance)
{
    jnlBalance = 0;
    cptBalance = 0;
    if (rs.isNothing())
        return false;
    rs.Seek(QStringLiteral("="), {num});
    if (rs.NoMatch())
        return false;
    return SoldesLigneFromRow(rs, jnlBalance, cptBalance);
}

// The balance of a consignment account with its held lines and, when asked, its advance lines.
double cptbalancesConsignment(const platform::db::Recordset& account, bool includeAdvance)
{
    const qint32 num = qint32(RowNumber(account, "NUM"));
    // With credit 500, debit 200, lines of 50 under AVANCE=2 and 100 under AVANCE=9, the result is
    // 350, or 450 when advances are included.
    double balance = RowNumber(account, "CREDIT") - RowNumber(account, "DEBIT");
    balance += cptbalancesSum(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND AVANCE=2"), {num});
    if (includeAdvance)
        balance += cptbalancesSum(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE AVANCE=9 AND NUMCPT=?"), {num});
    return cptbalancesRound(balance);
}

} // namespace

CptSoldesTexts CptSoldes(qint32 num, double balance, bool leaveOutAdvance)
{
    CptSoldesTexts texts;
    double pending = balance;
    const double held =
        cptbalancesSum(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND NOECR>800000"), {num});
    if (held != 0) {
        texts.tooltip = QStringLiteral("Ecrit. SAS = ") + FormatMt(held, AmountFormat());
        pending += held;
    }
    // Lines numbered above 800000 are left out because the held sum already has them; an advance
    // line that is also held would otherwise count twice. With balance 100, held -30 and advance
    // 20, pending is 90.
    const double advance = cptbalancesSum(
        QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND AVANCE=9 AND NOT NOECR>800000"), {num});
    if (!leaveOutAdvance && advance != 0) {
        if (!texts.tooltip.isEmpty())
            texts.tooltip += QStringLiteral(" + ");
        texts.tooltip += QStringLiteral("Ecrit. d'avance = ") + FormatMt(advance, AmountFormat());
        pending += advance;
    }
    texts.balance = u' ' + FormatNum(balance, AmountFormat());
    texts.pending = u' ' + FormatNum(pending, AmountFormat());
    // Runs last because it puts the formatted balance in front of the parts gathered above. An
    // empty tooltip means nothing was added, and pendingShown follows from it.
    if (!texts.tooltip.isEmpty())
        texts.tooltip = QStringLiteral("Solde = ") + texts.balance + QStringLiteral(" + ") + texts.tooltip;
    texts.pendingShown = !texts.tooltip.isEmpty();
    return texts;
}

// Reads the preference on each call; a loop over many rows can call EuroSwitchedOver once and pass
// the answer to the other overload.
bool SoldesLigneFromRow(const platform::db::Recordset& rs, double& jnlBalance, double& cptBalance)
{
    return SoldesLigneFromRow(rs, jnlBalance, cptBalance, EuroSwitchedOver());
}

bool SoldesLigneFromRow(const platform::db::Recordset& rs, double& jnlBalance, double& cptBalance, bool euroSwitched)
{
    cptBalance = cptbalancesRound(RowNumber(rs, "CREDIT_CPT") - RowNumber(rs, "DEBIT_CPT"));
    jnlBalance = cptbalancesRound(RowNumber(rs, "CREDIT_JNL") - RowNumber(rs, "DEBIT_JNL"));
    const int dev = int(RowNumber(rs, "DEV"));
    // The balances are filled whatever the answer, which only tells whether the line is in another
    // currency after the switch.
    return euroSwitched && (dev == 1 || dev == 2);
}

bool EuroSwitchedOver()
{
    // Val gives 0 for an empty preference, so that, like 0 and 1, counts as not switched.
    return platform::Val(ReadPref(Pref::EtatBasculementEuro)) > 1;
}

bool GetSoldesLigneEcr(qint32 num, double& jnlBalance, double& cptBalance)
{
    return cptbalancesSeekLine(EcrRs(), num, jnlBalance, cptBalance);
}

bool GetSoldesLigneEcr2(qint32 num, double& jnlBalance, double& cptBalance)
{
    return cptbalancesSeekLine(cptbalancesShownEcr(), num, jnlBalance, cptBalance);
}

void SetShownExerciseEcr(const platform::db::Recordset& rs)
{
    cptbalancesShownEcr() = rs;
}

double GetSolde4119Lies(qint32 num, bool includeAdvance)
{
    platform::db::Recordset account =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    if (account.Eof()) {
        account.Close();
        return 0;
    }
    // Title and flag are read out before the recordset closes, since the next query needs them.
    const QString lib = RowText(account, "LIB");
    const bool indivision = RowNumber(account, "INDIV") == 1;
    account.Close();
    // AND binds before OR: the first query takes accounts of the same title with INDIV=0, plus the
    // accounts tied to this owner in INDIV whatever their title. The parameters follow the order
    // of the question marks.
    platform::db::Recordset linked =
        indivision ? MainDb().OpenRecordset(
                         QStringLiteral("SELECT * FROM CPT WHERE INDIV=0 AND LIB=? OR NUM IN (SELECT CPT.NUM FROM CPT,INDIV "
                                        "WHERE CPT.NUM=NUMCPT AND NUMPROP=?) ORDER BY CLASSE"),
                         platform::db::dbOpenSnapshot, {lib, num})
                   : MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE LIB=? ORDER BY CLASSE"),
                                            platform::db::dbOpenSnapshot, {lib});
    // Every unsettled consignment account counts, so that one settled after it cannot hide it.
    double unsettled = 0;
    int rows = 0;
    for (; !linked.Eof(); linked.MoveNext()) {
        ++rows;
        if (RowText(linked, "CLASSE") != QLatin1String("4119") || qint32(RowNumber(linked, "NUM")) == num)
            continue;
        const double balance = cptbalancesConsignment(linked, includeAdvance);
        // Only positive balances add up: linked accounts at 300 and -120 give 300, not 180.
        if (balance > 0)
            unsettled += balance;
    }
    linked.Close();
    // A title no other account shares links nothing.
    return rows <= 1 ? 0 : cptbalancesRound(unsettled);
}

QString GetDtPointage(const QString& piece, const QDate& date)
{
    try {
        platform::db::Recordset rs = ProgramRecordset(QStringLiteral("RBQ_DT"));
        if (rs.isNothing() || !date.isValid())
            return {};
        // The key is the first character and the number padded to seven digits: "B12" becomes
        // "B0000012". Val stops at the first character that is not part of a number, so a suffix
        // is ignored.
        const QString key = piece.left(1) + QStringLiteral("%1").arg(qint64(platform::Val(piece.mid(1))), 7, 10, QLatin1Char('0'));
        // The index has two parts, so the piece is found only under the exact date of its line.
        rs.Seek(QStringLiteral("="), {key, date});
        if (rs.NoMatch())
            return {};
        const QDate pointed = RowDate(rs, "DTPT1");
        return pointed.isValid() ? pointed.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    } catch (const platform::Error&) {
        // A database error gives the same empty text as an unpointed piece, so the lines still
        // load without the date.
        return {};
    }
}

} // namespace kvb
