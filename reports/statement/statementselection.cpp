/*
 * Reads everything a statement needs into one StatementData: the account, title texts, journal
 * codes, lines and sums before the period. ReadStatementData drives it: it picks the database to
 * read, loads the account, then queries the lines into sources, with the archive's placed before
 * the current ones. The other queries depend on the account read first, because its type decides
 * whether lines are matched by journal or by account number. The earlier-year database and the
 * archive opener are process-wide settings, so they must be set before a read that relies on them.
 */
#include "reports/statement/statementselection.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"
#include "platform/vb/format/format.h"
#include "platform/vb/variant/variant.h"
#include "print/layout/reportheader.h"
#include "reports/selection/reportperiod.h"

namespace kvb {

namespace {

using platform::Variant;
using platform::db::Database;
using platform::db::Recordset;

// Compared with a strict "greater than": an unposted entry 800001 is taken, an unposted entry
// 800000 is not.
constexpr qint32 statementselHeldEdiFrom = 800000;
// The same threshold for accounts of type 2, ten times lower and equally exclusive.
constexpr qint32 statementselJournalHeldFrom = 80000;

// The one handle shared by EarlierYearDb and SetEarlierYearDb. Being local to the function, it is
// built on first use and so does not depend on the initialization order of other files.
Database& statementselEarlierDb()
{
    static Database db;
    return db;
}

// Returned by reference so that installing an opener replaces the one OpenAccountArchive calls; it
// starts out empty.
StatementArchiveOpener& statementselArchiveOpener()
{
    static StatementArchiveOpener opener;
    return opener;
}

QString statementselText(const Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(field)));
}

// An empty or Null field counts as 0. The test must come before CDbl, because Null has no numeric
// conversion in VB. SUM over no rows gives Null, so the sums before the period rely on this.
double statementselNumber(const Recordset& rs, const char* field)
{
    const Variant value = GetField(rs, QString::fromLatin1(field));
    return value.isEmpty() || value.isNull() ? 0 : platform::CDbl(value);
}

// The lines a query gives, read straight from the engine: a statement reads every line of an
// account, where a recordset's values would cost more than the reading itself.
QList<StatementLine> statementselLines(Database db, const QString& sql, const QList<Variant>& parameters)
{
    // Column positions counted from 0, in the order of the SELECT list in statementselFields.
    // Adding or moving a field there means changing this list in the same way, otherwise values
    // land in the wrong members.
    enum Column { Num, NoEcr, Date, Piece, Libelle, CodeLf, NumLf, NumJrl, NumCpt, Dev, Mt, Classe, Ncpt };
    platform::db::NativeStatement rows(db, sql.toUtf8().constData());
    // Parameters are bound from 1 while the list counts from 0, hence the shift.
    for (int i = 0; i < parameters.size(); ++i)
        rows.BindValue(i + 1, parameters.at(i));
    // A Null text becomes a null QString; other texts lose their surrounding spaces, so codes can
    // be compared directly.
    const auto text = [&rows](int column) { return rows.IsNull(column) ? QString() : platform::Trim(rows.Text(column)); };
    QList<StatementLine> lines;
    while (rows.Step()) {
        StatementLine line;
        line.key = qint32(rows.Integer(Num));
        line.noecr = qint32(rows.Number(NoEcr));
        line.date = ValueDate(rows.Value(Date, platform::db::DaoType::Date));
        line.piece = text(Piece);
        line.label = text(Libelle);
        line.codelf = text(CodeLf);
        line.numlf = qint32(rows.Number(NumLf));
        line.numjrl = qint32(rows.Number(NumJrl));
        line.numcpt = qint32(rows.Number(NumCpt));
        line.dev = int(rows.Number(Dev));
        line.mt = rows.Number(Mt);
        // The code is built from the joined CPT row, not from the account being stated, so in a
        // journal each line carries the code of its own account.
        line.cptCode = AccountCode(text(Classe), text(Ncpt));
        lines.append(std::move(line));
    }
    return lines;
}

// In the engine's own SQL, which the lines are read in.
const QString statementselFields =
    QStringLiteral("SELECT ECR.NUM, ECR.NOECR, ECR.[DATE], ECR.PIECE, ECR.LIBELLE, ECR.CODELF, ECR.NUMLF, ECR.NUMJRL, "
                   "ECR.NUMCPT, ECR.DEV, ECR.MT, CPT.CLASSE, CPT.NCPT FROM ECR INNER JOIN CPT ON ECR.NUMCPT=CPT.NUM "
                   "WHERE ");
