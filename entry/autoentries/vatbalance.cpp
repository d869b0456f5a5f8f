#include "entry/autoentries/vatbalance.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <cmath>

namespace kvb {

namespace {

// The amount as the dialog shows it, read back.
double vatbalanceShown(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

PostingLine vatbalanceLine(qint32 journal, const QString& journalCode, qint32 account, const QString& accountCode,
                           qint32 entryNo, const QString& label, double amount)
{
    PostingLine line;
    line.numJl = journal;
    line.colJl = journalCode;
    line.numCpt = account;
    line.colCpt = accountCode;
    line.noEcr = entryNo;
    line.colLib = label.left(80);
    line.colMt = FormatNum(amount, AmountFormat());
    return line;
}

// A journal's NUM by its code, 0 when none.
qint32 vatbalanceJournal(const QString& code)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE JL=?"), 0, {code});
    const qint32 num = rs.Eof() ? 0 : qint32(RowNumber(rs, "NUM"));
    rs.Close();
    return num;
}

const char* const vatbalanceKinds[] = {"TVA COLLECTEE ", "TVA DEDUCTIBLE ", "TVA DEDUCTIBLE S/IMMO ",
                                       "TVA DEDUCTIBLE S/PARTICIPATIONS "};

} // namespace

QString VatPayableAccount()
{
    return QStringLiteral("4455").leftJustified(8, QLatin1Char('0'));
}

QDate VatBalance::MonthEnd(const QDate& accountingDate, int option)
{
    const QDate first(accountingDate.year(), accountingDate.month(), 1);
    return option == 0 ? first.addMonths(1).addDays(-1) : first.addDays(-1);
}

QString VatBalance::RowAccount(const QString& parameter, const QDate& monthEnd)
{
    if (parameter.size() == 8)
        return parameter;
    return parameter.left(7).leftJustified(7, QLatin1Char('0')) + (monthEnd.month() % 2 == 1 ? u'1' : u'0');
}

double VatBalance::MonthEndBalance(qint32 num, const QDate& monthEnd)
{
    platform::db::Recordset cpt =
        MainDb().OpenRecordset(QStringLiteral("SELECT DEBIT, CREDIT FROM CPT WHERE NUM=?"), 0, {num});
    const double balance = cpt.Eof() ? 0 : RowNumber(cpt, "CREDIT") - RowNumber(cpt, "DEBIT");
    cpt.Close();
    const QDate reopening = ValueDate(ReadPref(Pref::DateReouvertureExercice));
    QString sql = QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND DATE>?");
    // The opening entry of a year reopened after the month end holds no movement of the month.
    if (reopening.isValid() && reopening > monthEnd)
        sql += QStringLiteral(" AND NOT NOECR=1");
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 0, {num, monthEnd});
    const double later = rs.Eof() ? 0 : RowNumber(rs, "TOT");
    rs.Close();
    return balance - later;
}

void VatBalance::Compute(const QDate& monthEnd)
{
    monthEnd_ = monthEnd;
    const Pref parameters[] = {Pref::CompteTvaCollectee, Pref::CompteTvaDeductible, Pref::CompteTvaSurImmo,
                               PrefCompteTvaParticipations};
    for (int r = 0; r < 4; ++r)
        ValidRow(r, RowAccount(ReadPref(parameters[r]).trimmed(), monthEnd));
    ValidRow(4, VatPayableAccount());
}

void VatBalance::ValidRow(int r, const QString& account)
{
    VatRow& row = rows_[size_t(r)];
    row = {};
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NCPT=? AND CLASSE=''"), 0, {account});
    if (!rs.Eof()) {
        row.num = qint32(RowNumber(rs, "NUM"));
        row.account = account;
        row.name = RowText(rs, "LIB");
    }
    if (r == 4) {
        payee_ = {};
        payeeNamed_ = bankComplete_ = false;
    }
    if (r == 4 && row.num != 0) {
        const auto field = [&rs](const char* name) { return RowText(rs, name).trimmed(); };
        const QString name = field("JFC_NOM");
        payeeNamed_ = !name.isEmpty();
        payee_.sAdr = {name, field("JFC_ADRESSE"), field("JFC_COMPADR1"), field("JFC_COMPADR2"),
                       (field("JFC_CODPOST") + QLatin1Char(' ') + field("JFC_VILLE")).trimmed(), field("JFC_PAYS")};
        payee_.sOrd1 = payee_.sAdr[0];
        payee_.sOrd2 = payee_.sAdr[4];
        payee_.sBQ = QStringList{field("BQ_CDBQ"),   field("BQ_CDGUI"),  field("BQ_CPT"), field("BQ_CLE"),
                                 field("BQ_BANQUE"), field("BQ_AGENCE"), name.isEmpty() ? field("LIB") : name}
                         .join(QLatin1Char('\t'));
        bankComplete_ = !payee_.sBQ.contains(QStringLiteral("\t\t"));
    }
    // Several accounts under that number: none of them is the row's, nothing is filled; the text
    // stays as typed.
    if (!rs.Eof())
        rs.MoveNext();
    const bool several = !rs.Eof();
    rs.Close();
    if (several) {
        row = {};
        row.account = account;
        if (r == 4) {
            payee_ = {};
            payeeNamed_ = bankComplete_ = false;
        }
        return;
    }
    if (row.num == 0 && r < 4)
        return;
    const double balance = row.num == 0 ? 0 : MonthEndBalance(row.num, monthEnd_);
    if (r < 4) {
        row.value = r == 0 ? balance : -balance;
        return;
    }
    row.value = 0;
    for (int k = 0; k < 4; ++k)
        row.value += (k == 0 ? 1 : -1) * vatbalanceShown(rows_[size_t(k)].value);
    amount_ = FormatNum(ParseMt(FormatNum(balance + row.value, QStringLiteral("##########"))), AmountFormat());
}

