#include "rents/sepa/debitrows.h"

#include "accounts/records/cptkinds.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/ediversionorder.h"
#include "platform/vb/format/format.h"
#include "platform/vb/variant/conversions.h"
#include "print/layout/bankdetailstext.h"
#include "rents/engine/callpayments.h"

namespace kvb {

namespace {

QString debitrowsNoBlanks(const QString& text)
{
    return QString(text).remove(u' ');
}

double debitrowsRounded(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

} // namespace

QDate DebitDate(int exigible, const QString& period)
{
    if (exigible > 0) {
        const QDate day = QDate::fromString(QStringLiteral("%1/").arg(exigible, 2, 10, QLatin1Char('0')) + period,
                                            QStringLiteral("dd/MM/yyyy"));
        if (day.isValid())
            return day;
    }
    return QDate::fromString(QStringLiteral("01/") + period, QStringLiteral("dd/MM/yyyy"));
}

bool DebitIbanEra()
{
    return EdiVersionInUseAtLeast(8.5);
}

std::vector<DebitRow> ReadDebitRows(platform::db::Database db, int mode, const QString& period)
{
    std::vector<DebitRow> rows;
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT CPT.NUM AS CNUM, CPT.CLASSE AS CLASSE, CPT.NCPT AS NCPT, CPT.JFC_NOM AS JFC_NOM, "
                       "CPT.CREDIT AS CREDIT, CPT.DEBIT AS DEBIT, CPT.BQ_IBAN AS BQ_IBAN, CPT.BQ_BIC AS BQ_BIC, "
                       "CPT.BQ_BENEF AS BQ_BENEF, CPT.BQ_BANQUE AS BQ_BANQUE, CPT.BQ_AGENCE AS BQ_AGENCE, "
                       "CPT.BQ_CDBQ AS BQ_CDBQ, CPT.BQ_CDGUI AS BQ_CDGUI, CPT.BQ_CPT AS BQ_CPT, CPT.BQ_CLE AS BQ_CLE, "
                       "CPT.LOC_MANDATSEPA_ID AS LOC_MANDATSEPA_ID, CPT.LOC_MANDATSEPA_DT AS LOC_MANDATSEPA_DT, "
                       "CPT.LOC_SEPA_SEQTP AS LOC_SEPA_SEQTP, BAIL.NOBAIL AS NOBAIL, BAIL.TOTECH AS TOTECH, "
                       "BAIL.PARTCAF AS PARTCAF, BAIL.PRELSEPA AS PRELSEPA, BAIL.EXIGIBLE AS EXIGIBLE "
                       "FROM CPT, BAIL WHERE BAIL.NUMLOC=CPT.NUM AND CLASSE=? AND PROP_MODE=? ORDER BY EXIGIBLE, LIB"),
        platform::db::dbOpenSnapshot, {cptclass::RentTenants(), mode});
    const DueBeyondBalance due(db);
    for (; !rs.Eof(); rs.MoveNext()) {
        DebitRow row;
        const double own = RowNumber(rs, "PRELSEPA");
        row.marked = own > 0;
        // What the lease owes beyond the tenant's balance (a cheque held for its cashing delay counted
        // once), less the share the housing-benefit fund pays.
        row.amount = row.marked ? own
                                : debitrowsRounded(due.Of(qint32(RowNumber(rs, "CNUM")), RowNumber(rs, "TOTECH"), RowNumber(rs, "CREDIT"),
                                                          RowNumber(rs, "DEBIT"))
                                                   - RowNumber(rs, "PARTCAF"));
        if (row.amount < 0.01)
            continue;
        row.cptNum = qint32(RowNumber(rs, "CNUM"));
        row.ncpt = RowText(rs, "NCPT");
        const QString classe = RowText(rs, "CLASSE");
        row.accountCode = classe.isEmpty() ? row.ncpt : classe + u'-' + row.ncpt;
        row.noBail = RowText(rs, "NOBAIL");
        row.name = RowText(rs, "JFC_NOM");
        row.date = DebitDate(int(RowNumber(rs, "EXIGIBLE")), period);
        row.iban = RowText(rs, "BQ_IBAN");
        row.bic = RowText(rs, "BQ_BIC");
        row.holder = RowText(rs, "BQ_BENEF");
        row.bank = RowText(rs, "BQ_BANQUE");
        row.branch = RowText(rs, "BQ_AGENCE");
        row.oldBank = RowText(rs, "BQ_CDBQ");
        row.oldBranch = RowText(rs, "BQ_CDGUI");
        row.oldAccount = RowText(rs, "BQ_CPT");
        row.oldKey = RowText(rs, "BQ_CLE");
        row.mandateId = debitrowsNoBlanks(RowText(rs, "LOC_MANDATSEPA_ID"));
        row.mandateDate = RowDate(rs, "LOC_MANDATSEPA_DT");
        row.firstDebit = RowText(rs, "LOC_SEPA_SEQTP") != QLatin1String("RCUR");
        rows.push_back(std::move(row));
    }
    rs.Close();
    return rows;
}

DebitCreditor ReadDebitCreditor(platform::db::Database db)
{
    DebitCreditor creditor;
    creditor.ics = debitrowsNoBlanks(ReadPref(Pref(377), db).toUpper());
    const QString journal = platform::Format(platform::Val(ReadPref(Pref(63), db)), QStringLiteral("00"));
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=?"), platform::db::dbOpenSnapshot, {journal});
    if (!rs.Eof()) {
        creditor.name = RowText(rs, "BQ_BENEF");
        creditor.iban = RowText(rs, "BQ_IBAN");
        creditor.bic = RowText(rs, "BQ_BIC");
        creditor.agency = RowText(rs, "BQ_AGENCE");
        creditor.bankDetails = GetBankDetailsText(rs, false);
    }
    rs.Close();
    return creditor;
}

} // namespace kvb
