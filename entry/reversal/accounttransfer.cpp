/*
 * Moves the lines of one account to a new one by posting reversals and copies in ECR, without
 * altering the old lines. ContrepasseCompte drives it inside one transaction: transferNewAccount
 * copies the CPT row, four tables have their links redirected, then transferLines loads the old
 * lines, writes the new ones, raises the totals and closes the old account. TransferLines keeps
 * ECR open for all these writes, and a TransferRow has meaning only in its field order. The
 * archive opener is shared by the whole process and has to be installed before a transfer that
 * should find archived lines.
 */
#include "entry/reversal/accounttransfer.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/rowvalues.h"
#include "accounts/saving/autonumbers.h"
#include "accounts/tasks/tasklistrefresh.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/text/accounts/cptcode.h"
#include "entry/centralisation/centraliser.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

#include <vector>

namespace kvb {

namespace {

using platform::Variant;
using TransferRow = std::vector<Variant>;

const QString transferMarkHead = QStringLiteral("DÈS\u00A0LE ");
// Zero lines of journal 95 are left out because they are the marks transferMarker writes: an
// account transferred twice would otherwise carry its old marks along. The sort keeps the lines of
// one entry and date next to each other, which the numbering in transferLines depends on. The same
// text is run on the archive.
const QString transferLinesSql =
    QStringLiteral("SELECT * FROM ECR WHERE NUMCPT=? AND NOT (MT=0 AND NUMJRL=95) ORDER BY DATE,NOECR,NUM");

// The opener sits in a function-local static, so it is constructed at its first use, whichever
// caller comes first. It stays empty until one is installed, and transferCarried tests for that.
std::function<platform::db::Database()>& transferArchive()
{
    static std::function<platform::db::Database()> open;
    return open;
}

// A Null or Empty DEV counts as 0. Lines of a kind other than 0 and 3 are neither reversed nor
// posted again, and archived lines pass through the same filter.
bool transferMovedKind(const Variant& dev)
{
    const int kind = dev.isNull() || dev.isEmpty() ? 0 : int(dev.number());
    return kind == 0 || kind == 3;
}

QString transferMark(const QDate& date)
{
    return transferMarkHead + date.toString(QStringLiteral("dd/MM/yyyy"));
}

// The ECR table opened once for the whole transfer, its fields found once by name: the lines of
// a large account are copied by position, without a name looked up per value.
class TransferLines {
public:
    // The order in which the names are collected here is the index order of each TransferRow, so
    // field() gives useful answers only once the loop has ended. The place of NUM is remembered
    // for write().
    explicit TransferLines(platform::db::Database db)
        : table_(db.OpenRecordset(QStringLiteral("ECR"), platform::db::dbOpenTable))
    {
        const platform::db::FieldCollection fields = table_.Fields();
        for (int i = 0; i < fields.Count(); ++i)
            names_.push_back(fields.Item(i).Name());
        counter_ = field("NUM");
    }
    ~TransferLines() { table_.Close(); }
    TransferLines(const TransferLines&) = delete;
    TransferLines& operator=(const TransferLines&) = delete;

