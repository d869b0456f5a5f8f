/*
 * Holds one bank reconciliation in memory beside the RBQTMP table: the lines listed, the piece
 * totals, the lines pointed and the sums drawn from them. The constructor reads nothing, so Reload
 * has to run before the lists and totals hold anything. Pointing and unpointing write RBQTMP
 * first, then bring the sets and the running total into line, so the bank balance follows at once.
 * The amount search and the sort change only the query behind the list and read its rows again;
 * the piece totals and the pointing stay as they were.
 */
#include "reconciliation/pointing/pointingsession.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>
#include <optional>

namespace kvb {

namespace {

constexpr Pref pointingSortByDate = Pref(217);
constexpr const char* kPointingInsert = "INSERT INTO RBQTMP (NUMECR, PIECE, DTPT1) VALUES (?1, ?2, ?3)";

// Brings sums of doubles back to the cent before they are compared: 0.1 + 0.2 is stored slightly
// above 0.3, and both sides become 0.30 here.
double pointingRounded(double amount)
{
    return std::round(amount * 100) / 100;
}

// Cuts at the first ORDER BY, whatever its case, so that another order can be appended or an
// aggregate built on the same source. Without one the whole text comes back, trimmed.
QString pointingBeforeOrder(const QString& sql)
{
    const qsizetype order = sql.indexOf(QLatin1String("ORDER BY"), 0, Qt::CaseInsensitive);
    return (order < 0 ? sql : sql.left(order)).trimmed();
}

} // namespace

// current_ copies setup_.lines, not the parameter, which has already been moved from. This needs
// setup_ to stay declared before current_ in the class, as members are initialised in that order.
PointingSession::PointingSession(PointingSetup setup) : setup_(std::move(setup)), current_(setup_.lines)
{
}

qint32 PointingSession::Journal() const
{
    return qint32(platform::Val(setup_.journalCode));
}

void PointingSession::Reload()
{
    // Reads current_, so a reload during the amount search keeps the single piece on screen, while
    // the totals below come from setup_ and cover the whole list.
    readRows(current_);
    pieces_.clear();
    totals_.clear();
    platform::db::Recordset totals = MainDb().OpenRecordset(setup_.totals.sql, platform::db::dbOpenSnapshot, setup_.totals.parameters);
    for (; !totals.Eof(); totals.MoveNext()) {
        const QString piece = RowText(totals, "PIECE");
        pieces_ << piece;
        totals_.insert(piece, RowNumber(totals, "TOTALPIECE"));
    }
    totals.Close();
    firstNums_.clear();
    // The lowest NUM is taken over the whole journal, not over the listed lines, so FirstOfPiece
    // does not depend on what the list shows.
    platform::db::Recordset first = MainDb().OpenRecordset(
        QStringLiteral("SELECT PIECE, MIN(NUM) AS FIRST FROM RBQ WHERE NUMJRL=? GROUP BY PIECE"), platform::db::dbOpenSnapshot,
        {Journal()});
    for (; !first.Eof(); first.MoveNext())
        firstNums_.insert(RowText(first, "PIECE"), qint64(RowNumber(first, "FIRST")));
    first.Close();
    // The list total is the whole journal's list, whichever piece the amount search shows.
    listTotal_ = 0;
    // mid(8) drops the leading "SELECT *" and keeps the rest from " FROM" on, so the lines' SQL
    // must begin with exactly those eight characters. The order is cut because a sum has no use
    // for it.
    platform::db::Recordset sum = MainDb().OpenRecordset(
        QStringLiteral("SELECT SUM(RBQ.MT) AS [TOTAL] ") + pointingBeforeOrder(setup_.lines.sql).mid(8),
        platform::db::dbOpenSnapshot, setup_.lines.parameters);
    if (!sum.Eof())
        listTotal_ = RowNumber(sum, "TOTAL");
    sum.Close();
    readPointing();
}

void PointingSession::readRows(const PointingQuery& query)
{
    // rowsOfPiece_ holds positions in rows_, so both are emptied and filled together; a change to
    // rows_ alone would leave the positions pointing at other lines.
    rows_.clear();
    rowsOfPiece_.clear();
    platform::db::Recordset rs = MainDb().OpenRecordset(query.sql, platform::db::dbOpenSnapshot, query.parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        rows_.append({.num = qint64(RowNumber(rs, "NUM")),
                      .piece = RowText(rs, "PIECE"),
                      .date = RowDate(rs, "DATE"),
                      .mt = RowNumber(rs, "MT"),
                      .account = RowText(rs, "CPT"),
                      .label = RowText(rs, "LIBELLE"),
                      .noecr = qint32(RowNumber(rs, "NOECR"))});
        rowsOfPiece_[rows_.constLast().piece].append(rows_.size() - 1);
    }
    rs.Close();
}

void PointingSession::readPointing()
{
    // Rebuilds the three pointing fields together from the tables. The join has no journal
    // condition: totalPointe_ counts every RBQTMP row whose line is in RBQ, listed or not.
    pointed_.clear();
    pointedByPiece_.clear();
    totalPointe_ = 0;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT RBQTMP.PIECE AS PIECE, RBQTMP.NUMECR AS NUMECR, RBQ.MT AS MT FROM RBQ,RBQTMP WHERE RBQTMP.NUMECR=RBQ.NUM"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint64 num = qint64(RowNumber(rs, "NUMECR"));
        const double mt = RowNumber(rs, "MT");
        pointed_.insert(num);
        pointedByPiece_[RowText(rs, "PIECE")].append({num, mt});
        totalPointe_ += mt;
    }
    rs.Close();
}

