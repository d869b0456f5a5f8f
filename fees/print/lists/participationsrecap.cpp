#include "fees/print/lists/participationsrecap.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"

namespace kvb {

namespace {

const QString participationsrecapTitle = QStringLiteral("GESTION DES PARTICIPATIONS");

qint32 participationsrecapY(int row)
{
    return 96 + 14 * row;
}

void participationsrecapRule(int row)
{
    PrintJobLine(100, participationsrecapY(row), 625, participationsrecapY(row));
}

void participationsrecapRow(int row, const QString& label, const QString& count, const QString& amount,
                            qint32 countRight, qint32 amountLeft, qint32 amountRight)
{
    const qint32 top = participationsrecapY(row);
    PrintJobText({100, top, 460, top + 14}, label, PrintJobAlign::Left);
    PrintJobText({463, top, countRight, top + 14}, count, PrintJobAlign::Right);
    PrintJobText({amountLeft, top, amountRight, top + 14}, amount, PrintJobAlign::Right);
}

// Draws one block from its first row; gives the row of its totals.
int participationsrecapBlock(int row, bool due)
{
    const ParticipationsBlock block = ReadParticipationsBlock(due);
    PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
    participationsrecapRule(row);
    participationsrecapRow(row, due ? QStringLiteral("PARTICIPATIONS DUES") : QStringLiteral("PARTICIPATIONS A RECEVOIR"),
                           QStringLiteral("NOMBRE"), QStringLiteral("MONTANT TTC"), 520, 523, 620);
    participationsrecapRule(row + 1);
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
    const QString labels[] = {QStringLiteral("Non acceptées"),
                              due ? QStringLiteral("Acceptées non réglées") : QStringLiteral("Acceptées non reçues"),
                              due ? QStringLiteral("Réglées") : QStringLiteral("Reçues")};
    int count = 0;
    double amount = 0;
    for (int state = 0; state < 3; ++state) {
        participationsrecapRow(row + 1 + state, labels[state], QString::number(block.counts[state]),
                               FormatNum(block.amounts[state], AmountFormat(), true), 510, 513, 610);
        count += block.counts[state];
        amount += block.amounts[state];
    }
    const int totals = row + 4;
    PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
    participationsrecapRule(totals);
    participationsrecapRow(totals, QStringLiteral("TOTAUX"), QString::number(count), FormatNum(amount, AmountFormat()), 510,
                           513, 610);
    return totals;
}

} // namespace

ParticipationsBlock ReadParticipationsBlock(bool due)
{
    const QString sql = due ? QStringLiteral("SELECT PARTAP.DTACCEPT, PARTAP.DTREGLE2, TAXE.TOTAL FROM PARTAP "
                                             "LEFT JOIN TAXE ON PARTAP.NUMJTX=TAXE.NUM")
                            : QStringLiteral("SELECT DTACCEPT, DTREGLE2, TOTAL FROM PARTAR");
    ParticipationsBlock block;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant total = rs.Value(2);
        const double amount = total.isNull() || total.isEmpty() ? 0 : (due ? -total.number() : total.number());
        const int state = rs.Value(1).isDate() ? 2 : rs.Value(0).isDate() ? 1 : 0;
        if (amount == 0 && state != 2 && !(due && state == 1))
            continue;
        ++block.counts[std::size_t(state)];
        block.amounts[std::size_t(state)] += amount;
    }
    rs.Close();
    return block;
}

void PrintRecapParticipations()
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(participationsrecapTitle, answer))
        return;
    OpenPrintJob(participationsrecapTitle);
    NewPrintPage();
    PrintReportHeader(participationsrecapTitle, QStringLiteral("RECAPITULATIF"), 1, true, 0);
    const int totals = participationsrecapBlock(3, false);
    participationsrecapBlock(totals + 5, true);
    EndPrintPage();
    ClosePrintJob();
    DispatchPrintJob(answer);
}

} // namespace kvb
