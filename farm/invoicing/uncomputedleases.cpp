#include "farm/invoicing/uncomputedleases.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "farm/invoices/farminvoicerecords.h"
#include "platform/db/values/daoconstants.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <QDate>
#include <cmath>

namespace kvb::farm {

const UncomputedColumn kUncomputedColumns[6] = {{"num", 0},           {"N°bail", 600},   {"Locataire", 2950},
                                                 {"Propriétaire", 2950}, {"Commune", 3000}, {"Date m.à.j", 1000}};

namespace {

using platform::db::Recordset;

QString uncomputedAccount(qint32 num)
{
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT LIB FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const QString lib = rs.Eof() ? QString() : RowText(rs, "LIB");
    rs.Close();
    return lib;
}

QStringList uncomputedCells(const UncomputedLeaseRow& row)
{
    return {row.noBail, row.tenant, row.owner, row.commune, row.updated};
}

void uncomputedLine(int counter, const QStringList& cells, int align)
{
    qint32 x = 10;
    const qint32 y = 96 + 14 * counter;
    for (int c = 0; c < cells.size(); ++c) {
        const qint32 width = qint32(std::lround(kUncomputedColumns[c + 1].width / 15.0));
        PrintJobText({x, y, x + width, y + 14}, cells[c], align);
        x += width + 3;
    }
}

} // namespace

QList<UncomputedLeaseRow> UncomputedLeaseRows(const QString& list)
{
    QList<UncomputedLeaseRow> rows;
    for (const QString& line : list.split(u'\r', Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0)
            continue;
        UncomputedLeaseRow row;
        row.lease = line.left(tab).trimmed().toInt();
        Recordset lease = MainDb().OpenRecordset(QStringLiteral("SELECT NOBAIL, NUMLOC, NUMPROP FROM BAILFERM WHERE NUM=?"),
                                                 platform::db::dbOpenSnapshot, {row.lease});
        if (lease.Eof()) {
            lease.Close();
            continue;
        }
        row.noBail = RowText(lease, "NOBAIL");
        row.tenant = uncomputedAccount(qint32(RowNumber(lease, "NUMLOC")));
        row.owner = uncomputedAccount(qint32(RowNumber(lease, "NUMPROP")));
        lease.Close();
        Recordset commune = MainDb().OpenRecordset(QStringLiteral("SELECT NOCOM, LIB, DTMAJ FROM COMMUNE WHERE NUM=?"),
                                                   platform::db::dbOpenSnapshot, {line.mid(tab + 1).trimmed().toInt()});
        if (!commune.Eof()) {
            row.commune = RowText(commune, "NOCOM") + QStringLiteral(" ") + RowText(commune, "LIB");
            const QDate updated = RowDate(commune, "DTMAJ");
            row.updated = updated.isValid() ? updated.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        }
        commune.Close();
        rows.append(row);
    }
    return rows;
}

QStringList UncomputedPeriods()
{
    QStringList periods;
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT PERIODE FROM FACTSANSTF GROUP BY PERIODE"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString key = RowText(rs, "PERIODE");
        periods.append(key.mid(4, 2) + QStringLiteral("/") + key.left(4));
    }
    rs.Close();
    return periods;
}

QString UncomputedListOfPeriod(const QString& period)
{
    QString list;
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT FACTSANSTF.NUMBAIL, FACTSANSTF.NUMCOM FROM FACTSANSTF,BAILFERM "
                                                         "WHERE NUMBAIL=BAILFERM.NUM AND PERIODE=? ORDER BY NOBAIL,FACTSANSTF.NUM"),
                                          platform::db::dbOpenSnapshot, {FarmPeriodKey(period)});
    for (; !rs.Eof(); rs.MoveNext())
        list += RowText(rs, "NUMBAIL") + QStringLiteral("\t") + RowText(rs, "NUMCOM") + QStringLiteral("\r");
    rs.Close();
    return list;
}

void PrintUncomputedLeases(const QString& title, const QString& subtitle, const QList<UncomputedLeaseRow>& rows)
{
    OpenPrintJob(title);
    qint16 page = 0;
    int counter = 0;
    QStringList headings;
    for (int c = 1; c < 6; ++c)
        headings.append(QString::fromUtf8(kUncomputedColumns[c].heading));
    for (const UncomputedLeaseRow& row : rows) {
        if (counter > 60) {
            EndPrintPage();
            counter = 0;
        }
        if (counter == 0) {
            NewPrintPage();
            PrintReportHeader(title, subtitle, ++page, true, 0);
            PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
            uncomputedLine(0, headings, PrintJobAlign::Centre);
            PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
            PrintJobLine(10, 96 - 5, 735, 96 - 5);
            PrintJobLine(10, 96 + 14 + 5, 735, 96 + 14 + 5);
            counter = 2;
        }
        uncomputedLine(counter, uncomputedCells(row), PrintJobAlign::Left);
        ++counter;
    }
    EndPrintPage();
    ClosePrintJob();
}

} // namespace kvb::farm
