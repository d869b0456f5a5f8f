#include "reconciliation/statement/statementpointing.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/recordset/fieldlookup.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/statements/transaction.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "reconciliation/statement/statementmatching.h"

#include <QFile>
#include <cmath>

namespace kvb {

namespace {

struct StatementOperation {
    qint64 num = 0;
    QDate date;
    double amount = 0;
    QString piece;
    QString label;
};

QList<StatementOperation> pointingOperations()
{
    QList<StatementOperation> operations;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, [DATE], MONTANT, PIECE, LIBELLE FROM RELEVE WHERE ENREG='04' ORDER BY DTRELEVE,NUM"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        operations.append({qint64(RowNumber(rs, "NUM")), RowDate(rs, "DATE"), RowNumber(rs, "MONTANT"), RowText(rs, "PIECE"),
                           RowText(rs, "LIBELLE")});
    rs.Close();
    return operations;
}

PieceTotals pointingTotals(const PointingSession& session)
{
    PieceTotals totals;
    for (const QString& piece : session.Pieces())
        totals.append({piece, session.PieceTotal(piece)});
    return totals;
}

} // namespace

bool ReadStatementBalances(StatementBalances& balances)
{
    platform::db::Recordset opening = MainDb().OpenRecordset(
        QStringLiteral("SELECT [DATE], MONTANT FROM RELEVE WHERE ENREG='01' ORDER BY DTRELEVE"), platform::db::dbOpenSnapshot);
    if (opening.Eof())
        return false;
    balances.openingDate = RowDate(opening, "DATE");
    balances.opening = RowNumber(opening, "MONTANT");
    opening.Close();
    platform::db::Recordset closing = MainDb().OpenRecordset(
        QStringLiteral("SELECT [DATE], MONTANT FROM RELEVE WHERE ENREG='07' ORDER BY DTRELEVE,NUM"), platform::db::dbOpenSnapshot);
    if (closing.Eof())
        return false;
    closing.MoveLast();
    balances.closingDate = RowDate(closing, "DATE");
    balances.closing = RowNumber(closing, "MONTANT");
    closing.Close();
    platform::db::Recordset sum =
        MainDb().OpenRecordset(QStringLiteral("SELECT SUM(MONTANT) AS TOTAL FROM RELEVE WHERE ENREG='04'"), platform::db::dbOpenSnapshot);
    balances.operations = sum.Eof() ? 0 : RowNumber(sum, "TOTAL");
    sum.Close();
    return true;
}

bool StatementBalancesConsecutive(const StatementBalances& balances)
{
    // The balances as the window shows them, to the cent.
    const double gap = RoundMtFormat(balances.opening, 0) + balances.operations - RoundMtFormat(balances.closing, 0);
    return std::abs(gap) < 0.01 - 1e-9;
}

void EnsureStatementPieceField()
{
    if (!TableHasField(QStringLiteral("RELEVE"), QStringLiteral("PIECEKVB")))
        MainDb().Execute(QStringLiteral("ALTER TABLE RELEVE ADD COLUMN PIECEKVB TEXT(8)"), platform::db::dbFailOnError);
}

QString StatementPointing::Run(const StatementProgress& progress)
{
    // One transaction for the run's many small writes; a stop undoes them in it. A failure rolls
    // the run back: the session and the list of pieces read what is left.
    const QString before = piecesPointees_;
    QString etat;
    try {
        session_.HoldInsert();
        platform::db::RunInTransaction([&] { etat = runPass(progress); });
        session_.ReleaseInsert();
    } catch (...) {
        session_.ReleaseInsert();
        piecesPointees_ = before;
        session_.Reload();
        throw;
    }
    return etat;
}

