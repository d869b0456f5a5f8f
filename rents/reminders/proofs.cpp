#include "rents/reminders/proofs.h"

#include "accounts/records/rowvalues.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "rents/records/buildings.h"

namespace kvb {

namespace {

qint32 proofsTop(int line)
{
    return 96 + 14 * line;
}

void proofsText(qint32 left, qint32 right, int line, const QString& text, qint32 align)
{
    PrintJobText({left, proofsTop(line), right, proofsTop(line) + 14}, text, align);
}

} // namespace

QString ProofText(int state, const QDate& due)
{
    if (state == 2)
        return QStringLiteral("NON");
    return due.isValid() ? due.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("?");
}

std::vector<ProofRow> ProofsToRemind(platform::db::Database db, const QDate& workDate)
{
    std::vector<ProofRow> rows;
    // An end date that is Null: "=NULL" never holds, the leases without end are meant.
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT BAIL.NUM AS BNUM, BAIL.NOBAIL AS NOBAIL, BAIL.NUMLOC AS NUMLOC, BAIL.JUSTIFASSU AS JUSTIFASSU, "
                       "BAIL.DJUST1 AS DJUST1, BAIL.JUSTIFENTRETIEN AS JUSTIFENTRETIEN, BAIL.DJUST2 AS DJUST2, CPT.CLASSE AS CLASSE, "
                       "CPT.NCPT AS NCPT, CPT.LIB AS LIB, P.CLASSE AS PCLASSE, P.NCPT AS PNCPT, P.LIB AS PLIB "
                       "FROM (BAIL INNER JOIN CPT ON BAIL.NUMLOC=CPT.NUM) LEFT JOIN CPT AS P ON P.NUM=BAIL.NUMPROP "
                       "WHERE BAIL.DTFIN IS NULL AND ((BAIL.JUSTIFASSU=0 AND (BAIL.DJUST1 IS NULL OR BAIL.DJUST1<=?)) "
                       "OR (BAIL.JUSTIFENTRETIEN=0 AND (BAIL.DJUST2 IS NULL OR BAIL.DJUST2<=?))) ORDER BY CPT.LIB"),
        platform::db::dbOpenSnapshot, {workDate, workDate});
    for (; !rs.Eof(); rs.MoveNext()) {
        ProofRow row;
        row.num = qint32(RowNumber(rs, "BNUM"));
        row.tenantNum = qint32(RowNumber(rs, "NUMLOC"));
        row.noBail = RowText(rs, "NOBAIL");
        row.tenant = RentAccountText(RowText(rs, "CLASSE"), RowText(rs, "NCPT"), RowText(rs, "LIB"));
        row.owner = RentAccountText(RowText(rs, "PCLASSE"), RowText(rs, "PNCPT"), RowText(rs, "PLIB"));
        row.insurance = ProofText(int(RowNumber(rs, "JUSTIFASSU")), RowDate(rs, "DJUST1"));
        row.maintenance = ProofText(int(RowNumber(rs, "JUSTIFENTRETIEN")), RowDate(rs, "DJUST2"));
        rows.push_back(std::move(row));
    }
    rs.Close();
    return rows;
}

void PrintProofsList(const std::vector<ProofRow>& rows, const QString& title)
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    const ReportHeaderTexts header = ReadReportHeaderTexts(0);
    OpenPrintJob(title);
    int line = 0;
    int page = 0;
    for (const ProofRow& row : rows) {
        if (line > 57) {
            EndPrintPage();
            line = 0;
        }
        if (line == 0) {
            NewPrintPage();
            DrawReportHeader(title, QString(), qint16(++page), header.officeLine, header.dateText, header.entryNoText, true, 0);
            PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
            proofsText(10, 47, 0, QStringLiteral("N° bail"), PrintJobAlign::Left);
            proofsText(50, 350, 0, QStringLiteral("Locataire / Propriétaire"), PrintJobAlign::Left);
            proofsText(343, 408, 0, QStringLiteral("Assur."), PrintJobAlign::Centre);
            proofsText(438, 493, 0, QStringLiteral("Entret."), PrintJobAlign::Centre);
            PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
            PrintJobLine(10, proofsTop(0) - 5, 725, proofsTop(0) - 5);
            PrintJobLine(10, proofsTop(1) + 5, 725, proofsTop(1) + 5);
            line = 2;
        }
        proofsText(10, 47, line, row.noBail, PrintJobAlign::Left);
        proofsText(50, 350, line, row.tenant, PrintJobAlign::Left);
        proofsText(50, 350, line + 1, row.owner, PrintJobAlign::Left);
        proofsText(353, 408, line, row.insurance, PrintJobAlign::Centre);
        proofsText(438, 493, line, row.maintenance, PrintJobAlign::Centre);
        line += 3;
    }
    if (page > 0)
        EndPrintPage();
    ClosePrintJob();
    DispatchPrintJob(answer);
}

} // namespace kvb
