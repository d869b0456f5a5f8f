/*
 * Turns an answered transfer into a posted entry: the held lines in ECR take a definitive or
 * advance number, and the account totals follow. PostAnsweredTransfer leads, first spreading the
 * answer over the request's rows in a transaction of its own, then calling postEntry in a second
 * one under the posting lock. A failed posting therefore loses the entry but not the answer. What
 * is known of the request travels in Request, filled before the renumbering because the old entry
 * number is the key to its rows. After a successful posting the lock is released and FinValidation
 * archives or reverses what has been answered.
 */
#include "transfers/entries/answerposting.h"
#include "transfers/rowfields.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/amounts/roundasshown.h"
#include "core/bank/transfers/cdcjournal.h"
#include "core/edi/transfers/anfsequence.h"
#include "core/edi/transfers/cdcvrtlabels.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/ifumode.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/centralisation/centraliser.h"
#include "entry/indivision/splitecrindiv.h"
#include "entry/levies/ifulevies.h"
#include "platform/db/files/workspace.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "transfers/archiving/validationend.h"
#include "transfers/entries/closingentries.h"
#include "transfers/exchange/requestfile.h"

#include <vector>

namespace kvb {

namespace {

using platform::db::Recordset;

const QString transitAccount = QStringLiteral("58000000");

// What a case closing keeps before its entry is renumbered.
struct ClosingData {
    // PostAnsweredTransfer fills the first five members by position, so their order matters;
    // formerAvance is set separately, from the entry's first line.
    double amount = 0;
    qint32 dcnJournal = 0;
    QString label;
    qint32 closedAccount = 0;
    qint32 formerNoEcr = 0;
    int formerAvance = 2;
};

// Here noEcr remains the number the entry had before posting; the new one is a separate value in
// postEntry.
struct Request {
    qint32 noEcr = 0;
    qint32 noEdi = 0;
    qint32 num4119 = 0;
    QString caseRef;
    bool closing = false;
    ClosingData closingData;
};

double rounded(double amount)
{
    return RoundAsShown(amount, AmountFormat());
}

// The number is padded to seven digits and never cut: 42 gives E0000042.
QString ediPiece(qint32 noEdi)
{
    return QStringLiteral("E%1").arg(noEdi, 7, 10, QLatin1Char('0'));
}

// Step 1: the answered state on every row of the request; answers it. The first row decides the
// state, the others take it (and the waiting account) in one statement, all in one transaction.
int spreadAnswer(const AnsweredPosting& input, qint32 noEcr)
{
    platform::db::Database db = MainDb();
    int state = 0;
    platform::db::RunInTransaction([&] {
        Recordset first = db.OpenRecordset(
            QStringLiteral("SELECT TOP 1 NUM, ETAT, LIB, NUMCPT FROM VIREMENTS WHERE NOECR=? ORDER BY INDICE, NUM"), 2, {noEcr});
        // Without a row the state stays 0, which IsPostedState rejects, so the posting stops
        // there.
        if (first.Eof())
            return;
        state = input.forceOk ? 1 : int(FieldLong(first, "ETAT"));
        // State 98 keeps the label it has, and the land-registry sequence is then left alone too,
        // since both are written together.
        const bool relabelled = !input.landRegistryLabel.isEmpty() && state != 98;
        // The first row is written only when the posting changes it.
        if (input.forceOk || relabelled || input.simplified) {
            first.Edit();
            if (input.forceOk)
                first.SetValue(QStringLiteral("ETAT"), 1);
            if (relabelled) {
                first.SetValue(QStringLiteral("LIB"), input.landRegistryLabel);
                SetAnfSeq(input.landRegistryDate, qint16(input.landRegistrySeq));
            }
            if (input.simplified)
                first.SetValue(QStringLiteral("NUMCPT"), input.waitingAccount);
            first.Update();
        }
        // The first row is excluded by its NUM because it has been dealt with above; the others
        // take its state even if theirs differed.
        const qint32 firstNum = FieldLong(first, "NUM");
        if (input.simplified)
            db.Execute(QStringLiteral("UPDATE VIREMENTS SET ETAT=?, NUMCPT=? WHERE NOECR=? AND NUM<>?"),
                       {state, input.waitingAccount, noEcr, firstNum});
        else
            db.Execute(QStringLiteral("UPDATE VIREMENTS SET ETAT=? WHERE NOECR=? AND NUM<>?"), {state, noEcr, firstNum});
    });
    return state;
}

// The account totals the posted lines add to, one line after the other as each was written: an
// account several lines reach takes their amounts in the same order.
class AccountTotals {
public:
    // Both statements are prepared once and run again for each line; coalesce makes a Null total
    // count as 0, where a plain addition would leave it Null.
    explicit AccountTotals(const platform::db::Database& db)
        : debit_(db, "UPDATE CPT SET DEBIT=coalesce(DEBIT,0)+?1 WHERE NUM=?2"),
          credit_(db, "UPDATE CPT SET CREDIT=coalesce(CREDIT,0)+?1 WHERE NUM=?2")
    {
    }