    // The match ignores case. The answer is -1 for a name the table lacks, and callers such as
    // transferZeroTotals index a row with it directly, so they may ask only for fields that ECR
    // has.
    int field(QAnyStringView name) const
    {
        for (size_t i = 0; i < names_.size(); ++i) {
            if (QAnyStringView::compare(names_[i], name, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    }

    // A row of no field: an Empty value is left to the table's default.
    TransferRow blank() const { return TransferRow(names_.size(), Variant()); }

    // Where each of the table's fields sits in a query's rows.
    std::vector<int> positionsIn(const platform::db::Recordset& rs) const
    {
        // The result is indexed by the table's field and holds the query's column, or -1 when the
        // query lacks it; a query column unknown to the table is dropped. A separate map is made
        // for the archive, whose columns need not come in the same order.
        const platform::db::FieldCollection fields = rs.Fields();
        std::vector<int> positions(names_.size(), -1);
        for (int i = 0; i < fields.Count(); ++i) {
            const int at = field(fields.Item(i).Name());
            if (at >= 0)
                positions[size_t(at)] = i;
        }
        return positions;
    }

    // The current row of a query on ECR, in the table's field order.
    TransferRow read(const platform::db::Recordset& rs, const std::vector<int>& positions) const
    {
        TransferRow row = blank();
        for (size_t i = 0; i < positions.size(); ++i) {
            if (positions[i] >= 0)
                row[i] = rs.Value(positions[i]);
        }
        return row;
    }

    // Writes every field the row holds but the counter.
    void write(const TransferRow& row)
    {
        table_.AddNew();
        for (size_t i = 0; i < row.size(); ++i) {
            // A row copied from an existing line still holds that line's NUM, so it is skipped to
            // let the table number the new line itself.
            if (int(i) != counter_ && !row[i].isEmpty())
                table_.SetValue(int(i), row[i]);
        }
        table_.Update();
    }

private:
    platform::db::Recordset table_;
    std::vector<QString> names_;
    int counter_ = -1;
};

// What the transfer adds to an account's totals (a debit as its absolute value).
struct TransferTotals {
    double debit = 0;
    double credit = 0;

    void add(double mt)
    {
        // A debit is a negative MT: adding -120 and then 50 leaves debit 120 and credit 50.
        if (mt < 0)
            debit -= mt;
        else
            credit += mt;
    }
};

void transferBook(platform::db::Database& db, qint32 num, const TransferTotals& totals)
{
    // With nothing to add, the account's row is not touched.
    if (totals.debit == 0 && totals.credit == 0)
        return;
    // The increments are rounded once, on the sums, and added within the statement, so the totals
    // already in the row need not be read first.
    db.Execute(QStringLiteral("UPDATE CPT SET DEBIT=DEBIT+?, CREDIT=CREDIT+? WHERE NUM=?"),
               {RoundMtFormat(totals.debit, 0), RoundMtFormat(totals.credit, 0), num});
}

// Gives a row its new day and entry number and resets what belonged to its former place. A copied
// line would otherwise reach the Centraliser call at the end with the old line's CENTRALISE value
// and totals.
void transferZeroTotals(const TransferLines& lines, TransferRow& row, qint32 noEcr, const QDate& day)
{
    row[size_t(lines.field("DATE"))] = day;
    row[size_t(lines.field("NOECR"))] = noEcr;
    row[size_t(lines.field("CENTRALISE"))] = 0;
    for (const char* total : {"DEBIT_CPT", "CREDIT_CPT", "DEBIT_JNL", "CREDIT_JNL"})
        row[size_t(lines.field(total))] = 0;
}

// Starts from a blank row, so fields not named here take the table's defaults. Amount 0 in journal
// 95 is the pair that transferLinesSql filters out.
void transferMarker(TransferLines& lines, qint32 num, qint32 noEcr, const QDate& day, const QString& label)
{
    TransferRow row = lines.blank();
    row[size_t(lines.field("NUMCPT"))] = num;
    row[size_t(lines.field("NUMJRL"))] = 95;
    row[size_t(lines.field("MT"))] = 0;
    row[size_t(lines.field("LIBELLE"))] = label;
    row[size_t(lines.field("AVANCE"))] = 0;
    transferZeroTotals(lines, row, noEcr, day);
    lines.write(row);
}

QString transferCaption(qint32 num)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {num});
    const QString caption = rs.Eof() ? QString() : GetCptCode(rs) + u' ' + RowText(rs, "LIB");
    rs.Close();
    return caption;
}

// The new account: the old one's row under the new title, its own number, zero totals.
qint32 transferNewAccount(platform::db::Database& db, qint32 accountNum, const QString& newTitle)
{
    platform::db::Recordset old = db.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {accountNum});
    // Answering 0 makes ContrepasseCompte stop before it changes a link or a line.
    if (old.Eof()) {
        old.Close();
        return 0;
    }
    std::vector<std::pair<QString, Variant>> account;
    const platform::db::FieldCollection fields = old.Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        const QString name = fields.Item(i).Name();
        // The old NUM must not be copied, since the new row is identified by its own.
        if (name.compare(QLatin1String("NUM"), Qt::CaseInsensitive) != 0)
            account.emplace_back(name, old.Value(i));
    }
    old.Close();
    const QString ncpt = GetNextNCptMeca(newTitle);
    platform::db::Recordset cpt = db.OpenRecordset(QStringLiteral("CPT"), platform::db::dbOpenTable);
    cpt.AddNew();
    // NUM is read between AddNew and Update, when the new row already has its number; it is the
    // key that the links and the reposted lines will use.
    const qint32 newNum = qint32(cpt.Value(u"NUM").number());
    for (const auto& [name, value] : account)
        cpt.SetValue(name, value);
    // These values must be set after the copy loop, which has just put in the old title, number
    // and totals.
    cpt.SetValue(u"LIB", newTitle);
    cpt.SetValue(u"NCPT", ncpt);
    cpt.SetValue(u"DEBIT", 0);
    cpt.SetValue(u"CREDIT", 0);
    cpt.Update();
    cpt.Close();
    return newNum;
}

// When the account's first line is a carried-forward balance ("R*") equal to the account's total
// in the archive, the archive's lines of the account, which the new account takes in its place;
// else none.
std::vector<TransferRow> transferCarried(const TransferLines& lines, qint32 accountNum, const TransferRow& first)
{
    // The list stays empty when the label does not begin with R*, when no opener is installed,
    // when the archive is Nothing, when the amounts differ or when no archived line is of a moved
    // kind. In each case transferLines posts the balance again as a single line.
    std::vector<TransferRow> carried;
    if (!platform::CStr(first[size_t(lines.field("LIBELLE"))]).startsWith(QLatin1String("R*")) || !transferArchive())
        return carried;
    platform::db::Database archive = transferArchive()();
    if (archive.isNothing())
        return carried;
    platform::db::Recordset rs =
        archive.OpenRecordset(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=?"), 0, {accountNum});
    const double archived = rs.Eof() ? 0 : rs.Value(u"TOT").number();
    rs.Close();
    // Both sides get the same rounding, so a floating-point residue in the sum does not spoil the
    // match. A balance of 1500 backed by archived lines of 2000 and -500 matches, and the new
    // account receives the two lines instead of the one.
    if (RoundMtFormat(first[size_t(lines.field("MT"))].number(), 0) == RoundMtFormat(archived, 0)) {
        rs = archive.OpenRecordset(transferLinesSql, 0, {accountNum});
        const std::vector<int> positions = lines.positionsIn(rs);
        for (; !rs.Eof(); rs.MoveNext()) {
            TransferRow row = lines.read(rs, positions);
            if (transferMovedKind(row[size_t(lines.field("DEV"))]))
                carried.push_back(std::move(row));
        }
        rs.Close();
    }
    archive.Close();
    return carried;
}

// Every line of the old account reversed on it and posted again on the new one, an entry number
// per old entry, then the two marks; the totals of both accounts take the moved lines at once.
// False when the account has no line: nothing is then written and the old account stays open.
bool transferLines(platform::db::Database& db, qint32 accountNum, qint32 newNum)
{
    TransferLines lines(db);
    // The old lines are loaded in full before the first write: the reversals go to the same
    // account, and a query still open on it could return them as lines to move.
    std::vector<TransferRow> moved;
    platform::db::Recordset rs = db.OpenRecordset(transferLinesSql, 0, {accountNum});
    const std::vector<int> positions = lines.positionsIn(rs);
    for (; !rs.Eof(); rs.MoveNext())
        moved.push_back(lines.read(rs, positions));
    rs.Close();
    if (moved.empty())
        return false;
    const std::vector<TransferRow> carried = transferCarried(lines, accountNum, moved.front());

    const size_t noEcrField = size_t(lines.field("NOECR"));
    const size_t devField = size_t(lines.field("DEV"));
    const size_t mtField = size_t(lines.field("MT"));
    const size_t dateField = size_t(lines.field("DATE"));
    const size_t labelField = size_t(lines.field("LIBELLE"));
    const size_t avanceField = size_t(lines.field("AVANCE"));
    const size_t accountField = size_t(lines.field("NUMCPT"));
    const QDate day = ValueDate(ReadPref(Pref::DateComptable));
    // The last number in use; it is raised before each use, never used as it stands.
    qint32 noEcr = GetLastNoEcr(false, QString(), false);
    TransferTotals oldTotals;
    TransferTotals newTotals;
    Variant previous;
    for (const TransferRow& line : moved) {
        const Variant oldNumber = line[noEcrField];
        // A new number is taken whenever the old one changes, so lines of one old entry stay
        // together: old numbers 12, 12, 15 after a last number of 300 become 301, 301, 302. The
        // comparison precedes the kind test, so an entry whose lines are all left behind still
        // takes a number.
        if (previous.isEmpty() || platform::CStr(previous) != platform::CStr(oldNumber))
            ++noEcr;
        previous = oldNumber;
        if (!transferMovedKind(line[devField]))
            continue;
        const double mt = line[mtField].number();
        const QDate date = ValueDate(line[dateField]);
        const QString label = platform::CStr(line[labelField]);
        const Variant avance = line[avanceField];
        // A line with AVANCE 9 is reversed with its state kept, but its amount stays out of the
        // old account's totals, and out of the new one's when the line itself is posted again.
        const bool advance = !avance.isNull() && !avance.isEmpty() && int(avance.number()) == 9;

        TransferRow reversal = line;
        // The copy keeps the account, the journal and the other fields, and only the sign turns: a
        // debit of -120 is cancelled by a credit of 120.
        reversal[mtField] = -mt;
        reversal[labelField] = TransferReversalLabel(qint32(oldNumber.number()), date, label);
        transferZeroTotals(lines, reversal, noEcr, day);
        lines.write(reversal);

        if (!advance)
            oldTotals.add(-mt);
        // Comparing addresses singles out the first line itself, the one transferCarried examined,
        // even if a later line has the same content. This needs the loop to go by reference and
        // moved to stay unchanged.
        if (&line == &moved.front() && !carried.empty()) {
            // The carried-forward balance is posted again as the archived lines behind it.
            for (TransferRow repost : carried) {
                const QDate archived = ValueDate(repost[dateField]);
                const QString archivedLabel = platform::CStr(repost[labelField]);
                repost[accountField] = newNum;
                repost[size_t(lines.field("NUMJRL"))] = 0;
                // R* has to remain at the head of the label, because that is how a carried-forward
                // balance is recognised; other labels get the mark in front.
                repost[labelField] = archivedLabel.startsWith(QLatin1String("R*"))
                                         ? archivedLabel + QStringLiteral(" - ") + transferMark(archived)
                                         : transferMark(archived) + QStringLiteral(" - ") + archivedLabel;
                transferZeroTotals(lines, repost, noEcr, day);
                lines.write(repost);
                newTotals.add(repost[mtField].number());
            }
            // The archived lines add up to the balance, so posting the balance too would count it
            // twice.
            continue;
        }
        TransferRow repost = line;
        repost[accountField] = newNum;
        repost[labelField] = TransferMarkLabel(date, label);
        transferZeroTotals(lines, repost, noEcr, day);
        lines.write(repost);
        if (!advance)
            newTotals.add(mt);
    }
    // With moved lines of -100 and 40, the old account gains credit 100 and debit 40, which brings
    // their net effect to zero, and the new one gains debit 100 and credit 40.
    transferBook(db, accountNum, oldTotals);
    transferBook(db, newNum, newTotals);
    // Each mark names the other account and has an entry number of its own: after a last number of
    // 302 they take 303 and 304. The new account's caption is read from CPT, so its row must be
    // written by now.
    transferMarker(lines, accountNum, ++noEcr, day,
                   QStringLiteral("COMPTE CONTREPASSÉ AU PROFIT DE ") + transferCaption(newNum));
    transferMarker(lines, newNum, ++noEcr, day,
                   QStringLiteral("CONTRE-PASSATION DU COMPTE ") + transferCaption(accountNum));
    // The new account was copied before this update and so keeps the flags the old one had until
    // now.
    db.Execute(QStringLiteral("UPDATE CPT SET CLOSAISIE=1, CLOSUP=0, OPP='' WHERE NUM=?"), {accountNum});
    return true;
}

} // namespace

QString TransferReversalLabel(qint32 noEcr, const QDate& date, const QString& label)
{
    return QStringLiteral("ANNUL.\u00A0ECR. ") + QString::number(noEcr) + QStringLiteral(" DU ")
           + date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + label;
}

void InstallTransferArchive(std::function<platform::db::Database()> open)
{
    // Replaces an opener installed earlier. transferCarried calls it anew for each balance it
    // checks and closes the database it receives, so the opener must hand out one that may be
    // closed.
    transferArchive() = std::move(open);
}

QString TransferMarkLabel(const QDate& date, const QString& label)
{
    const QString mark = transferMark(date);
    // The mark goes behind a carried-forward label, so that a later transfer still finds R* at its
    // start.
    if (label.startsWith(QLatin1String("R*")))
        return label + QStringLiteral(" - ") + mark;
    // A label that already begins with a mark keeps it, so the first date survives a second
    // transfer.
    if (label.startsWith(transferMarkHead))
        return label;
    return mark + QStringLiteral(" - ") + label;
}

qint32 ContrepasseCompte(qint32 accountNum, const QString& newTitle)
{
    platform::db::Database db = MainDb();
    qint32 newNum = 0;
    // All or nothing: a failure or a stop halfway must never leave an account half moved.
    platform::db::RunInTransaction([&] {
        newNum = transferNewAccount(db, accountNum, newTitle);
        // newNum is still 0 here, and that is what the caller gets.
        if (newNum == 0)
            return;
        db.Execute(QStringLiteral("UPDATE CPTINTERV SET NUMCPT=? WHERE NUMCPT=?"), {newNum, accountNum});
        db.Execute(QStringLiteral("UPDATE OPPO SET NUMCPT=? WHERE NUMCPT=?"), {newNum, accountNum});
        db.Execute(QStringLiteral("UPDATE TAXE SET NUMKVB=? WHERE NUMKVB=?"), {newNum, accountNum});
        db.Execute(QStringLiteral("UPDATE TACHES SET NUMLIEN=? WHERE NUMLIEN=?"), {newNum, accountNum});
        // Without any line there is nothing to centralise, yet the new account and the redirected
        // links remain and its number is returned.
        if (transferLines(db, accountNum, newNum))
            Centraliser();
    });
    // The task list, when open, shows the moved tasks under their new account.
    if (newNum != 0)
        RefreshTaskList();
    return newNum;
}

} // namespace kvb
