#include "payments/transferslip/pendingtransfers.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "print/layout/bankdetailstext.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

// The line state of each kind: posted lines have AVANCE 0 or none, advance lines 9.
QString pendingtransfersState(int advance, const QString& table)
{
    const QString field = table.isEmpty() ? QStringLiteral("AVANCE") : table + QStringLiteral(".AVANCE");
    return advance == 0 ? QStringLiteral("(") + field + QStringLiteral("=0 OR ") + field + QStringLiteral(" IS NULL)")
                        : field + QStringLiteral("=9");
}

QString pendingtransfersJoin(int advance)
{
    return QStringLiteral(" FROM ECR,VIREMENTS WHERE ECR.NOECR=VIREMENTS.NOECR AND ECR.PIECE='V' AND ")
           + pendingtransfersState(advance, QStringLiteral("ECR")) + QStringLiteral(" AND ")
           + pendingtransfersState(advance, QStringLiteral("VIREMENTS"));
}

QString pendingtransfersText(const platform::db::Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(field)));
}

void pendingtransfersReadEntry(int advance, PendingTransfer& transfer)
{
    platform::db::Database db = MainDb();
    const QString state = pendingtransfersState(advance, QString());
    platform::db::Recordset lines = db.OpenRecordset(
        QStringLiteral("SELECT LIBELLE FROM ECR WHERE ") + state + QStringLiteral(" AND NOECR=? ORDER BY NUM"), 0,
        {transfer.noEcr});
    if (!lines.Eof())
        transfer.communication = pendingtransfersText(lines, "LIBELLE");
    lines.Close();
    platform::db::Recordset sum = db.OpenRecordset(
        QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE ") + state + QStringLiteral(" AND NOECR=?"), 0,
        {transfer.noEcr});
    const platform::Variant tot = sum.Eof() ? platform::Variant() : sum.Value(QStringLiteral("TOT"));
    const double total = platform::IsNull(tot) ? 0.0 : platform::CDbl(tot);
    sum.Close();
    transfer.amount = std::round(-total * 100.0) / 100.0;
    platform::db::Recordset rows = db.OpenRecordset(
        QStringLiteral("SELECT * FROM VIREMENTS WHERE NOECR=? ORDER BY NUM DESC"), 0, {transfer.noEcr});
    if (!rows.Eof()) {
        transfer.hasBeneficiary = true;
        transfer.beneficiary = pendingtransfersText(rows, "BENEF");
        transfer.bankName = pendingtransfersText(rows, "BANQUE");
        transfer.branchName = pendingtransfersText(rows, "AGENCE");
        transfer.bankCode = pendingtransfersText(rows, "CDBQ");
        transfer.branch = pendingtransfersText(rows, "CDGUI");
        transfer.account = pendingtransfersText(rows, "COMPTE");
        transfer.key = pendingtransfersText(rows, "CLE");
        transfer.iban = pendingtransfersText(rows, "IBAN");
        transfer.bic = pendingtransfersText(rows, "BIC");
    }
    rows.Close();
}

} // namespace

QString PendingTransfer::pieceLabel() const
{
    return QStringLiteral("V") + QString::number(noEcr).rightJustified(7, QLatin1Char('0'));
}

std::vector<qint32> PendingTransferJournals(int advance)
{
    std::vector<qint32> journals;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUMJRL") + pendingtransfersJoin(advance)
                                                        + QStringLiteral(" GROUP BY NUMJRL ORDER BY NUMJRL"));
    for (; !rs.Eof(); rs.MoveNext())
        journals.push_back(qint32(ValueNumber(rs.Value(0))));
    rs.Close();
    return journals;
}

std::vector<PendingTransfer> ReadPendingTransfers(int advance, qint32 journal)
{
    std::vector<PendingTransfer> transfers;
    // Advance entries of the EDI numbering (900000 and above) are not slip transfers.
    const QString advanceBound = advance == 0 ? QString() : QStringLiteral(" AND ECR.NOECR<900000");
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT ECR.NOECR") + pendingtransfersJoin(advance) + advanceBound
            + QStringLiteral(" AND NUMJRL=? GROUP BY ECR.NOECR ORDER BY ECR.NOECR"),
        0, {journal});
    for (; !rs.Eof(); rs.MoveNext()) {
        PendingTransfer transfer;
        transfer.noEcr = qint32(ValueNumber(rs.Value(0)));
        transfers.push_back(transfer);
    }
    rs.Close();
    for (PendingTransfer& transfer : transfers)
        pendingtransfersReadEntry(advance, transfer);
    return transfers;
}

QString EtebacPathOf(const QString& aff)
{
    const qsizetype cr = aff.indexOf(QLatin1Char('\r'));
    if (cr < 0)
        return QString();
    const QString rest = aff.mid(cr + 2);
    const qsizetype next = rest.indexOf(QLatin1Char('\r'));
    return (next < 0 ? rest : rest.left(next)).trimmed();
}

TransferJournal ReadTransferJournal(qint32 journal)
{
    TransferJournal account;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM CPT WHERE JL=?"), 0, {QString::number(journal).rightJustified(2, QLatin1Char('0'))});
    if (!rs.Eof()) {
        account.found = true;
        account.num = qint32(ValueNumber(rs.Value(QStringLiteral("NUM"))));
        account.label = pendingtransfersText(rs, "LIB");
        account.etebacPath = EtebacPathOf(pendingtransfersText(rs, "AFF"));
        account.emitter = pendingtransfersText(rs, "BQ_AGENCE");
        account.bankCode = pendingtransfersText(rs, "BQ_CDBQ");
        account.branch = pendingtransfersText(rs, "BQ_CDGUI");
        account.account = pendingtransfersText(rs, "BQ_CPT");
        account.bankDetails = GetBankDetailsText(rs, false);
        account.bankDetailsIban = GetBankDetailsText(rs, true);
    }
    rs.Close();
    return account;
}

} // namespace kvb