QString StatementPointing::runPass(const StatementProgress& progress)
{
    MainDb().Execute(QStringLiteral("UPDATE RELEVE SET PIECEKVB=Null, POINTE=0"), platform::db::dbFailOnError);
    const QList<StatementOperation> operations = pointingOperations();
    if (operations.isEmpty() || session_.Pieces().isEmpty())
        return QStringLiteral("0 ligne pointée !");
    if (edi_)
        DepointReleve();
    const PieceAmounts totals(pointingTotals(session_));
    const qsizetype count = operations.size();
    qsizetype matched = 0;
    platform::db::NativeStatement mark(MainDb(), "UPDATE RELEVE SET POINTE=-1, PIECEKVB=?1 WHERE NUM=?2");
    bool stopped = false;
    for (qsizetype k = 0; k < count && !stopped; ++k) {
        const StatementOperation& operation = operations.at(k);
        stopped = progress(QStringLiteral("Pointage en cours - ") + FormatNum(double(k + 1) / double(count), QStringLiteral("##0.00 %")));
        const double amount = RoundMtFormat(operation.amount, 0);
        const QString piece =
            edi_ ? EdiStatementCandidate(totals, amount, operation.piece,
                                         [&] { return IsInterets(operation.label, amount, session_.Rows()); })
                 : FileStatementCandidate(totals, amount, operation.piece);
        if (piece.isEmpty() || (edi_ && piecesPointees_.contains(piece)))
            continue;
        if (!session_.PointePiece(piece, true, operation.date.toString(QStringLiteral("dd/MM/yyyy"))))
            continue;
        const platform::Variant pieceValue(piece);
        mark.BindValue(1, pieceValue);
        mark.BindInteger(2, operation.num);
        mark.Run();
        piecesPointees_ += piece + u'/';
        ++matched;
    }
    if (stopped) {
        DepointReleve();
        MainDb().Execute(QStringLiteral("UPDATE RELEVE SET POINTE=0"), platform::db::dbFailOnError);
        return {};
    }
    if (matched == count)
        return QStringLiteral("Relevé pointé !");
    return QString::number(count - matched) + QStringLiteral(" ligne(s) non pointée(s) !");
}

void StatementPointing::DepointReleve()
{
    for (const QString& piece : piecesPointees_.split(u'/', Qt::SkipEmptyParts))
        session_.DepointePiece(piece);
    piecesPointees_.clear();
}

StatementClosing StatementClosingOf(const QString& etat)
{
    const QString text = etat.trimmed();
    if (text.isEmpty())
        return StatementClosing::Silent;
    return platform::Val(text) <= 0 && !text.startsWith(u'0') ? StatementClosing::Full : StatementClosing::Partial;
}

QString StatementClosingQuestion(StatementClosing closing)
{
    if (closing == StatementClosing::Full)
        return QStringLiteral("Le relevé a été pointé en totalité.\rVoulez-vous enregistrer le pointage ?");
    return QStringLiteral("Le relevé n'a pas été pointé en totalité.\rVoulez-vous conserver le pointage partiel ?");
}

QString PointedStatementFileName(const QString& name)
{
    const bool extension = name.size() >= 4 && name.at(name.size() - 4) == u'.';
    const QString stem = extension ? name.left(name.size() - 4) : name;
    return stem + QStringLiteral(" pointé") + (extension ? name.right(4) : QString());
}

void KeepStatementPointing(const QString& fileName, const QString& account)
{
    if (!fileName.isEmpty()) {
        const QString from = platform::MapPath(fileName);
        const QString to = platform::MapPath(PointedStatementFileName(fileName));
        if (QFile::exists(from)) {
            QFile::remove(to);
            QFile::rename(from, to);
        }
    }
    platform::db::RunInTransaction([&account] {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT [DATE], NUMCDC, COMPTE FROM RELEVE WHERE COMPTE=? ORDER BY NUM"),
                                                            platform::db::dbOpenSnapshot, {account});
        if (!rs.Eof()) {
            rs.MoveLast();
            const platform::Variant date(RowDate(rs, "DATE"));
            MainDb().Execute(QStringLiteral("DELETE * FROM RELEVE_EDI WHERE (COMPTE=? AND ([DATE]<? OR ([DATE]=? AND NUMCDC<=?))) OR POINTE=1"),
                             {RowText(rs, "COMPTE"), date, date, RowNumber(rs, "NUMCDC")}, platform::db::dbFailOnError);
        }
        rs.Close();
        MainDb().Execute(QStringLiteral("DELETE * FROM RELEVE"), platform::db::dbFailOnError);
    });
}

void DeleteEdiStatementLines(const QString& account)
{
    MainDb().Execute(QStringLiteral("DELETE * FROM RELEVE_EDI WHERE COMPTE=?"), {account}, platform::db::dbFailOnError);
}

} // namespace kvb
