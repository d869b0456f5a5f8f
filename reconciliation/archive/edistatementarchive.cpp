#include "reconciliation/archive/edistatementarchive.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/edi/component/ediexchangefolder.h"
#include "core/files/folders/folderarchives.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "core/workstation/posts/lockfile.h"
#include "payments/statement/bankstatementprint.h"
#include "platform/db/statements/transaction.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "reconciliation/archive/archivelist.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kvb {

namespace {

QString ediarchiveDate(const QDate& date, const QString& format)
{
    return date.isValid() ? date.toString(format) : QString();
}

// The archived file brought into the exchange folder; "" when no archive holds it.
QString ediarchiveBringBack(const QString& name)
{
    const QString target = EdiExchangeFolder() + name;
    ZipAndMoveFile(GetDataFolder() + QStringLiteral("EDI-LOG\\RELEVES\\") + name, target);
    return QFileInfo::exists(platform::MapPath(target)) ? target : QString();
}

// The statement as records: "01" before the first operation, "04" each, "07" after the last.
void ediarchiveWrite(const EdiStatement& statement)
{
    MainDb().Execute(QStringLiteral("DELETE * FROM RELEVE"), platform::db::dbFailOnError);
    const platform::Variant end = platform::IsDate(statement.lastDate) ? platform::CDate(statement.lastDate) : platform::Variant::Null();
    const auto dateOf = [](const QString& text) { return platform::IsDate(text) ? platform::CDate(text) : platform::Variant::Null(); };
    const QString insert =
        QStringLiteral("INSERT INTO RELEVE (ENREG, [DATE], DATEVAL, MONTANT, COMPTE, DTRELEVE, CODOP, LIBELLE, PIECE, NUMCDC) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Texts are cut to their fields: a damaged copy must not fail halfway.
    const QString account = statement.accountKey.left(21);
    double balance = statement.opening;
    const EdiStatementLine& first = statement.lines.front();
    MainDb().Execute(insert,
                     {QStringLiteral("01"), dateOf(first.operationDate), dateOf(first.valueDate), balance, account, end,
                      QString(), QString(), QString(), platform::Variant::Null()},
                     platform::db::dbFailOnError);
    ProgressWindow* progress = InstalledProgressWindow();
    const int count = int(statement.lines.size());
    int done = 0;
    for (const EdiStatementLine& line : statement.lines) {
        if (progress != nullptr && count > 0) {
            ++done;
            progress->SetText(QStringLiteral("Chargement en cours... ") + FormatNum(double(done) / count, QStringLiteral("##0.00 %"))
                              + QStringLiteral(" - %1/%2").arg(done).arg(count));
        }
        const double amount = line.value;
        MainDb().Execute(insert,
                         {QStringLiteral("04"), dateOf(line.operationDate), dateOf(line.valueDate), amount, account, end,
                          line.bankCode.left(2), line.twoLabels.left(255), ArchivedEdiStatementPiece(line), double(line.rank)},
                         platform::db::dbFailOnError);
        balance = ParseMt(FormatNum(balance + amount, AmountFormat()));
    }
    const EdiStatementLine& last = statement.lines.back();
    MainDb().Execute(insert,
                     {QStringLiteral("07"), dateOf(last.operationDate), dateOf(last.valueDate), balance, account,
                      dateOf(last.operationDate), QString(), QString(), QString(), double(last.rank)},
                     platform::db::dbFailOnError);
}

} // namespace

QList<ReceivedEdiStatement> ReceivedEdiStatements(qint32 journal, const QString& from, const QString& to)
{
    QString sql = QStringLiteral("SELECT RELEVESEDI.NUM AS NUM, RELEVESEDI.JL AS JL, CPT.LIB AS LIB, RELEVESEDI.NOECR AS NOECR, "
                                 "RELEVESEDI.[DATE] AS DATE, RELEVESEDI.DTRELEVE AS DTRELEVE, RELEVESEDI.SLDOLD AS SLDOLD, "
                                 "RELEVESEDI.SLDNEW AS SLDNEW, RELEVESEDI.FILENAME AS FILENAME FROM RELEVESEDI,CPT "
                                 "WHERE RELEVESEDI.[DATE]>=? AND RELEVESEDI.JL=CPT.JL");
    QList<platform::Variant> parameters{platform::Variant(ArchiveFloorDate())};
    if (journal > 0) {
        sql += QStringLiteral(" AND RELEVESEDI.JL=?");
        parameters << QStringLiteral("%1").arg(journal, 2, 10, QLatin1Char('0'));
    }
    for (const auto& [text, condition] :
         {std::pair{from, " AND RELEVESEDI.DTRELEVE>=?"}, std::pair{to, " AND RELEVESEDI.DTRELEVE<=?"}}) {
        const QDate date = ValueDate(platform::Variant(text));
        if (date.isValid()) {
            sql += QLatin1String(condition);
            parameters << platform::Variant(date);
        }
    }
    QList<ReceivedEdiStatement> rows;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(sql + QStringLiteral(" ORDER BY RELEVESEDI.NUM"), platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext())
        rows.append({qint64(RowNumber(rs, "NUM")), RowText(rs, "JL"), RowText(rs, "LIB"), qint32(RowNumber(rs, "NOECR")), RowDate(rs, "DATE"),
                     RowDate(rs, "DTRELEVE"), RowNumber(rs, "SLDOLD"), RowNumber(rs, "SLDNEW"), RowText(rs, "FILENAME")});
    rs.Close();
    return rows;
}

QString ArchivedEdiStatementPiece(const EdiStatementLine& line)
{
    QString piece = line.debit ? line.reference : QString();
    if (piece.startsWith(u'P'))
        piece.clear();
    else if (piece.size() == 13)
        piece = QStringLiteral("E") + piece.right(7);
    if (line.debit && (line.firstLabel.startsWith(QLatin1String("PREL ")) || line.firstLabel.startsWith(QLatin1String("PRLV "))))
        piece = QStringLiteral("P0000000");
    QString single = line.twoLabels;
    while (single.contains(QLatin1String("  ")))
        single.replace(QLatin1String("  "), QLatin1String(" "));
    const qsizetype at = single.indexOf(QLatin1String("BORDEREAU"));
    if (at >= 0) {
        const qint64 number = qint64(platform::Val(single.mid(at + 11)));
        const QString slip = QStringLiteral("%1").arg(number, 7, 10, QLatin1Char('0'));
        if (single.mid(at, 19) == QStringLiteral("BORDEREAU N ") + slip)
            piece = QStringLiteral("B") + slip;
    }
    return piece.left(8);
}

bool LoadArchivedEdiStatement(const EdiStatement& statement)
{
    if (statement.lines.empty())
        return false;
    platform::db::RunInTransaction([&statement] { ediarchiveWrite(statement); });
    return true;
}

bool ReprintReceivedEdiStatement(const ReceivedEdiStatement& row)
{
    const QString caption = QStringLiteral("Relevé CDCNet-EDI");
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress != nullptr) {
        progress->Show(caption);
        progress->SetText(QStringLiteral("Chargement en cours..."));
    }
    const auto done = [progress] {
        if (progress != nullptr)
            progress->Unload();
    };
    const QString file = ediarchiveBringBack(row.fileName.toUpper().replace(QLatin1String(".XML"), QLatin1String(".TXT")));
    if (file.isEmpty()) {
        done();
        platform::ui::MsgBox(QStringLiteral("Ce relevé n'existe plus dans l'archive !"), platform::ui::vbInformation,
                             QStringLiteral("Imprimer l'état sélectionné"));
        return false;
    }
    const EdiStatement statement = ReadEdiStatement(file, EdiStatementReading::Archived);
    if (!statement.error.isEmpty()) {
        done();
        platform::ui::MsgBox(statement.error, platform::ui::vbExclamation, QStringLiteral("Imprimer l'état sélectionné"));
        return false;
    }
    // RELEVE is the open reconciliation's statement too: not while a reconciliation is open.
    if (!LockRec(lockrec::BankReconciliation)) {
        done();
        platform::ui::MsgBox(QStringLiteral("Ce module est utilisé par un autre poste."), platform::ui::vbCritical, QStringLiteral("Accès interdit"));
        return false;
    }
    const bool loaded = LoadArchivedEdiStatement(statement);
    UnlockRec(lockrec::BankReconciliation);
    done();
    if (!loaded) {
        platform::ui::MsgBox(QStringLiteral("Il n'y à aucune opération à imprimer."));
        return false;
    }
    const QString title = QStringLiteral("Releve CDCNet-EDI du compte : ") + row.label + QStringLiteral(" - ") + statement.requestedAccount;
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return false;
    platform::db::Recordset lines = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM RELEVE WHERE ENREG='04' ORDER BY NUM"),
                                                           platform::db::dbOpenSnapshot);
    const bool printed = PrintReleveBancaire(
        lines, {statement.firstDate, statement.openingBalance, statement.lastDate, statement.closingBalance}, false, title);
    lines.Close();
    if (!printed)
        return false;
    ClosePrintJob();
    DispatchPrintJob(answer);
    return true;
}