bool PointingSession::FirstOfPiece(const PointingRow& row) const
{
    return row.num <= firstNums_.value(row.piece, row.num);
}

double PointingSession::BankBalance() const
{
    // Sums of many lines leave a remainder below the cent: a nil balance reads "0,00", not "-0,00".
    return RoundMtFormat(setup_.accountingBalance - listTotal_ + totalPointe_, 0);
}

bool PointingSession::PointePiece(const QString& piece, bool automatic, const QString& statementDate)
{
    const QDate date = ValueDate(platform::Variant(statementDate));
    if (!date.isValid()) {
        if (!automatic)
            platform::ui::MsgBox(QStringLiteral("Complétez la date du relevé avant de pointer !"), platform::ui::vbOKOnly,
                                 QStringLiteral("Pointage impossible"));
        return false;
    }
    const auto lines = rowsOfPiece_.constFind(piece);
    if (lines == rowsOfPiece_.cend()) {
        if (!automatic)
            platform::ui::MsgBox(QStringLiteral("Cette pièce n'existe pas !"), platform::ui::vbOKOnly, QStringLiteral("Pas trouvé"));
        return false;
    }
    // The first listed line speaks for the whole piece, since a piece is pointed and unpointed as
    // a unit.
    if (!pointed_.contains(rows_.at(lines->first()).num)) {
        std::optional<platform::db::NativeStatement> ownInsert;
        // Uses the statement kept by HoldInsert when there is one; otherwise ownInsert prepares
        // one that lives until the end of this block.
        platform::db::NativeStatement& insert = heldInsert_ ? *heldInsert_ : ownInsert.emplace(MainDb(), kPointingInsert);
        const platform::Variant pieceValue(piece);
        const platform::Variant dateValue(date);
        // Piece and date are bound once, as parameters 2 and 3, and serve every line; only
        // parameter 1, the line's NUM, changes in the loop.
        insert.BindValue(2, pieceValue);
        insert.BindValue(3, dateValue);
        for (const qsizetype index : *lines) {
            const PointingRow& row = rows_.at(index);
            insert.BindInteger(1, row.num);
            insert.Run();
            // Memory follows each insert, so IsPointed and BankBalance are right without calling
            // readPointing.
            pointed_.insert(row.num);
            pointedByPiece_[piece].append({row.num, row.mt});
            totalPointe_ += row.mt;
        }
        return true;
    }
    // An automatic run may meet the same piece twice; the second time counts as success, with no
    // question and no second insert.
    if (automatic)
        return true;
    if (platform::ui::MsgBox(QStringLiteral("Cette écriture est déjà pointée. Voulez-vous la 'dépointer' ?"), platform::ui::vbYesNo,
                             QStringLiteral("Attention"))
        == platform::ui::vbYes) {
        // The delete goes by PIECE and may remove rows of lines not listed at the moment, hence
        // the full new read of the pointing.
        MainDb().Execute(QStringLiteral("DELETE * FROM RBQTMP WHERE PIECE=?"), {piece}, platform::db::dbFailOnError);
        readPointing();
    }
    return false;
}

void PointingSession::HoldInsert()
{
    // Same text as the insert PointePiece prepares for itself, so its bindings fit both. A second
    // call replaces the statement held.
    heldInsert_ = std::make_unique<platform::db::NativeStatement>(MainDb(), kPointingInsert);
}

void PointingSession::DepointePiece(const QString& piece)
{
    const auto lines = rowsOfPiece_.constFind(piece);
    if (lines == rowsOfPiece_.cend() || !pointed_.contains(rows_.at(lines->first()).num))
        return;
    MainDb().Execute(QStringLiteral("DELETE * FROM RBQTMP WHERE PIECE=?"), {piece}, platform::db::dbFailOnError);
    // take hands over the piece's entries and removes them from the hash in one go; each amount
    // added when pointing is subtracted once here.
    for (const auto& [num, mt] : pointedByPiece_.take(piece)) {
        pointed_.remove(num);
        totalPointe_ -= mt;
    }
}

