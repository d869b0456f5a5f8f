/*
 * Posts the entry grid: a line becomes one ECR row, or two for a transfer between treasury
 * journals, along with its rows in FACTECH, VIREMENTS, LCR or CHEQUE. SaveEcr lets the user
 * decline, then has a writer object number the entries and write them in one transaction, so a
 * failure on one line keeps none. Totals, splits and levies follow the lines inside that
 * transaction. The EDI number, the entry counter, the centralisation and the repair come after the
 * commit, and the grid is emptied last. The writer carries state from line to line, so lines are
 * taken in grid order.
 */
#include "entry/posting/saveecr.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/entrynumbers/linestates.h"
#include "accounts/labels/labelheads.h"
#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/settings/globalsettings.h"
#include "core/edi/transfers/edirequestnumber.h"
#include "core/edi/transfers/pendingtransfers.h"
#include "core/edi/transfers/transferparticulars.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/text/accounts/lcrstring.h"
#include "core/users/currentuser.h"
#include "core/workstation/posts/lockfile.h"
#include "core/workstation/posts/workstation.h"
#include "entry/centralisation/centraliser.h"
#include "entry/days/daytype.h"
#include "entry/indivision/splitecrindiv.h"
#include "entry/levies/ifulevies.h"
#include "entry/posting/ecrlinewriter.h"
#include "entry/numbering/entrygridnumbers.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/files/workspace.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/error.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <cmath>

