#include "farm/adjustments/leaseadjustments.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/leases/farmperiods.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "farm/farmprogress.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <QStringList>

namespace kvb::farm {

namespace {

constexpr int adjustmentsLinesPerPage = 40;

QString adjustmentsOwner(qint32 owner)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT LIB FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {owner});
    const QString lib = rs.Eof() ? QString() : RowText(rs, "LIB");
    rs.Close();
    return lib;
}

// A printed column: its heading, its grid width in twips, and whether it holds an amount.
struct AdjustmentColumn {
    const char* heading;
    int width;
    bool amount;
};

const AdjustmentColumn adjustmentsColumns[] = {
    {"N°bail", 600, false},  {"Locataire", 2000, false},   {"Propriétaire", 2000, false},
    {"Ajust. 'Fermage'", 1800, false}, {"Montant", 800, true}, {"Ajust. 'Taxes'", 1800, false},
    {"Montant", 800, true},  {"Ajust. 'Hors déclaration'", 1800, false}, {"Montant", 800, true},
    {"Select.", 600, false},
};

QStringList adjustmentsCells(const LeaseAdjustments& row, bool marked)
{
    const auto amount = [](double mt) { return mt == 0 ? QString() : FormatNum(mt, AmountFormat()); };
    return {row.noBail, row.tenant, row.owner, row.libF, amount(row.mtF), row.libT, amount(row.mtT), row.libHD, amount(row.mtHD),
            marked ? QStringLiteral("Oui") : QString()};
}

void adjustmentsLine(int counter, const QStringList& cells)
{
    qint32 x = 10;
    const qint32 y = 96 + 14 * counter;
    for (int c = 0; c < cells.size(); ++c) {
        const AdjustmentColumn& column = adjustmentsColumns[c];
        const qint32 width = column.width / 13;
        PrintJobText({x, y, x + width, y + 14}, cells[c], column.amount ? PrintJobAlign::Right : PrintJobAlign::Left);
        x += width + 3;
    }
}

void adjustmentsHeadings(const QString& title, qint16 page)
{
    NewPrintPage();
    PrintReportHeader(title, QString(), page, true, 0);
    PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
    QStringList headings;
    qint32 right = 10;
    for (const AdjustmentColumn& column : adjustmentsColumns) {
        headings.append(QString::fromUtf8(column.heading));
        right += column.width / 13 + 3;
    }
    adjustmentsLine(0, headings);
    // The underline runs under every printed column.
    PrintJobLine(10, 96 + 14, right - 3, 96 + 14);
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
}

} // namespace

QList<LeaseAdjustments> LeasesWithAdjustments(const QString& invoicingDate)
{
    const QString date = invoicingDate.trimmed().isEmpty() ? ReadPref(Pref(112)) : invoicingDate.trimmed();
    QList<LeaseAdjustments> rows;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT BAILFERM.*, CPT.LIB AS LOCLIB FROM BAILFERM, CPT WHERE NUMLOC=CPT.NUM ORDER BY CPT.LIB"),
        platform::db::dbOpenSnapshot);
    FarmProgress progress(QStringLiteral("Ajustements fermages"));
    qint64 total = 0;
    if (!rs.Eof()) {
        rs.MoveLast();
        total = rs.RecordCount();
        rs.MoveFirst();
    }
    for (qint64 done = 0; !rs.Eof(); rs.MoveNext()) {
        progress.Step(done++, total, QString(), QStringLiteral(" - Recherche en cours..."));
        if (RowNumber(rs, "TERMINE") == 1)
            continue;
        LeaseAdjustments row;
        row.period = GetPeriodeFactFerm(int(RowNumber(rs, "PERFACT")), RowText(rs, "MOISFACT"), date);
        const bool invoiced = invoicingDate.trimmed().isEmpty() || row.period == invoicingDate.trimmed().right(7);
        row.mtF = RowNumber(rs, "MTAJUSTF");
        row.mtT = RowNumber(rs, "MTAJUSTT");
        row.mtHD = RowNumber(rs, "MTAJUSTHD");
        if (row.mtHD == 0 && !((row.mtF != 0 || row.mtT != 0) && invoiced))
            continue;
        row.num = qint32(RowNumber(rs, "NUM"));
        row.noBail = RowText(rs, "NOBAIL");
        row.tenant = RowText(rs, "LOCLIB");
        row.owner = adjustmentsOwner(qint32(RowNumber(rs, "NUMPROP")));
        row.libF = RowText(rs, "LIBAJUSTF");
        row.libT = RowText(rs, "LIBAJUSTT");
        row.libHD = RowText(rs, "LIBAJUSTHD");
        rows.append(row);
    }
    rs.Close();
    return rows;
}

void ClearAdjustment(const QList<qint32>& leases, AdjustmentKind kind)
{
    const QString suffix = kind == AdjustmentKind::Fermage ? QStringLiteral("F")
                           : kind == AdjustmentKind::Taxes ? QStringLiteral("T")
                                                           : QStringLiteral("HD");
    const QString sql =
        QStringLiteral("UPDATE BAILFERM SET LIBAJUST%1='', MTAJUST%1=0 WHERE NUM=?").arg(suffix);
    platform::db::RunInTransaction([&] {
        for (qint32 lease : leases)
            MainDb().Execute(sql, {lease}, platform::db::dbFailOnError);
    });
}

void PrintAdjustments(const QString& title, const QList<LeaseAdjustments>& rows, const QList<bool>& marks)
{
    OpenPrintJob(title);
    qint16 page = 0;
    int counter = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (counter > adjustmentsLinesPerPage) {
            EndPrintPage();
            counter = 0;
        }
        if (counter == 0) {
            adjustmentsHeadings(title, ++page);
            counter = 2;
        }
        adjustmentsLine(counter, adjustmentsCells(rows[i], marks.value(i)));
        ++counter;
    }
    if (page > 0)
        EndPrintPage();
    ClosePrintJob();
}

} // namespace kvb::farm
