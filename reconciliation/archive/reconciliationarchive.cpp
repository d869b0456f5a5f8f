/*
 * Lists the reconciliations filed in RBQIMP and prints them, as a list or one at a time from a
 * stored job file. The query hands back rows whose NUM, put after the open database's base name,
 * gives the path of that file, so the row itself holds no path. Both prints go through the print
 * dialog first, then put a job in place, and dispatch it last; leaving early at either step
 * returns false with nothing sent out.
 */
#include "reconciliation/archive/reconciliationarchive.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/files/folders/folderarchives.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/officefolders.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QFileInfo>

namespace kvb {

namespace {

// An invalid date gives an empty text, so its cell in the list stays blank.
QString rbqarchiveDate(const QDate& date, const QString& format)
{
    return date.isValid() ? date.toString(format) : QString();
}

} // namespace

QList<ArchivedReconciliation> ArchivedReconciliations(qint32 journal, const QString& from, const QString& to)
{
    // The join by equality leaves out an archive row whose JL has no CPT row.
    QString sql = QStringLiteral("SELECT RBQIMP.NUM AS NUM, RBQIMP.JL AS JL, CPT.LIB AS LIB, RBQIMP.NOECR AS NOECR, RBQIMP.[DATE] AS DATE, "
                                 "RBQIMP.SLD AS SLD, RBQIMP.DTRELEVE AS DTRELEVE, RBQIMP.SLDBQ AS SLDBQ FROM RBQIMP,CPT "
                                 "WHERE RBQIMP.JL=CPT.JL AND RBQIMP.[DATE]>=?");
    // The "?" marks are filled by position, so parameters must be appended in the order their
    // conditions join the SQL: floor date, journal, from, to.
    QList<platform::Variant> parameters{platform::Variant(ArchiveFloorDate())};
    if (journal > 0) {
        sql += QStringLiteral(" AND RBQIMP.JL=?");
        // JL is compared as text on two digits: journal 5 has to be sought as "05".
        parameters << QStringLiteral("%1").arg(journal, 2, 10, QLatin1Char('0'));
    }
    for (const auto& [text, condition] : {std::pair{from, " AND RBQIMP.DTRELEVE>=?"}, std::pair{to, " AND RBQIMP.DTRELEVE<=?"}}) {
        const QDate date = ValueDate(platform::Variant(text));
        // Once a bound is set, rows with a null DTRELEVE drop out too, since an SQL comparison
        // with null is not true.
        if (date.isValid()) {
            sql += QLatin1String(condition);
            parameters << platform::Variant(date);
        }
    }
    QList<ArchivedReconciliation> rows;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql + QStringLiteral(" ORDER BY RBQIMP.NUM"), platform::db::dbOpenSnapshot, parameters);
    // The values fill ArchivedReconciliation by position. Reordering its fields without this list
    // could swap the two balances or the two dates and still compile.
    for (; !rs.Eof(); rs.MoveNext())
        rows.append({qint64(RowNumber(rs, "NUM")), RowText(rs, "JL"), RowText(rs, "LIB"), qint32(RowNumber(rs, "NOECR")), RowDate(rs, "DATE"),
                     RowNumber(rs, "SLD"), RowDate(rs, "DTRELEVE"), RowNumber(rs, "SLDBQ")});
    rs.Close();
    return rows;
}

QString ArchivedReconciliationBaseName(const QString& databasePath)
{
    // Without a separator both searches give -1, so mid(0) keeps the whole name.
    QString name = databasePath.mid(qMax(databasePath.lastIndexOf(u'\\'), databasePath.lastIndexOf(u'/')) + 1);
    // Counts on an extension made of a dot and three characters.
    name.chop(4);
    // A closed year's copy ("KVB31-12-2025") reads the prints archived under the year's own name.
    if (name.size() >= 10 && platform::IsDate(name.right(10)))
        name.chop(10);
    // "KVB31-12-2025.MDB" loses ".MDB", then "31-12-2025", and gives "KVB".
    return name;
}

// For a database name without a trailing date, this is the path ReconciliationArchiveName files
// the print under, so folder, padding and extension must change in both together. Number 42 ends
// in "000000042.RBQ".
QString ArchivedReconciliationPath(qint64 num)
{
    return OfficeFolders().BankReconciliation + ArchivedReconciliationBaseName(MainDb().Name())
           + QStringLiteral("%1").arg(num, 9, 10, QLatin1Char('0')) + QStringLiteral(".RBQ");
}

bool ReprintArchivedReconciliation(const ArchivedReconciliation& row, const QString& caption)
{
    const QString title = caption + QStringLiteral(" du journal ") + row.journal + QStringLiteral(" au ")
                          + rbqarchiveDate(row.date, QStringLiteral("dd/MM/yyyy"));
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return false;
    const QString job = PrintJobEngine().JobPath;
    ZipAndMoveFile(ArchivedReconciliationPath(row.num), job);
    // The test looks at the destination of the move, not at the archive.
    if (!QFileInfo::exists(platform::MapPath(job))) {
        platform::ui::MsgBox(QStringLiteral("Cette édition n'existe plus dans l'archive !"), platform::ui::vbInformation,
                             QStringLiteral("Imprimer l'état sélectionné"));
        return false;
    }
    // The engine's settings outlive a single print, so the orientation is set again before
    // dispatching rather than left as the last print had it.
    PrintJobEngine().PageOrientation = 1;
    DispatchPrintJob(answer);
    return true;
}

bool PrintArchivedReconciliations(const QList<ArchivedReconciliation>& rows, const QString& caption, const QString& subtitle)
{
    const QString title = caption.toUpper();
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return false;
    const QList<ArchiveListColumn> columns{
        {70, 260, QStringLiteral("JOURNAL"), PrintJobAlign::Left, PrintJobAlign::Left},
        {263, 300, QStringLiteral("ECR."), PrintJobAlign::Left, PrintJobAlign::Centre},
        {330, 385, QStringLiteral("DATE"), PrintJobAlign::Centre, PrintJobAlign::Centre},
        {388, 473, QStringLiteral("EN COMPTA"), PrintJobAlign::Centre, PrintJobAlign::Right},
        {503, 558, QStringLiteral("RELEVE"), PrintJobAlign::Centre, PrintJobAlign::Centre},
        {561, 646, QStringLiteral("EN BANQUE"), PrintJobAlign::Centre, PrintJobAlign::Right}};
    // Six texts a row, in the order of the columns above; entry 123 shows as "000123".
    QList<QStringList> cells;
    for (const ArchivedReconciliation& row : rows)
        cells.append({row.journal + QStringLiteral(" - ") + row.label, QStringLiteral("%1").arg(row.noecr, 6, 10, QLatin1Char('0')),
                      rbqarchiveDate(row.date, QStringLiteral("dd.MM.yyyy")), FormatNum(row.accountingBalance, AmountFormat()),
                      rbqarchiveDate(row.statementDate, QStringLiteral("dd.MM.yyyy")), FormatNum(row.bankBalance, AmountFormat())});
    if (!PrintArchiveList(title, subtitle, columns, cells, InstalledProgressWindow()))
        return false;
    DispatchPrintJob(answer);
    return true;
}

} // namespace kvb