QString PointingSession::TypedPiece(const QString& typed)
{
    const QString text = typed.trimmed().toUpper();
    // Only the first character decides: "p12" becomes "P0000012", while "12" is left to the amount
    // search. A number longer than seven digits is not cut.
    if (text.isEmpty() || !QStringLiteral("PRLBVE").contains(text.at(0)))
        return {};
    return text.left(1) + QStringLiteral("%1").arg(qint64(platform::Val(text.mid(1))), 7, 10, QLatin1Char('0'));
}

QStringList PointingSession::PiecesOfAmount(double amount) const
{
    QStringList found;
    for (const QString& piece : pieces_) {
        if (pointingRounded(totals_.value(piece)) == pointingRounded(amount))
            found << piece;
    }
    return found;
}

int PointingSession::NextPieceOfAmount(int from, double amount, int step) const
{
    // The search starts one step away from from, so the piece shown is not found again. step must
    // not be 0, or the index would never move. The comparison is exact, unlike PiecesOfAmount, so
    // amount should be a stored total.
    for (int index = from + step; index >= 0 && index < pieces_.size(); index += step) {
        if (totals_.value(pieces_.at(index)) == amount)
            return index;
    }
    return -1;
}

void PointingSession::ShowOnlyPiece(const QString& piece)
{
    // The statement names its own table and order instead of deriving them from setup_.lines,
    // whose own conditions therefore do not apply here.
    current_ = {QStringLiteral("SELECT * FROM RBQ WHERE NUMJRL=? AND PIECE=? ORDER BY PIECE,NOECR,NUM"), {Journal(), piece}};
    readRows(current_);
}

void PointingSession::ShowAll()
{
    current_ = setup_.lines;
    readRows(current_);
}

bool PointingSession::SortByHeader(int column)
{
    const bool byDate = platform::Val(ReadPref(pointingSortByDate)) != 0;
    QString order;
    // Only a click that changes the order goes on: column 0 while sorted by date, column 2 while
    // sorted by piece. Any other click leaves the parameter and the list alone.
    if (column == 0 && byDate)
        order = QStringLiteral(" ORDER BY RBQ.PIECE,RBQ.NUM");
    else if (column == 2 && !byDate)
        order = QStringLiteral(" ORDER BY RBQ.DATE, RBQTRI,RBQ.NUM");
    else
        return false;
    WritePref(pointingSortByDate, byDate ? QStringLiteral("0") : QStringLiteral("1"));
    // Compared before current_.sql is rewritten below; afterwards the two texts would differ and
    // the new order would not reach setup_.lines.
    const bool whole = current_.sql == setup_.lines.sql;
    current_.sql = pointingBeforeOrder(current_.sql) + order;
    if (whole)
        setup_.lines = current_;
    readRows(current_);
    return true;
}

QString PointingSession::SortSuffix()
{
    return platform::Val(ReadPref(pointingSortByDate)) != 0 ? QStringLiteral(" - par DATE") : QStringLiteral(" - par PIECE");
}

QDate PointingSession::LatestStatementDate() const
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT MAX(RBQTMP.DTPT1) AS LAST FROM RBQTMP,RBQ WHERE NUMECR=RBQ.NUM"), platform::db::dbOpenSnapshot);
    // MAX without GROUP BY answers one row even when nothing is pointed, so it is a null LAST, not
    // Eof, that stands for "none".
    const QDate last = rs.Eof() ? QDate() : RowDate(rs, "LAST");
    rs.Close();
    return last;
}

QString CheckStatementDate(QString& text, const QDate& limitDate, QString& title)
{
    // An empty field may stand: it passes with no message, and title is left as the caller gave
    // it.
    if (text.trimmed().isEmpty())
        return {};
    // The separators are rewritten in the caller's own text before the test, so the field changes
    // even when the date is then refused.
    for (const QChar separator : {u'.', u'-', u','})
        text.replace(separator, u'/');
    if (!IsDateInExercice(text)) {
        title = QStringLiteral("Date de l'extrait");
        return QStringLiteral("Date invalide !");
    }
    const QDate date = ValueDate(platform::Variant(text));
    title = QStringLiteral("Date de relevé");
    if (date > ValueDate(platform::Variant(ReadPref(Pref::DateComptable))))
        return QStringLiteral("La date de pointage ne doit pas être supérieure à la date comptable en cours !");
    // Both limits are inclusive: a date equal to the accounting date or to the limit date passes.
    if (limitDate.isValid() && date > limitDate)
        return QStringLiteral("La date de pointage ne doit pas être supérieure à la date du ")
               + limitDate.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" !");
    title.clear();
    return {};
}

} // namespace kvb