// The IS NULL test is needed because comparing Null with 0 is not true in SQL: without it, lines
// with no AVANCE value would drop out.
const QString statementselPosted = QStringLiteral("(ECR.AVANCE=0 OR ECR.AVANCE IS NULL)");

// The lines of the account (or journal) in a database; held: the threshold above which lines are
// taken whatever their AVANCE (0: posted lines only); extra: a further condition with its values.
QList<StatementLine> statementselQuery(Database db, const StatementData& data, qint32 held, bool archiveOrder,
                                       const QString& extra = {}, const QList<Variant>& extraValues = {})
{
    // Type 2 is a journal: its lines are found by NUMJRL against the account's jl, and can belong
    // to many accounts.
    const bool journal = data.account.type == 2;
    QString sql = statementselFields;
    sql += held > 0 ? QStringLiteral("(ECR.AVANCE=0 OR ECR.AVANCE IS NULL OR ECR.NOECR>%1)").arg(held)
                    : statementselPosted;
    QList<Variant> parameters;
    if (journal) {
        sql += QStringLiteral(" AND ECR.NUMJRL=?");
        parameters.append(data.account.jl);
    } else {
        sql += QStringLiteral(" AND ECR.NUMCPT=?");
        parameters.append(data.request.cptNum);
    }
    // Placeholders are positional, so conditions and values must grow in step: account or journal
    // first, then the period, then the extra condition.
    sql += ReportPeriod{StatementBound(data.request.dateFrom), StatementBound(data.request.dateTo)}.Condition(parameters);
    sql += extra;
    parameters += extraValues;
    // ECR.NUM comes last in both orders to settle ties, so two passes over the same data give the
    // same sequence.
    sql += archiveOrder ? QStringLiteral(" ORDER BY ECR.[DATE], ECR.NOECR, ECR.NUM")
                        : QStringLiteral(" ORDER BY ECR.NOECR, ECR.[DATE], ECR.NUM");
    return statementselLines(db, sql, parameters);
}

void statementselAccount(Database db, qint32 cptNum, StatementAccount& account)
{
    // Starts from a blank account, so when no row is found nothing of a previous read remains and
    // found stays false.
    account = StatementAccount{};
    Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 4, {cptNum});
    if (rs.Eof()) {
        rs.Close();
        return;
    }
    // The recordset is kept in the account for later field access, which is why only the empty
    // case closes it.
    account.row = rs;
    account.found = true;
    account.type = int(statementselNumber(rs, "TYPE"));
    account.classe = statementselText(rs, "CLASSE");
    account.code = GetCptCode(rs);
    account.lib = statementselText(rs, "LIB");
    account.ref = statementselText(rs, "REF");
    account.aff = statementselText(rs, "AFF");
    for (const char* field : {"JFC_NOM", "JFC_ADRESSE", "JFC_COMPADR1", "JFC_COMPADR2"})
        account.address.append(statementselText(rs, field));
    account.postcode = statementselText(rs, "JFC_CODPOST");
    account.town = statementselText(rs, "JFC_VILLE");
    account.jl = qint32(statementselNumber(rs, "JL"));
    account.debit = statementselNumber(rs, "DEBIT");
    account.credit = statementselNumber(rs, "CREDIT");
}

// The sums of the negative and of the positive posted amounts dated before the period.
void statementselBefore(Database db, StatementData& data)
{
    const bool journal = data.account.type == 2;
    const QString sql = QStringLiteral("SELECT SUM(MT) AS TOTAL FROM ECR WHERE (AVANCE=0 OR AVANCE=NULL) AND %1=? "
                                       "AND [DATE]<? AND MT%2")
                            .arg(journal ? QStringLiteral("NUMJRL") : QStringLiteral("NUMCPT"));
    const QList<Variant> values{journal ? Variant(data.account.jl) : Variant(data.request.cptNum),
                                StatementBound(data.request.dateFrom)};
    // The statement is the same for both signs; only the last marker is filled here, with "<0" or
    // ">0".
    const auto sum = [&](const QString& sign) {
        Recordset rs = db.OpenRecordset(sql.arg(sign), 4, values);
        const double total = rs.Eof() ? 0 : statementselNumber(rs, "TOTAL");
        rs.Close();
        return total;
    };
    // Negative amounts are debits and positive ones credits, both kept as positive figures. With
    // sums of -120 and 50, an account gets debit 120 and credit 50, a journal debit 50 and credit
    // 120.
    const double negative = sum(QStringLiteral("<0"));
    const double positive = sum(QStringLiteral(">0"));
    // A journal shows every amount with its sign changed: its sides swap.
    data.beforeDebit = journal ? positive : -negative;
    data.beforeCredit = journal ? -negative : positive;
}