    void Add(qint32 numCpt, double mt)
    {
        // The sign chooses the column and the absolute value is added: -150 adds 150 to DEBIT,
        // while 150 adds 150 to CREDIT.
        platform::db::NativeStatement& side = mt < 0 ? debit_ : credit_;
        side.BindNumber(1, std::abs(mt));
        side.BindInteger(2, numCpt);
        side.Run();
    }

private:
    platform::db::NativeStatement debit_;
    platform::db::NativeStatement credit_;
};

qint32 accountNum(const QString& ncpt)
{
    // Only an account with no CLASSE matches. A missing one raises an error instead of answering
    // 0, so that no line is posted to an account that does not exist.
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? AND (CLASSE IS NULL OR CLASSE='')"), 0, {ncpt});
    if (rs.Eof())
        platform::Raise(3021, QStringLiteral("Le compte ") + ncpt + QStringLiteral(" n'existe pas."));
    return FieldLong(rs, "NUM");
}

// A line of the entry as it was posted.
struct PostedLine {
    qint32 num = 0;
    qint32 numCpt = 0;
    double mt = 0;
    QString label;
};

// The other half of a journal-to-journal line: the same amount the other way in the kept journal.
void addTransitHalf(const PostedLine& line, const QString& linePiece, qint32 noEcr, const AnsweredPosting& input, qint32 journal,
                    qint32 transit, int avance, AccountTotals& totals)
{
    const QString journalCode = QStringLiteral("%1").arg(journal, 2, 10, QLatin1Char('0'));
    const double mt = -line.mt;
    // A CDC journal keeps the piece of the line; another takes R and the entry number, so entry
    // 1234 gives R0001234. The journal is padded to two digits for the test, 7 becoming 07.
    const QString piece =
        IsCdcJournal(journalCode, true) ? linePiece : QStringLiteral("R%1").arg(noEcr, 7, 10, QLatin1Char('0'));
    MainDb().Execute(QStringLiteral("INSERT INTO ECR (NOECR, DATE, NUMCPT, NUMJRL, MT, LIBELLE, AVANCE, PIECE, CENTRALISE, CODELF) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, '')"),
                     {noEcr, input.validationDate, transit, journal, mt, line.label, avance, piece});
    // Advance entries leave the account totals alone, here as in postEntry.
    if (!input.advance)
        totals.Add(transit, mt);
}

// The held lines of the request (its advance lines alone for an advance entry) take the posted
// entry's number, band, date and piece in one statement, with what the request's kind changes on
// every line alike: the waiting account of a simplified validation (the beneficiary's account
// kept in NUMLF), the rebuilt land-registry label, the case closing's amount, account, journal
// and label, the cash in transit of a journal-to-journal transfer. Returns the lines as written,
// in their order.
std::vector<PostedLine> renumberLines(const AnsweredPosting& input, const Request& request, qint32 noEcr, int avance,
                                      const QString& piece, qint32 transit)
{
    platform::db::Database db = MainDb();
    // The text and the values grow side by side, one value for each marker, so a column must be
    // added to both at once or the later ones shift.
    QString sets = QStringLiteral("NOECR=?, AVANCE=?, [DATE]=?, PIECE=?");
    QList<platform::Variant> values{noEcr, avance, input.validationDate, piece};
    const auto set = [&](const char* column, const platform::Variant& value) {
        sets += QStringLiteral(", %1=?").arg(QLatin1String(column));
        values.append(value);
    };
    // This column copies another and has no marker, hence nothing is appended to values.
    if (input.simplified)
        sets += QStringLiteral(", NUMLF=NUMCPT");
    // The first case that holds decides the account. Transit and closing do not meet, since
    // postEntry looks for a journal only when the request is no closing, but transit does win over
    // the waiting account.
    if (transit > 0)
        set("NUMCPT", transit);
    else if (request.closing)
        set("NUMCPT", request.num4119);
    else if (input.simplified)
        set("NUMCPT", input.waitingAccount);
    if (request.closing) {
        const ClosingData& c = request.closingData;
        set("MT", rounded(c.amount));
        set("NUMJRL", c.dcnJournal);
        set("LIBELLE", c.label);
        set("TYPEECR", QStringLiteral("CLOAFF"));
    } else if (!input.landRegistryLabel.isEmpty()) {
        set("LIBELLE", input.landRegistryLabel);
    }
    // The former number goes last because its marker is in the WHERE clause, after those of the
    // SET list.
    values.append(request.noEcr);
    db.Execute(QStringLiteral("UPDATE ECR SET ") + sets + QStringLiteral(" WHERE NOECR=?") +
                   (input.advance ? QStringLiteral(" AND AVANCE<>0") : QString()),
               values);
    std::vector<PostedLine> written;
    // The new number is the last one plus one, so reading by it yields the lines just renumbered.
    // The transit halves are inserted later and are not in this list.
    platform::db::NativeStatement read(db, "SELECT NUM, NUMCPT, MT, LIBELLE FROM ECR WHERE NOECR=?1 ORDER BY NUM");
    read.BindInteger(1, noEcr);
    while (read.Step())
        written.push_back({qint32(read.Integer(0)), qint32(read.Number(1)), read.Number(2), read.Text(3).trimmed()});
    return written;
}

// Whether a line of the entry is on an undivided account: the entry is then split between the
// co-owners.
bool onUndividedAccount(qint32 noEcr)
{
    platform::db::NativeStatement undivided(
        MainDb(), "SELECT 1 FROM ECR INNER JOIN CPT ON CPT.NUM=ECR.NUMCPT WHERE ECR.NOECR=?1 AND CPT.INDIV=1 LIMIT 1");
    undivided.BindInteger(1, noEcr);
    bool found = false;
    while (undivided.Step())
        found = true;
    return found;
}

// Must run in the caller's transaction and under the posting lock: the new number is the last one
// plus one, which another post could otherwise take at the same moment. The lines are renumbered
// first, then the totals, the migration entry, the split and the levies work on what was written.
// Answers the new entry number.
qint32 postEntry(const AnsweredPosting& input, Request& request, const Recordset& firstLine, PostingOutcome& outcome)
{
    platform::db::Database db = MainDb();
    const qint32 firstAccount = FieldLong(firstLine, "NUMCPT");
    // The head row keeps in DATEMODIF the date the entry had, which renumberLines replaces in ECR
    // with the validation date.
    db.Execute(QStringLiteral("UPDATE VIREMENTS SET DATEMODIF=? WHERE NUM=?"), {firstLine.Value(QStringLiteral("DATE")), input.headNum});
    qint32 journal = 0;
    // An account of TYPE 2 whose JL reads as a positive number makes this a journal-to-journal
    // transfer; JL "05" gives journal 5, and an empty one leaves 0 and an ordinary posting.
    if (!request.closing) {
        Recordset account = db.OpenRecordset(QStringLiteral("SELECT TYPE, JL FROM CPT WHERE NUM=?"), 0, {firstAccount});
        if (!account.Eof() && FieldLong(account, "TYPE") == 2)
            journal = qint32(platform::Val(FieldText(account, "JL")));
    }
    const qint32 transit = journal > 0 ? accountNum(transitAccount) : 0;
    const int avance = input.advance ? 9 : 0;
    qint32 noEcr = 0;
    if (input.advance) {
        noEcr = GetLastNoEcrAvance() + 1;
        WritePref(Pref::DateSaisieDAvance, input.validationDate.toString(QStringLiteral("dd/MM/yyyy")));
    } else {
        noEcr = GetLastNoEcrRenum(QString()) + 1;
    }
    const QString piece = ediPiece(request.noEdi);
    // The transfer rows follow the entry to its new number, by which FinValidation later finds a
    // refused group's lines and rows.
    db.Execute(QStringLiteral("UPDATE VIREMENTS SET NOECR=?, PIECE=?, AVANCE=? WHERE NOECR=?"), {noEcr, piece, avance, request.noEcr});

    const std::vector<PostedLine> written = renumberLines(input, request, noEcr, avance, piece, transit);
    AccountTotals totals(db);
    // The lines now stand on the transit account, and each gets its opposite there in the other
    // journal. A line of 500 adds 500 to the account's credit and its half of -500 adds 500 to its
    // debit, so the balance does not move.
    if (journal > 0) {
        for (const PostedLine& line : written)
            addTransitHalf(line, piece, noEcr, input, journal, transit, avance, totals);
    }
    if (!input.advance) {
        for (const PostedLine& line : written)
            totals.Add(line.numCpt, line.mt);
    }
    // The closed account is marked even for an amount of zero, provided a line was renumbered.
    if (request.closing && !written.empty())
        db.Execute(QStringLiteral("UPDATE CPT SET CONSICLOTURE=?, CLOSAISIE=1 WHERE NUM=?"),
                   {input.validationDate, request.closingData.closedAccount});
    const bool undivided = onUndividedAccount(noEcr);
    QString lastLabel = written.empty() ? QString() : written.back().label;
    const double lastAmount = written.empty() ? 0 : written.back().mt;
    // Zero means no closing or no line written, and switches off the closing steps further down.
    const qint32 closingLine = request.closing && !written.empty() ? written.back().num : 0;
    // The label of the last line tells whether this is one of the two migration transfers. The
    // second entry asks for its number afresh, after the first has taken its own, and receives the
    // amount without its sign.
    if (request.num4119 >= 1 && NewDepositAccountMode() &&
        (lastLabel.contains(InitCdcVrtLabels().oldToDcn) || lastLabel.contains(InitCdcVrtLabels().dcnToNew))) {
        const qint32 second = input.advance ? GetLastNoEcrAvance() + 1 : GetLastNoEcrRenum(QString()) + 1;
        GenereEcrMigration4119(avance, second, input.validationDate, piece, request.num4119, lastLabel, std::abs(lastAmount),
                               request.caseRef);
    }
    if (undivided)
        SplitEcrIndiv(QString::number(noEcr), input.advance, 0);
    if (request.closing && IfuMenuFlag() && closingLine > 0 && request.closingData.amount != 0) {
        qint32 interestLine = closingLine;
        CalcIfuLevies(interestLine, false, false);
    }
    // A closing of zero leaves no line in the new entry. In state 4 the line and the transfer rows
    // return to their former number: an entry 812 renumbered 1500 becomes 812 again, with its
    // former AVANCE. In the other states the line is deleted.
    if (request.closing && request.closingData.amount == 0 && closingLine > 0) {
        if (outcome.state == 4) {
            db.Execute(QStringLiteral("UPDATE ECR SET NOECR=?, AVANCE=? WHERE NUM=?"),
                       {request.closingData.formerNoEcr, request.closingData.formerAvance, closingLine});
            db.Execute(QStringLiteral("UPDATE VIREMENTS SET NOECR=? WHERE NOECR=?"), {request.closingData.formerNoEcr, noEcr});
        } else {
            db.Execute(QStringLiteral("DELETE FROM ECR WHERE NUM=?"), {closingLine});
        }
    }
    // Called last, once the lines have been added, split, moved back or deleted, and still inside
    // the transaction.
    Centraliser();
    return noEcr;
}

} // namespace

// The refused states 2 and 99 are posted like the others; FinValidation then reverses them, which
// needs an entry to reverse. States such as 0 and 98 stay unposted.
bool IsPostedState(int etat)
{
    return etat == 1 || etat == 2 || etat == 3 || etat == 4 || etat == 99;
}

// A number above 800000 shows as an empty text. Otherwise 123 gives 00123, or AV-00123 for an
// advance entry.
QString EntryColumnText(qint32 noEcr, bool advance)
{
    if (noEcr > 800000)
        return QString();
    const QString number = QStringLiteral("%1").arg(noEcr, 5, 10, QLatin1Char('0'));
    return advance ? QStringLiteral("AV-") + number : number;
}

PostingOutcome PostAnsweredTransfer(const AnsweredPosting& input)
{
    PostingOutcome outcome;
    platform::db::Database db = MainDb();
    Recordset head = db.OpenRecordset(QStringLiteral("SELECT NOECR, NOEDI, NUM4119 FROM VIREMENTS WHERE NUM=?"),
                                      platform::db::dbOpenSnapshot, {input.headNum});
    if (head.Eof())
        return outcome;
    Request request;
    request.noEcr = FieldLong(head, "NOECR");
    request.noEdi = FieldLong(head, "NOEDI");
    request.num4119 = FieldLong(head, "NUM4119");
    request.closing = IsClosingRequest(input.headNum);
    // This must precede the second read of the head row, as it may rewrite LIB, and a closing
    // takes its label from there.
    outcome.state = spreadAnswer(input, request.noEcr);
    outcome.closing = request.closing;
    if (!IsPostedState(outcome.state))
        return outcome;
    head = db.OpenRecordset(QStringLiteral("SELECT IDAFF, MT, LIB, CLOTNUM4119 FROM VIREMENTS WHERE NUM=?"),
                            platform::db::dbOpenSnapshot, {input.headNum});
    request.caseRef = FieldText(head, "IDAFF");
    if (request.closing) {
        request.closingData = {FieldNumber(head, "MT"), qint32(ReadPref(Pref::JlCdcDcn).toInt()), FieldText(head, "LIB"),
                               FieldLong(head, "CLOTNUM4119"), request.noEcr};
        outcome.closingAmount = request.closingData.amount;
    }
    // The entry's first line: its account tells a journal-to-journal transfer, its date the request's.
    Recordset firstLine = db.OpenRecordset(QStringLiteral("SELECT TOP 1 NUMCPT, [DATE], AVANCE FROM ECR WHERE NOECR=? ORDER BY NUM"),
                                           platform::db::dbOpenSnapshot, {request.noEcr});
    // With no line in ECR there is nothing to post: the outcome carries the state, but neither
    // posted nor a failure text.
    if (firstLine.Eof())
        return outcome;
    request.closingData.formerAvance = int(FieldLong(firstLine, "AVANCE"));
    // The answer is already stored at this point, so failing to get the lock puts off the posting
    // without losing the state.
    if (!WaitLockRec(lockrec::Posting)) {
        outcome.failure = QStringLiteral("Le virement N° ") + QString::number(request.noEdi) +
                          QStringLiteral(" n'a pas pu être comptabilisé : le verrou de comptabilisation n'a pas pu être obtenu.");
        return outcome;
    }
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        outcome.noEcr = postEntry(input, request, firstLine, outcome);
        workspace.CommitTrans();
    } catch (const platform::Error& error) {
        // Only the posting is undone; the state written by spreadAnswer was committed earlier and
        // remains. The lock is released here because this path returns before the release below.
        workspace.Rollback();
        UnlockRec(lockrec::Posting);
        outcome.failure = QStringLiteral("La comptabilisation du virement N° ") + QString::number(request.noEdi) +
                          QStringLiteral(" a échoué (") + error.description() +
                          QStringLiteral(").\n\nLa réponse de la banque est conservée et l'écriture reste dans le SAS : elle sera "
                                         "reprise à la prochaine ouverture de la validation des virements.");
        return outcome;
    }
    outcome.posted = true;
    outcome.entryColumn = EntryColumnText(outcome.noEcr, input.advance);
    // The receipt comes after the commit, so it is made only for an entry that stands, and only
    // for an amount above zero.
    if (request.closing && request.closingData.amount > 0)
        GenereRecuCDC(outcome.noEcr, input.advance ? 9 : 0, ediPiece(request.noEdi));
    // The lock is given back first because FinValidation takes it itself when there are refused
    // rows to reverse. Its result does not alter the outcome, as the transfer is already posted.
    UnlockRec(lockrec::Posting);
    FinValidation();
    return outcome;
}

} // namespace kvb