namespace kvb {

// The text is held as UTF-8 in the base exception and message() decodes it the same way, so
// accents survive the round trip.
PostingError::PostingError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString PostingError::message() const
{
    return QString::fromStdString(what());
}

// Both rows of a transfer between treasury journals are written on this account, where they cancel
// out.
QString TransitAccount()
{
    return QStringLiteral("58000000");
}

namespace {

QDate saveecrDate(const QString& text)
{
    // Text that doesn't read as day/month/year gives an invalid date, not an error.
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The day-type question, No by default, titled with the window's caption; true on Yes.
bool saveecrAskDayType(const QString& text, const QString& title)
{
    return platform::ui::MsgBox(text + QStringLiteral("\n\nVoulez-vous continuer ?"),
                                platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2, title)
        == platform::ui::vbYes;
}

using platform::Variant;

// The few CPT values the posting needs. An account that isn't found keeps these empty defaults.
struct SaveEcrAccount {
    QString classe;
    QString ref;
    int indiv = 0;
};

// One ECR row about to be written: a grid line, or one of the two rows of a transfer between
// treasury journals.
struct SaveEcrRow {
    int avance = 0;
    qint32 noEcr = 0;
    qint32 numCpt = 0;
    qint32 numJrl = 0;
    QString piece;
    QString libelle;
    double mt = 0;
    // Set on both rows of such a transfer, which keeps writeReceipt from making an LCR row for
    // them.
    bool treasuryTransfer = false;
};

// Does one posting over a grid it only refers to, so the grid must outlive it. Its counters, lists
// and caches are not reset at the end of post(): each posting takes a new object.
class SaveEcrWriter {
public:
    explicit SaveEcrWriter(PostingGrid& grid) : grid_(grid), db_(MainDb()) {}

    // The day-type steps before anything is written; false when the user declines. caption: the
    // entry window's " - Journée simplifiée" shown or taken off in advance entry.
    bool confirmDayType(const std::function<void(bool simplified)>& caption, const QString& title)
    {
        if (grid_.lines.empty())
            return true;
        const int profile = CurrentUser().PROFIL;
        const bool accountant = profile == 1 || profile == 99;
        // The type of an advance day is read off who already has entries on it, so this branch
        // writes no preference and touches only the caption.
        if (grid_.advanceMode) {
            const QDate day = saveecrDate(ReadPref(Pref::DateSaisieDAvance));
            const bool collaborators = HasEcrCollaborateur(day);
            const bool accountants = HasEcrComptable(day);
            // The question comes only while the day holds collaborators' entries and none of an
            // accountant's: once an accountant has posted there, nothing is left to change.
            if (accountant && collaborators && !accountants) {
                if (!saveecrAskDayType(QStringLiteral("La journée d'avance 'simplifiée' en cours va devenir une journée "
                                                      "d'avance 'normale'."),
                                      title))
                    return false;
                if (caption)
                    caption(false);
            } else if (profile == 5 && !collaborators && !accountants && caption) {
                caption(true);
            }
            return true;
        }
        const bool simplified = ReadPref(Pref::TypeJourneeEnCours) == QLatin1String("1");
        if (accountant && simplified) {
            if (!saveecrAskDayType(QStringLiteral("La journée 'simplifiée' en cours va devenir une journée comptable 'normale'."),
                                   title))
                return false;
            // This is written before post() begins its transaction, so a rollback there does not
            // undo the change of day type.
            WritePref(Pref::TypeJourneeEnCours, QStringLiteral("0"));
            RefreshDayType();
        } else if (profile == 5 && !simplified) {
            // A collaborator's first posting on a new accounting date opens a simplified day.
            const QDate accountingDay = saveecrDate(ReadPref(Pref::DateComptable));
            // A last posted date before the accounting day means that nothing is posted on that
            // day yet. With an accounting day of 04/05, a last date of 03/05 opens a simplified
            // day, while 04/05 leaves the type as it is.
            if (GetLastPostedDate() < accountingDay) {
                WritePref(Pref::TypeJourneeEnCours, QStringLiteral("1"));
                RefreshDayType();
                ShowMsgJourneeSimplifiee(accountingDay);
            }
        }
        return true;
    }

    // Writes the whole grid in one transaction and returns the first and last entry numbers with
    // the count of LCR rows. alongside runs inside the transaction, after the lines and totals, so
    // what it writes there is kept or dropped with them, and an exception from it cancels the
    // posting.
    SaveEcrResult post(const std::function<void()>& alongside)
    {
        SaveEcrResult result;
        entryDate_ = platform::CDate(Variant(ReadPref(grid_.advanceMode ? Pref::DateSaisieDAvance : Pref::DateComptable)));
        today_ = platform::Date();
        // Read once: the posting's transaction writes none of them.
        chequeDeposit_ = ReadPref(Pref::UtiliseDepotCheque) == QLatin1String("1");
        chequeJournals_ = {ReadPref(Pref(65)), ReadPref(Pref(161))};
        userRef_ = CurrentUserRef().left(3);

        std::vector<EntryGridLine> numbering = numberingOf(grid_);
        // The renumbering works on a light copy of the lines, in the same order, so numbers[i]
        // belongs to grid_.lines[i]. From here on the rows take their number from this list, not
        // from the noEcr the grid shows.
        RenumEcrEdi(numbering, grid_.advanceMode);
        std::vector<qint32> numbers;
        for (const EntryGridLine& line : numbering)
            numbers.push_back(line.number);

        platform::db::Workspace& workspace = platform::db::Workspace::Default();
        workspace.BeginTrans();
        try {
            for (size_t i = 0; i < grid_.lines.size(); ++i)
                writeLine(i, numbers, result);
            // These steps need the complete set of lines: the sums are final, indivList_ names the
            // entries to split (joined as "12/15") and interestLines_ holds rows that now exist.
            // They stay ahead of the commit so that rows and balances are kept or dropped
            // together.
            lines_.WriteTotals();
            SplitEcrIndiv(indivList_.join(QLatin1Char('/')), grid_.advanceMode, 0);
            for (qint32 interest : interestLines_)
                CalcIfuLevies(interest, false, false);
            if (alongside)
                alongside();
            workspace.CommitTrans();
        } catch (...) {
            // The catch takes in PostingError as well as database errors, and the caller gets the
            // original exception once the rows are gone.
            workspace.Rollback();
            throw;
        }
        // Recorded only after the commit, so a posting that was rolled back uses up no request
        // number. 0 means that none was handed out.
        if (lastNoEdi_ > 0)
            SaveLastNoEdi(lastNoEdi_);
        // With an empty grid the result keeps its initial numbers, as front() and back() need at
        // least one element.
        if (!numbers.empty()) {
            result.noStart = numbers.front();
            result.noEnd = numbers.back();
        }
        return result;
    }

private:
    static std::vector<EntryGridLine> numberingOf(const PostingGrid& grid)
    {
        std::vector<EntryGridLine> lines;
        for (size_t i = 0; i < grid.lines.size(); ++i) {
            EntryGridLine line;
            line.edi = IsEdiPiece(grid.lines[i].colPiece);
            // An entry starts where the number differs from the line above: lines numbered 7, 7, 8
            // start entries at the first and the third.
            line.startsEntry = i == 0 || grid.lines[i].noEcr != grid.lines[i - 1].noEcr;
            line.number = grid.lines[i].noEcr;
            lines.push_back(line);
        }
        return lines;
    }

    // Reads an account once per posting and answers from the hash afterwards, also for one that
    // doesn't exist. The reference points into the hash and a later insertion can move it, so copy
    // a value that must outlast the next call.
    const SaveEcrAccount& account(qint32 num)
    {
        auto found = accounts_.find(num);
        if (found != accounts_.end())
            return *found;
        SaveEcrAccount read;
        platform::db::Recordset rs =
            db_.OpenRecordset(QStringLiteral("SELECT CLASSE, REF, INDIV FROM CPT WHERE NUM=?"), 0, {num});
        if (!rs.Eof()) {
            read.classe = platform::Format(rs.Value(u"CLASSE")).trimmed();
            read.ref = platform::Format(rs.Value(u"REF")).trimmed();
            const Variant indiv = rs.Value(u"INDIV");
            read.indiv = indiv.isNull() || indiv.isEmpty() ? 0 : platform::CLng(indiv);
        }
        rs.Close();
        return *accounts_.insert(num, read);
    }

    // The journal of a treasury account typed on the line (an account with a journal of its own);
    // 0 when the cell names no such account.
    qint32 treasuryJournalOf(const QString& accountCell)
    {
        auto found = treasuryJournals_.find(accountCell);
        if (found != treasuryJournals_.end())
            return *found;
        qint32 journal = 0;
        platform::db::Recordset rs =
            db_.OpenRecordset(QStringLiteral("SELECT JL FROM CPT WHERE NCPT=? AND JL<>''"), 0, {accountCell});
        // Val reads the leading digits, so a JL with none gives 0 and the line is posted as an
        // ordinary one. The 0 is cached too: an ordinary account typed on many lines costs one
        // query.
        if (!rs.Eof())
            journal = qint32(platform::Val(platform::Format(rs.Value(u"JL")).trimmed()));
        rs.Close();
        return *treasuryJournals_.insert(accountCell, journal);
    }

    qint32 transitAccountNum()
    {
        // The account is looked up at the first transfer only, so a posting without any runs even
        // if it is missing. When it is needed and absent, the exception rolls back the lines
        // already written.
        if (transitNum_ == 0) {
            platform::db::Recordset rs = db_.OpenRecordset(
                QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? AND (CLASSE='' OR CLASSE IS NULL)"), 0, {TransitAccount()});
            if (!rs.Eof())
                transitNum_ = platform::CLng(rs.Value(u"NUM"));
            rs.Close();
            if (transitNum_ == 0)
                throw PostingError(QStringLiteral("Le compte de virements internes %1 n'existe pas : la comptabilisation "
                                                  "est impossible.")
                                       .arg(TransitAccount()));
        }
        return transitNum_;
    }

    // The accounting day, read once and only when a line needs it (an advance posting may run
    // without one).
    const Variant& accountingDay()
    {
        if (!accountingDay_)
            accountingDay_ = platform::CDate(Variant(ReadPref(Pref::DateComptable)));
        return *accountingDay_;
    }

    // Writes all that one grid line stands for, in an order that matters: the FACTECH row first,
    // because its number goes into the ECR rows; then the ECR rows; and right after each one,
    // whatever needs its ECR.NUM, since LastNum knows only the latest row.
    void writeLine(size_t i, const std::vector<qint32>& numbers, SaveEcrResult& result)
    {
        const PostingLine& line = grid_.lines[i];
        const qint32 noEcr = numbers[i];
        // True on the first line of an entry, so an entry of three lines makes one schedule row,
        // not three.
        const bool firstInGrid = i == 0 || numbers[i] != numbers[i - 1];
        const QString piece = line.colPiece.trimmed();
        const double amount = RoundMtFormat(LineAmount(line, grid_.debitCredit), 0);
        const bool edi = IsEdiPiece(piece);
        // Advance mode comes first: an EDI line typed there is marked Advance, not HeldEdi.
        const int avance = grid_.advanceMode ? avance::Advance : edi ? avance::HeldEdi : avance::Posted;

        // The analytic code of an EDI transfer leaves the label.
        QString label = line.colLib;
        QString analytic;
        // "AB/Loyer mai" gives the analytic code "AB" and the label "Loyer mai". Labels that start
        // with D2/, DC/ or DH/ have the same shape but are kept whole.
        if (piece == QLatin1String("E") && label.mid(2, 1) == QLatin1String("/") && !label.startsWith(QLatin1String("D2/"))
            && !label.startsWith(QLatin1String("DC/")) && !label.startsWith(QLatin1String("DH/"))) {
            analytic = label.left(2);
            label = label.mid(3).trimmed();
        }

        const qint32 ownJournal = qint32(platform::Val(line.colJl.trimmed()));
        // A transfer between treasury journals needs both sides: the line's journal account starts
        // with 5, and the account typed has a journal of its own. An "E" piece is left out and
        // posts as an ordinary line.
        const qint32 treasuryJournal = line.sCptJl.startsWith(QLatin1Char('5')) && piece != QLatin1String("E")
            ? treasuryJournalOf(line.colCpt.trimmed())
            : 0;
        std::vector<SaveEcrRow> rows;
        if (treasuryJournal != 0) {
            const qint32 transit = transitAccountNum();
            // The account typed appears in neither row; it only decides the second journal. An
            // amount of 500 gives +500 in the line's journal and -500 in the other, both on the
            // transit account, which nets to zero.
            rows.push_back({avance, noEcr, transit, ownJournal, piece, label, amount, true});
            rows.push_back({avance, noEcr, transit, treasuryJournal, piece, label, RoundMtFormat(-amount, 0), true});
            for (SaveEcrRow& row : rows) {
                // Of a transfer typed with an "L" piece, the row that isn't a debit takes a
                // receipt number instead: entry 1234 gives R0001234, just the eight characters the
                // line writer keeps.
                if (piece.startsWith(QLatin1Char('L')) && row.mt >= 0)
                    row.piece = QStringLiteral("R") + QStringLiteral("%1").arg(noEcr, 7, 10, QLatin1Char('0'));
            }
        } else {
            rows.push_back({avance, noEcr, line.numCpt, ownJournal, piece, label, amount, false});
        }

        qint32 schedule = 0;
        // A new schedule is written only if the first cheque date, used here as the due date, is a
        // valid date. Otherwise schedule stays 0 and the ECR row's NUMECH is Null.
        if (firstInGrid && line.lAutoKind == autokind::NewSchedule && platform::IsDate(Variant(line.sChqDate[1])))
            schedule = writeSchedule(line, noEcr, label, amount, true);
        else if (firstInGrid && line.lAutoKind == autokind::ScheduleSettled)
            schedule = writeSchedule(line, noEcr, label, amount, false);
        if (line.lAutoKind == autokind::ConsignationClosed)
            db_.Execute(QStringLiteral("UPDATE CPT SET CLOSAISIE=1, CONSICLOTURE=? WHERE NUM=?"), {entryDate_, line.lAutoLink});
        // With no kind on the line, lAutoLink names a FACTECH row to remove.
        if (line.lAutoKind == autokind::None && line.lAutoLink > 0)
            db_.Execute(QStringLiteral("DELETE FROM FACTECH WHERE NUM=?"), {line.lAutoLink});
        settleFeeShare(line, label);
        const QString typeEcr = line.lAutoKind == autokind::LevyPayment
            ? QStringLiteral("RCM_") + QString::number(line.lAutoLink)
            : QString();

        for (SaveEcrRow& row : rows) {
            // Compares with the last row written, not with the line above, so the second row of a
            // treasury transfer is not a first one, although firstInGrid is still true for it.
            const bool firstWritten = row.noEcr != lastRowNoEcr_;
            // An EDI piece can make a transfer on each of its rows, a "V" piece only on the first
            // row of its entry.
            const bool transferPiece = edi || (piece == QLatin1String("V") && firstWritten);
            if (transferPiece && row.mt == 0 && label.startsWith(QLatin1String("ANNUL. ECR. "))) {
                cancelTransfer(label, row.avance);
                // The cancelling row itself must carry no voucher; emptied here, it is written as
                // Null.
                row.piece.clear();
            } else if (transferPiece && row.mt != 0) {
                writeTransfer(line, row, analytic, edi ? requestNumber(firstInGrid) : 0);
            } else if (firstWritten && !row.treasuryTransfer && (piece == QLatin1String("R") || piece == QLatin1String("L"))) {
                // Only a piece still to print waits in LCR: one numbered by hand is printed already.
                writeReceipt(line, row);
                ++result.lcrRows;
            }
            // Advance rows and held EDI rows stay out of the balances, and for the same reason out
            // of the reminder levels and the list of entries to split.
            const bool counted = !grid_.advanceMode && row.avance != avance::HeldEdi;
            // The values follow the order of the fields in EcrLine. Several neighbours are plain
            // integers, so a field added or moved there would shift them here without an error.
            lines_.Write({row.avance, row.noEcr, row.numCpt, row.numJrl, entryDate_, row.piece, row.libelle, row.mt,
                          codeLf(line), line.numLf, schedule, typeEcr, userRef_},
                         counted);
            // The number must be read before the next Write. The account test passes over rows
            // that were put on the transit account instead of the line's own.
            if (line.lAutoKind == autokind::ConsignationClosed && row.numCpt == line.numCpt)
                interestLines_.push_back(lines_.LastNum());
            // The cheques refer to the ECR row by its NUM, so they can only follow its Write.
            if (firstWritten && chequesDue(line, row))
                writeCheques(line, row);
            lastRowNoEcr_ = row.noEcr;
            if (counted) {
                // The level is set even when it is 0, and the last counted line on an account
                // decides.
                lines_.SetReminderLevel(row.numCpt, line.iRelance);
                // Rows of one entry come one after the other, so comparing with the last number
                // listed is enough to list the entry once.
                if (account(row.numCpt).indiv == 1 && lastIndivNo_ != row.noEcr) {
                    indivList_.append(QString::number(row.noEcr));
                    lastIndivNo_ = row.noEcr;
                }
            }
        }
        if (line.lAutoKind > 0)
            db_.Execute(QStringLiteral("UPDATE MODELE SET DTUTIL=?, DTUTILSYS=? WHERE NUM=?"),
                        {accountingDay(), today_, line.lAutoKind});
    }

    static QString codeLf(const PostingLine& line)
    {
        QString code = line.colLf;
        // Only the tabs at the end go: "A1" followed by two tabs gives "A1", while a tab inside
        // the code stays.
        while (code.endsWith(QLatin1Char('\t')))
            code.chop(1);
        return code;
    }

    // Adds a FACTECH row and returns its NUM for the ECR rows. With created it is an invoice with
    // a due date, an address and bank details; otherwise it is a payment that points to the
    // settled row through NUMECHLIEE.
    qint32 writeSchedule(const PostingLine& line, qint32 noEcr, const QString& label, double amount, bool created)
    {
        if (created) {
            QStringList lc(line.sAdr.begin(), line.sAdr.end());
            // LC holds eight parts separated by carriage returns, the six address lines and then
            // the two others. Empty ones keep their place, so a part can be found by its position.
            lc << line.sOrd1 << line.sOrd2;
            db_.Execute(QStringLiteral("INSERT INTO FACTECH (NOECR, [DATE], NUMCPT, LIB, MT, PIECE, DTECH, LC, VIR) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {noEcr, entryDate_, line.numCpt, (QStringLiteral("RGLT ") + label.trimmed()).left(80), amount,
                         line.sMode.left(8), platform::CDate(Variant(line.sChqDate[1])), lc.join(QLatin1Char('\r')),
                         line.sBQ});
        } else {
            db_.Execute(QStringLiteral("INSERT INTO FACTECH (NOECR, [DATE], NUMCPT, LIB, MT, PIECE, LC, VIR, NUMECHLIEE) "
                                       "VALUES (?, ?, ?, ?, ?, '', '', '', ?)"),
                        {noEcr, entryDate_, line.numCpt, (QStringLiteral("RGLT ") + label.trimmed()).left(80), amount,
                         line.lAutoLink});
        }
        // The new row's NUM is taken as the highest one, so no other insertion into FACTECH may
        // come between the two statements.
        platform::db::Recordset rs = db_.OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS LAST FROM FACTECH"));
        const qint32 num = platform::CLng(rs.Value(u"LAST"));
        rs.Close();
        return num;
    }

    // A label "PR*<fee note>" or "PP*<fee note>" settles the fee share of that note on the account.
    void settleFeeShare(const PostingLine& line, const QString& label)
    {
        QString table;
        if (label.startsWith(QLatin1String("PR*")))
            table = QStringLiteral("PARTAR");
        else if (label.startsWith(QLatin1String("PP*")))
            table = QStringLiteral("PARTAP");
        else
            return;
        // The note is the first word after the prefix: "PR*F123 solde" looks for F123 in PARTAR.
        const QString note = label.mid(3).trimmed().section(QLatin1Char(' '), 0, 0);
        platform::db::Recordset rs = db_.OpenRecordset(
            QStringLiteral("SELECT %1.NUM AS SHARE, NUMJTX FROM %1, TAXE WHERE %1.NUMJTX=TAXE.NUM AND NUMKVB=? AND NTAXE=?")
                .arg(table),
            0, {line.numCpt, note});
        // A label that matches no share of this account changes nothing here, and the line is
        // posted all the same.
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        const qint32 share = platform::CLng(rs.Value(u"SHARE"));
        const qint32 feeNote = platform::CLng(rs.Value(u"NUMJTX"));
        rs.Close();
        const Variant& day = accountingDay();
        // The first two dates are filled once, the third moves each time: a first payment on 03/05
        // sets all three, a second on 10/05 changes DTREGLE2 alone.
        db_.Execute(QStringLiteral("UPDATE %1 SET DTACCEPT=IIf(DTACCEPT IS NULL, ?, DTACCEPT), "
                                   "DTREGLE1=IIf(DTREGLE1 IS NULL, ?, DTREGLE1), DTREGLE2=? WHERE NUM=?")
                        .arg(table),
                    {day, day, day, share});
        db_.Execute(QStringLiteral("UPDATE TAXE SET TERMINE=1 WHERE NUM=?"), {feeNote});
    }

    void cancelTransfer(const QString& label, int lineAvance)
    {
        // The prefix "ANNUL. ECR. " is 12 characters long, so "ANNUL. ECR. 4512 LOYER" gives entry
        // 4512.
        const qint32 cancelled = qint32(platform::Val(label.mid(12).trimmed().section(QLatin1Char(' '), 0, 0)));
        const int avance = grid_.advanceMode ? avance::Advance : lineAvance;
        // Both statements also test AVANCE, so an entry with the same number in another state is
        // left alone.
        db_.Execute(QStringLiteral("DELETE FROM VIREMENTS WHERE NOECR=? AND AVANCE=?"), {cancelled, avance});
        db_.Execute(QStringLiteral("UPDATE ECR SET PIECE='' WHERE NOECR=? AND AVANCE=?"), {cancelled, avance});
    }

    // The EDI request number of a transfer line "E" or "M": the next one on the first line of an
    // entry, the same one on the lines that follow it.
    qint32 requestNumber(bool firstOfEntry)
    {
        // The test on 0 covers a posting whose first transfer is not on the first line of its
        // entry: it still gets a number.
        if (firstOfEntry || noEdi_ == 0) {
            noEdi_ = GetLastNoEdi(true) + 1;
            lastNoEdi_ = std::max(lastNoEdi_, noEdi_);
        }
        return noEdi_;
    }

    // Builds one VIREMENTS row from three lists that grow side by side: columns, marks and values.
    // A block that adds a column must add its mark and its value at the same place, or the later
    // values land in the wrong columns.
    void writeTransfer(const PostingLine& line, const SaveEcrRow& row, const QString& analytic, qint32 noEdi)
    {
        const QString piece = line.colPiece.trimmed();
        // An "M" piece carries bank details on each row, another piece only on the first transfer
        // of its entry. This must be worked out before lastTransferNo_ takes the current number.
        const bool bankFields = piece == QLatin1String("M") || row.noEcr != lastTransferNo_;
        lastTransferNo_ = row.noEcr;
        // value() gives an empty text past the end of the list, so a short payment string means
        // urgency 0 and no wished date.
        const QStringList fields = line.sBQ.split(QLatin1Char('\t'));
        const QString urgent = fields.value(15).trimmed();
        const Variant wished(fields.value(16).trimmed());
        const QString ref = account(row.numCpt).ref;
        // A REF of "AB/CD" gives REFNOT "AB" and RESPONSABLE "CD"; without a slash the whole goes
        // to RESPONSABLE and REFNOT stays empty.
        const QString responsable = ref.contains(QLatin1Char('/')) ? ref.section(QLatin1Char('/'), 1) : ref;
        const QString refNot = ref.contains(QLatin1Char('/')) ? ref.section(QLatin1Char('/'), 0, 0).trimmed() : QString();
        // The sixteen values match the sixteen marks below; INDICE and ETAT are constants in the
        // statement. The amount changes sign, so a debit of -250 becomes a transfer of 250.
        QList<Variant> values{Variant::Integer(qint16(row.avance)),
                              row.noEcr,
                              today_,
                              today_,
                              row.piece.left(30),
                              Variant::Integer(piece == QLatin1String("M") ? 1 : 0),
                              platform::IsDate(wished) ? platform::CDate(wished) : Variant::Null(),
                              Variant::Integer(qint16(urgent.isEmpty() ? 0 : platform::Val(urgent))),
                              userRef_,
                              RoundMtFormat(-row.mt, 0),
                              row.libelle,
                              row.numCpt,
                              Variant::Integer(qint16(row.numJrl)),
                              analytic.left(5),
                              responsable.left(3),
                              refNot.left(3)};
        QString columns = QStringLiteral("AVANCE, NOECR, DATECREA, DTCREA, PIECE, MULTI, DTSOUHAIT, URGENT, PREPARATEUR, "
                                         "MT, LIB, NUMCPT, NUMJL, CDANA, RESPONSABLE, REFNOT, INDICE, ETAT");
        QString marks = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 0");
        PaymentDetails details;
        // Parsed even when the bank fields are left out, because the particulars added further
        // down come from it too.
        ParseLcrString(line.sBQ, details);
        if (bankFields) {
            // Each bank code left empty is cut from the IBAN (FRkk BBBBB GGGGG CCCCCCCCCCC KK).
            const QString iban = QString(details.iban).remove(QLatin1Char(' '));
            // Positions count from 0 in the IBAN without spaces: in FR76 11111 22222 33333333333
            // 44 the bank code starts at 4, the branch at 9, the account at 14 and the key at 25.
            // A code that was typed is kept, and an empty IBAN leaves the missing ones empty.
            const auto orIban = [&iban](const QString& code, int from, int length) {
                return code.isEmpty() ? iban.mid(from, length) : code;
            };
            columns += QStringLiteral(", BENEF, FORMAT, IBAN, BIC, PAYSBENEF, BANQUE, AGENCE, BQ_CP, BQ_LOC, ICRE, "
                                      "CDBQ, CDGUI, COMPTE, CLE");
            marks += QStringLiteral(", ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");
            values << details.beneficiary.left(50) << Variant::Integer(qint16(details.format)) << details.iban.left(40)
                   << details.bic.left(40) << details.country << details.bankName.left(30) << details.agency.left(30)
                   << details.postcode.left(8) << details.town.left(30) << Variant::Integer(qint16(details.settlementCode))
                   << orIban(details.bank, 4, 5).left(5) << orIban(details.branch, 9, 5).left(5)
                   << orIban(details.account, 14, 11).left(11) << orIban(details.key, 25, 2).left(2);
        }
        for (const auto& [field, value] : TransferParticulars(details)) {
            columns += QStringLiteral(", ") + field;
            marks += QStringLiteral(", ?");
            values << value;
        }
        if (noEdi > 0) {
            columns += QStringLiteral(", NOEDI");
            marks += QStringLiteral(", ?");
            values << noEdi;
        }
        // An "E" line has other uses for these cells: sMode, a payment mode elsewhere, is read
        // here as a number for NUM4119.
        if (piece == QLatin1String("E")) {
            columns += QStringLiteral(", LIBAFF, IDAFF, NUM4119");
            marks += QStringLiteral(", ?, ?, ?");
            values << line.sOrd1.left(50) << line.sOrd2.left(30) << qint32(platform::Val(line.sMode.trimmed()));
        }
        db_.Execute(QStringLiteral("INSERT INTO VIREMENTS (%1) VALUES (%2)").arg(columns, marks), values);
    }

    // Makes one LCR row per entry, with its three cheque slots side by side. The 29 columns, marks
    // and values have to stay in step.
    void writeReceipt(const PostingLine& line, const SaveEcrRow& row)
    {
        const WorkstationSettings& post = Workstation();
        const int printNumber = row.piece.startsWith(QLatin1Char('L')) ? post.ChequeLayout : post.ReceiptLayout;
        db_.Execute(QStringLiteral("INSERT INTO LCR (AVANCE, NOECR, NUMJRL, LCR, MODE, NOCHEQUE, DATETIRE, ETABTIRE, MTCHQ1, "
                                   "NOCHEQUE2, DATETIRE2, ETABTIRE2, MTCHQ2, NOCHEQUE3, DATETIRE3, ETABTIRE3, MTCHQ3, "
                                   "REM12345, VENTIL, ADR1, ADR2, ADR3, ADR4, ADR5, ADR6, TITRE, ORD1, ORD2, NUMLCR) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {Variant::Integer(qint16(row.avance)), row.noEcr, row.numJrl, row.piece.trimmed().left(8),
                     line.sMode.left(20), line.sChqNo[1].left(20), line.sChqDate[1].left(20), line.sChqEtab[1].left(20),
                     ParseMt(line.sChqMt[1]), line.sChqNo[2].left(20), line.sChqDate[2].left(20),
                     line.sChqEtab[2].left(20), ParseMt(line.sChqMt[2]), line.sChqNo[3].left(20),
                     line.sChqDate[3].left(20), line.sChqEtab[3].left(20), ParseMt(line.sChqMt[3]), line.sRem12345,
                     line.sVentil, line.sAdr[0].left(60), line.sAdr[1].left(40), line.sAdr[2].left(40),
                     line.sAdr[3].left(40), line.sAdr[4].left(40), line.sAdr[5].left(40), line.sTitre.left(30),
                     line.sOrd1.left(60), line.sOrd2.left(60), Variant::Integer(qint16(printNumber))});
    }

    bool chequesDue(const PostingLine& line, const SaveEcrRow& row)
    {
        // The row's voucher is tested, not the typed piece, so a transfer row that was given an
        // "R" number qualifies as well.
        if (!chequeDeposit_ || line.sMode != QLatin1String("CHEQUE")
            || !row.piece.startsWith(QLatin1Char('R')) || row.mt <= 0)
            return false;
        const QString journal = line.colJl.trimmed();
        // The journals are compared as text: "1" and "01" do not match.
        return journal == chequeJournals_[0] || journal == chequeJournals_[1];
    }

    void writeCheques(const PostingLine& line, const SaveEcrRow& row)
    {
        // This is the ECR row the caller has just written; no other line may be written before it
        // is read.
        const qint32 ecrNum = lines_.LastNum();
        // A receipt typed in the other currency keeps its cheques in it, with their value in the
        // books' currency beside.
        const bool otherCurrency = !GetPrefixeMtLib(line.colLib).isEmpty();
        // A slot without a cheque number is skipped, not taken as the end: numbers in slots 1 and
        // 3 give two rows.
        for (int slot = 1; slot <= 3; ++slot) {
            if (line.sChqNo[size_t(slot)].trimmed().isEmpty())
                continue;
            const double amount = ParseMt(line.sChqMt[size_t(slot)]);
            db_.Execute(QStringLiteral("INSERT INTO CHEQUE (AVANCE, NUMECR, TIREUR, TIRE, NOCHEQUE, DTCHEQUE, PAYABLE, JL, "
                                       "NUMLCR, EURO, MT, MTF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {Variant::Integer(qint16(row.avance)), ecrNum, line.sAdr[0].left(50),
                         line.sChqEtab[size_t(slot)].left(50), line.sChqNo[size_t(slot)].left(10),
                         line.sChqDate[size_t(slot)].left(10), line.sChqOrdre[size_t(slot)].left(10), row.numJrl,
                         Variant::Integer(qint16(Workstation().ReceiptLayout)), Variant::Integer(otherCurrency ? 1 : 0),
                         amount, otherCurrency ? OtherCurrencyToBooks(amount) : amount});
        }
    }

    PostingGrid& grid_;
    platform::db::Database db_;
    EcrLineWriter lines_;
    Variant entryDate_;
    Variant today_;
    std::optional<Variant> accountingDay_;
    bool chequeDeposit_ = false;
    std::array<QString, 2> chequeJournals_;
    QString userRef_;
    qint32 transitNum_ = 0;
    // In this and the other "last" entry numbers below, 0 stands for none yet, so the first row
    // written counts as the start of an entry.
    qint32 lastRowNoEcr_ = 0;
    qint32 lastTransferNo_ = 0;
    qint32 noEdi_ = 0;     // the request number of the transfer entry being written
    qint32 lastNoEdi_ = 0; // the highest one handed out, recorded once the posting is committed
    qint32 lastIndivNo_ = 0;
    QStringList indivList_;
    std::vector<qint32> interestLines_; // ECR.NUM of the consignation closings' interest lines
    QHash<qint32, SaveEcrAccount> accounts_;
    QHash<QString, qint32> treasuryJournals_;
};

} // namespace

// Posts the grid and empties it only on success: a user who declines, or an exception from the
// posting, leaves the typed lines where they are.
SaveEcrResult SaveEcr(PostingGrid& grid, const SaveEcrOptions& options)
{
    SaveEcrWriter writer(grid);
    SaveEcrResult result;
    if (options.askDayType && !writer.confirmDayType(options.simplifiedCaption, options.windowCaption)) {
        result.declined = true;
        return result;
    }
    result = writer.post(options.alongside);
    // The counter is stored after the commit, and only by a holder of the posting lock.
    if (HoldsLockRec(lockrec::Posting))
        StoreEntryCounter(lockrec::Posting);
    // Advance entries are not centralised. For the others the posting is already committed, so a
    // database error here is reported in the result and not thrown: the entries stand, and the
    // caller must not post them again.
    if (!grid.advanceMode) {
        try {
            Centraliser();
        } catch (const platform::Error&) {
            result.centralisationFailed = true;
        }
    }
    try {
        RepairVrtMultiLines();
    } catch (const platform::Error&) {
        // The rows wait, untotalled, for the next run (the validation window runs it at opening).
    }
    // Cleared only now because the lines are read until post() returns. The typing line starts
    // afresh with the number after the last entry of the same mode.
    grid.lines.clear();
    grid.typing = PostingLine();
    grid.typing.noEcr = FSaisieGetLastEcr(false, grid.advanceMode) + 1;
    return result;
}

} // namespace kvb