// Recognized by a folder named ANT anywhere in the path. Slashes and case are evened out first, so
// "\Ant\" matches as well as "/ANT/".
bool statementselIsClosedYearCopy(const Database& db)
{
    const QString path = QString(db.Name()).replace(u'\\', u'/').toUpper();
    return path.contains(QLatin1String("/ANT/"));
}

// The archive, opened once per read.
Database statementselArchive(StatementData& data)
{
    // Nothing is a normal result when there is no archive, so every caller tests for it before
    // querying.
    if (data.archive.isNothing())
        data.archive = OpenAccountArchive();
    return data.archive;
}

// The open year's lines of an account with its archive: the archive's lines up to the current
// ones, then the current ones without the year's opening entry.
void statementselWithArchive(StatementData& data, QList<StatementSource>& sources)
{
    const Database main = MainDb();
    const Database archive = statementselArchive(data);
    // Without an archive the lines without the opening entry are not needed: they are read again
    // with it below.
    QList<StatementLine> current;
    // Entry 1 is left out because the archive's lines already make up the balance it brings
    // forward; showing both would count it twice.
    if (!archive.isNothing())
        current = statementselQuery(main, data, statementselHeldEdiFrom, false, QStringLiteral(" AND ECR.NOECR>1"));
    QList<StatementLine> archived;
    if (!archive.isNothing() && !current.isEmpty()) {
        QDate limit;
        if (!statementselIsClosedYearCopy(main))
            limit = current.constLast().date;
        else
            limit = StatementBound(ReadPref(Pref::DateReouvertureExercice));
        archived = limit.isValid()
                       ? statementselQuery(archive, data, 0, true, QStringLiteral(" AND ECR.[DATE]<?"), {limit})
                       : statementselQuery(archive, data, 0, true);
    } else if (!archive.isNothing()) {
        // With no current line there is no date to stop at, so the archive is read for the whole
        // requested period.
        archived = statementselQuery(archive, data, 0, true);
    }
    // With no archived line to stand for the past, the current lines are read again with entry 1
    // included. Otherwise the archive goes in first, so that its lines come before the current
    // ones.
    if (archived.isEmpty())
        current = statementselQuery(main, data, statementselHeldEdiFrom, false);
    else
        sources.append(StatementSource{archive, true, archived, {}, {}});
    // Added even when it has no lines, so the current database is always the last source.
    sources.append(StatementSource{main, false, current, {}, {}});
}