void OpenReceivedEdiStatementXml(const ReceivedEdiStatement& row)
{
    const QString file = ediarchiveBringBack(row.fileName);
    if (!file.isEmpty())
        platform::OpenWithDesktop(platform::MapPath(file));
}

bool PrintReceivedEdiStatements(const QList<ReceivedEdiStatement>& rows, const QString& caption, const QString& subtitle)
{
    const QString title = caption.toUpper();
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return false;
    const QList<ArchiveListColumn> columns{
        {70, 260, QStringLiteral("JOURNAL"), PrintJobAlign::Left, PrintJobAlign::Left},
        {263, 300, QStringLiteral("ECR."), PrintJobAlign::Left, PrintJobAlign::Centre},
        {330, 385, QStringLiteral("DATE"), PrintJobAlign::Centre, PrintJobAlign::Centre},
        {415, 470, QStringLiteral("RELEVE"), PrintJobAlign::Centre, PrintJobAlign::Centre},
        {473, 558, QStringLiteral("ANCIEN"), PrintJobAlign::Centre, PrintJobAlign::Right},
        {561, 646, QStringLiteral("NOUVEAU"), PrintJobAlign::Centre, PrintJobAlign::Right}};
    QList<QStringList> cells;
    for (const ReceivedEdiStatement& row : rows)
        cells.append({row.journal + QStringLiteral(" - ") + row.label, QStringLiteral("%1").arg(row.noecr, 6, 10, QLatin1Char('0')),
                      ediarchiveDate(row.date, QStringLiteral("dd.MM.yyyy")), ediarchiveDate(row.statementDate, QStringLiteral("dd.MM.yyyy")),
                      FormatNum(row.oldBalance, AmountFormat()), FormatNum(row.newBalance, AmountFormat())});
    if (!PrintArchiveList(title, subtitle, columns, cells, InstalledProgressWindow()))
        return false;
    DispatchPrintJob(answer);
    return true;
}

} // namespace kvb