QString VatBalance::ValidJournal(QString& code)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, JL, NCPT FROM CPT WHERE LEFT(NCPT,1)='5' AND JL=?"), 0, {code});
    const bool found = !rs.Eof();
    if (found)
        code = RowText(rs, "JL");
    rs.Close();
    return found ? QString() : QStringLiteral("Ce journal n'existe pas ou n'est pas un financier");
}

QString VatBalance::ValidPiece(QString& piece) const
{
    piece = piece.trimmed().toUpper().remove(QLatin1Char('\''));
    if (piece.isEmpty())
        return QStringLiteral("La pièce est obligatoire !");
    if ((piece.startsWith(u'L') || piece.startsWith(u'V')) && platform::Val(piece.mid(1)) > 0)
        piece = piece.left(1) + platform::Format(platform::Val(piece.mid(1)), QStringLiteral("0000000"));
    const QString complete = QStringLiteral("Veuillez compléter, dans le compte ") + VatPayableAccount();
    if (piece == QLatin1String("L") && !payeeNamed_)
        return complete + QStringLiteral(", l'adresse du chèque !");
    if (piece == QLatin1String("V") && !bankComplete_)
        return complete + QStringLiteral(", les coordonnées bancaires !");
    return QString();
}

QString VatBalance::OkRefusal() const
{
    // Counter-lines without an account would be written on account 0.
    if (rows_[4].num == 0)
        return QStringLiteral("Le compte ") + VatPayableAccount() + QStringLiteral(" n'existe pas !");
    return QString();
}

std::vector<PostingLine> VatBalance::Lines(qint32 base, const VatPayment& payment) const
{
    std::vector<PostingLine> lines;
    const VatRow& payable = rows_[4];
    const QString month = Month();
    const qint32 journal00 = vatbalanceJournal(QStringLiteral("00"));
    qint32 written = 0;
    for (int r = 0; r < 4 && journal00 != 0; ++r) {
        const VatRow& row = rows_[size_t(r)];
        const double amount = r == 0 ? -vatbalanceShown(row.value) : vatbalanceShown(row.value);
        if (row.num == 0 || std::fabs(amount) < 0.01)
            continue;
        const QString kind = QString::fromLatin1(vatbalanceKinds[r]) + month;
        const QString journal = QStringLiteral("00");
        lines.push_back(vatbalanceLine(journal00, journal, row.num, row.account, base + written,
                                       QStringLiteral("A 445500 - ") + kind, amount));
        lines.push_back(vatbalanceLine(journal00, journal, payable.num, payable.account, base + written,
                                       QStringLiteral("DE ") + row.account + QStringLiteral(" - ") + kind, -amount));
        ++written;
    }
    const double due = ParseMt(payment.amount);
    const qint32 journal = payment.automatic && due != 0 ? vatbalanceJournal(payment.journal) : 0;
    if (journal == 0 || payable.num == 0)
        return lines;
    const QString piece = payment.piece.trimmed();
    const QString siret = ReadPref(Pref::NumeroSiret).trimmed();
    const QString label = piece == QLatin1String("V") && !siret.isEmpty() ? siret + QStringLiteral(" - ") + month
                                                                          : QStringLiteral("REGLEMENT TVA ") + month;
    PostingLine line = vatbalanceLine(journal, payment.journal, payable.num, payable.account, base + written + 1, label, -due);
    line.colPiece = piece;
    line.sAdr = payee_.sAdr;
    line.sOrd1 = payee_.sOrd1;
    line.sOrd2 = payee_.sOrd2;
    line.sBQ = payee_.sBQ;
    lines.push_back(line);
    return lines;
}

} // namespace kvb