// An empty or unreadable date gives an empty string, which StatementTitles uses to leave out that
// part.
QString statementselDotted(const QString& dateText)
{
    const QDate date = StatementBound(dateText);
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace

Database EarlierYearDb()
{
    return statementselEarlierDb();
}

// Setting a Nothing database turns the earlier year off: ReadStatementData then reads the main one
// even if the request asks for the earlier year.
void SetEarlierYearDb(const Database& db)
{
    statementselEarlierDb() = db;
}

void InstallStatementArchiveOpener(StatementArchiveOpener opener)
{
    statementselArchiveOpener() = std::move(opener);
}

Database OpenAccountArchive()
{
    // The first call fetches the installed opener, the second runs it. With none installed the
    // result is a Nothing database.
    return statementselArchiveOpener() ? statementselArchiveOpener()() : Database();
}

// An empty text gives an invalid date, which stands for "no bound"; callers test isValid before
// comparing.
QDate StatementBound(const QString& text)
{
    return text.isEmpty() ? QDate() : ValueDate(Variant(text));
}

// Splits on slashes, skipping empty parts and items that are not whole numbers; duplicates merge.
// "12/ 15/x//12" gives the keys 12 and 15.
QSet<qint32> StatementSelectionKeys(const QString& selection)
{
    QSet<qint32> keys;
    for (const QString& item : selection.split(u'/', Qt::SkipEmptyParts)) {
        bool number = false;
        const qint32 key = item.trimmed().toInt(&number);
        if (number)
            keys.insert(key);
    }
    return keys;
}

void StatementTitles(const StatementRequest& request, const QString& accountingDate, QString& title,
                     QString& subtitle)
{
    title = request.statementMode ? QStringLiteral("Relevé de compte") : QStringLiteral("Edition de compte");
    subtitle.clear();
    // Without any bound the accounting date goes into the title and the subtitle stays empty; with
    // at least one bound, the dates go into the subtitle only.
    if (request.dateFrom.isEmpty() && request.dateTo.isEmpty()) {
        title += QStringLiteral(" au ") + statementselDotted(accountingDate);
        return;
    }
    const QString from = statementselDotted(request.dateFrom);
    const QString to = statementselDotted(request.dateTo);
    if (!from.isEmpty())
        subtitle += QStringLiteral("À partir du ") + from + QStringLiteral(" - ");
    if (!to.isEmpty())
        subtitle += QStringLiteral("Jusqu'au ") + to;
}

void ReadStatementData(StatementData& data)
{
    const StatementRequest& request = data.request;
    const Database earlier = EarlierYearDb();
    // The earlier year is used only if requested and set; from here on it also rules out the
    // archive.
    const bool fromEarlier = request.earlierYear && !earlier.isNothing();
    Database read = fromEarlier ? earlier : MainDb();
    QList<StatementSource> sources;
    data.chosen = StatementSelectionKeys(request.selection);
    statementselAccount(read, request.cptNum, data.account);
    // An account no longer in the current database can still be stated from the archive. Only its
    // details are taken there; the lines follow the usual path below.
    if (!fromEarlier && request.withArchive && !data.account.found) {
        const Database archive = statementselArchive(data);
        if (!archive.isNothing())
            statementselAccount(archive, request.cptNum, data.account);
    }
    data.accountingDate = ReadPref(Pref::DateComptable, read);
    if (fromEarlier) {
        data.officeLine = ReadPref(Pref::IntituleEtude, read);
        const qint32 last = qint32(platform::Val(ReadPref(Pref::NoEcrDerniereEcrCloturee, read)));
        // Adding 1000000 and keeping six characters pads with zeros: 4521 becomes 1004521, then
        // "004521".
        data.entryNoText = QString::number(last + 1000000).right(6);
    } else {
        // Read once for every page of both passes.
        const ReportHeaderTexts header = ReadReportHeaderTexts(0);
        data.officeLine = header.officeLine;
        data.entryNoText = header.entryNoText;
    }
    StatementTitles(request, data.accountingDate, data.title, data.subtitle);
    // Cleared first, because a StatementData read a second time would otherwise keep journals of
    // the previous database.
    data.journals.clear();
    Recordset journals = read.OpenRecordset(QStringLiteral("SELECT JL, NCPT FROM CPT WHERE TYPE=2"), 4);
    for (; !journals.Eof(); journals.MoveNext())
        data.journals.insert(qint32(platform::Val(statementselText(journals, "JL"))), statementselText(journals, "NCPT"));
    journals.Close();
    if (data.account.found) {
        // The earlier year is read with posted lines only: a threshold of 0 switches off the
        // exception for high entry numbers.
        if (fromEarlier)
            sources.append(StatementSource{read, false, statementselQuery(read, data, 0, false), {}, {}});
        else if (data.account.type == 2) {
            // A journal takes the archive's lines with no date limit between the two databases,
            // and both queries leave out entries numbered 0 or below.
            if (request.withArchive) {
                const Database archive = statementselArchive(data);
                if (!archive.isNothing()) {
                    QList<StatementLine> archived =
                        statementselQuery(archive, data, 0, true, QStringLiteral(" AND ECR.NOECR>0"));
                    if (!archived.isEmpty())
                        sources.append(StatementSource{archive, true, archived, {}, {}});
                }
            }
            sources.append(StatementSource{read, false,
                                           statementselQuery(read, data, statementselJournalHeldFrom, false,
                                                             QStringLiteral(" AND ECR.NOECR>0")),
                                           {}, {}});
        } else if (request.withArchive)
            statementselWithArchive(data, sources);
        else
            sources.append(StatementSource{read, false, statementselQuery(read, data, statementselHeldEdiFrom, false),
                                           {}, {}});
    }
    data.sources = sources;
    data.beforeDebit = data.beforeCredit = 0;
    // Without a valid start date nothing lies before the period, so both sums stay at the 0 just
    // set.
    if (!data.account.found || !StatementBound(request.dateFrom).isValid())
        return;
    Database sums = read;
    // The sums come from a single database. If the period starts before the reopening date, the
    // movements preceding it are in the archive, so that one is summed instead; journals keep the
    // database already being read.
    if (!fromEarlier && data.account.type != 2 && request.withArchive) {
        const QDate reopening = StatementBound(ReadPref(Pref::DateReouvertureExercice));
        if (reopening.isValid() && StatementBound(request.dateFrom) < reopening) {
            const Database opened = statementselArchive(data);
            if (!opened.isNothing())
                sums = opened;
        }
    }
    statementselBefore(sums, data);
}

} // namespace kvb
