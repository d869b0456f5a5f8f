/*
 * Writes the tab-separated files that hand a range of entries over to another program: the entries
 * themselves, the control totals of the client classes and, in detailed mode, the client accounts.
 * WriteReportFiles leads: it deletes the former files, has DayExportWriter turn the entries into
 * lines, then calls the two other writers. The paths written are kept in one shared record, from
 * which the list of files to confirm is made. Outside detailed mode client accounts are replaced
 * by a collective account with a debit or credit side, and the clients whose side changed over the
 * range are gathered for balancing lines.
 */
#include "closing/dayexport/dayexportfiles.h"

#include "accounts/records/classtable.h"
#include "closing/dayexport/gestionini8.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/text/strings/textclean.h"
#include "core/workstation/posts/workstation.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"
#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/conversions.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace kvb {

namespace {

constexpr Pref dayexportAdjustSides = Pref(436); // "Ajustement soldes débiteurs/créditeurs"

// The order of the lines in the control file. The last item, 4110, is also the one that receives
// the classes not listed.
const QStringList dayexportCollectiveOrder = {QStringLiteral("4111"), QStringLiteral("4113"), QStringLiteral("4112"),
                                              QStringLiteral("4114"), QStringLiteral("4110")};

platform::db::Database dayexportDb(platform::db::Database db)
{
    return db.isNothing() ? MainDb() : db;
}

// In detailed mode the lines keep the client's own code and gain two account numbers, and the
// accounts file is written; otherwise clients are merged into collective sides.
bool dayexportDetailed(platform::db::Database db)
{
    return ReadPref(Pref::ReportsTalvoWeb, db).toInt() != 0;
}

double dayexportRound(double amount)
{
    return RoundMtFormat(amount, 0);
}

QString dayexportAmount(double amount)
{
    return FormatNum(platform::Variant(amount), AmountFormat());
}

// Rounded to the amount precision, then without group separators or trailing zeros.
QString dayexportPlain(double amount)
{
    return platform::CStr(platform::Variant(dayexportRound(amount)));
}

// A field of one line: no tab nor line break may split the record.
QString dayexportField(QString text)
{
    // The pair goes first, so that one line break gives one space and not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    return text;
}

// The folder the files go to, created with its parents; errors show up as the first file fails.
QString dayexportFolder()
{
    const WorkstationSettings& settings = Workstation();
    const QString folder = platform::MapPath(
        settings.RentProgFolder + (settings.RentProgClientSub == 1 ? QLatin1String("FICHIERS_HF\\GESTION\\") : QLatin1String()));
    QDir().mkpath(folder);
    return folder;
}

// Only the program's own files: regular files of the folder whose name matches, any case.
void dayexportDelete(const QString& folder, const QString& pattern)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList({pattern}, QDir::Files | QDir::NoSymLinks | QDir::Hidden))
        QFile::remove(dir.filePath(name));
}

// For an accounting date of 15/03/2024 and entries 12 to 345, the prefix REPORT gives
// REPORT240315-000012-000345.TMP.
QString dayexportFileName(const QString& folder, const QString& prefix, qint32 first, qint32 last, platform::db::Database db)
{
    const QDate day = QDate::fromString(ReadPref(Pref::DateComptable, db), QStringLiteral("dd/MM/yyyy"));
    return QDir(folder).filePath(prefix + day.toString(QStringLiteral("yyMMdd")) + u'-'
                                 + QStringLiteral("%1").arg(first, 6, 10, QLatin1Char('0')) + u'-'
                                 + QStringLiteral("%1").arg(last, 6, 10, QLatin1Char('0')) + QStringLiteral(".TMP"));
}

double dayexportSum(platform::db::Database db, const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    const double sum = rs.Eof() ? 0 : rs.Value(0).number();
    rs.Close();
    return sum;
}

// 4112 stays 4112, while 4115 falls under 4110.
QString dayexportCollective(const QString& accountClass)
{
    return dayexportCollectiveOrder.mid(0, 4).contains(accountClass) ? accountClass : QStringLiteral("4110");
}

// "/12//34/" read item by item: the numbers above zero.
std::vector<qint32> dayexportSideChangeNums(const QString& sideChanges)
{
    // Empty items are dropped by the split, and an item that is no number is skipped.
    std::vector<qint32> nums;
    for (const QString& item : sideChanges.split(u'/', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint32 num = item.toInt(&ok);
        if (ok && num > 0)
            nums.push_back(num);
    }
    return nums;
}

// A journal's own account, the counterpart of each line entered in that journal.
struct DayexportJournal {
    QString ncpt;
    qint32 num = 0;
};

// The piece "A12" as "A0000012": one non-digit then digits only; any other piece stays.
QString dayexportPiece(const QString& piece)
{
    if (piece.size() <= 1 || piece.at(0).isDigit())
        return piece;
    const QString rest = piece.mid(1);
    for (const QChar c : rest) {
        if (c < u'0' || c > u'9')
            return piece;
    }
    QString value = rest;
    // Leading zeros go first so that pieces typed with different padding agree: "A0012" and "A12"
    // both give "A0000012". The last digit is kept, so "A000" gives "A0000000". More than seven
    // significant digits are kept whole, as the padding does not cut.
    while (value.size() > 1 && value.startsWith(u'0'))
        value.remove(0, 1);
    return piece.left(1) + value.rightJustified(7, u'0');
}

// Turns one range of entries into lines. An object serves one range: both maps are filled from the
// database during Lines and are not refreshed, so the entries must not change while it works.
class DayExportWriter {
public:
    DayExportWriter(platform::db::Database db, qint32 first, qint32 last)
        : db_(db), first_(first), last_(last), detailed_(dayexportDetailed(db))
    {
    }

    QStringList Lines(QString& sideChanges);
    bool HasLines() const { return hasLines_; }

private:
    void loadJournals();
    QString side(const QString& code, qint32 n);
    void centralisation(const QString& sideChanges, QStringList& lines);

    platform::db::Database db_;
    qint32 first_, last_;
    bool detailed_;
    bool hasLines_ = false;
    QHash<QString, DayexportJournal> journals_;
    QHash<QString, QString> sides_;
};

// Keyed by the journal's code JL. When two accounts share a code, the one with the lowest NUM is
// kept.
void DayExportWriter::loadJournals()
{
    platform::db::Recordset rs =
        db_.OpenRecordset(QStringLiteral("SELECT JL, NCPT, NUM FROM CPT WHERE TYPE=2 ORDER BY NUM"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString jl = rs.Value("JL").isNull() ? QString() : rs.Value("JL").text();
        if (!journals_.contains(jl))
            journals_.insert(jl, {rs.Value("NCPT").text(), qint32(rs.Value("NUM").number())});
    }
    rs.Close();
}

// Computing a side takes up to three queries and each client line needs two sides, so results are
// kept per account and entry number: a hundred lines of one client cost two computations.
QString DayExportWriter::side(const QString& code, qint32 n)
{
    const QString key = code + u'@' + QString::number(n);
    auto found = sides_.constFind(key);
    if (found == sides_.constEnd())
        found = sides_.insert(key, GetSoldeSide(code, n, db_));
    return found.value();
}

// Each entry line becomes one record with a debit account, a credit account and a positive amount.
// sideChanges is added to, not cleared, here; the caller passes it empty.
QStringList DayExportWriter::Lines(QString& sideChanges)
{
    loadJournals();
    QStringList lines;
    // Zero amounts are kept except on journal 95. Sorting by date, entry and line number fixes the
    // order of the records in the file.
    platform::db::Recordset rs = db_.OpenRecordset(
        QStringLiteral("SELECT ECR.DATE AS [EDATE], NOECR, MT, NUMJRL, PIECE, LIBELLE, CPT.NUM AS [CNUM], CLASSE, NCPT, LIB "
                       "FROM ECR, CPT WHERE NUMCPT=CPT.NUM AND AVANCE=0 AND NOECR>=? AND NOECR<=? "
                       "AND (NUMJRL<>95 OR MT<>0) ORDER BY ECR.DATE, NOECR, ECR.NUM"),
        platform::db::dbOpenSnapshot, {first_, last_});
    // Set before any line is skipped, so a range whose lines all drop out below still counts as
    // having lines. HasLines means something once Lines has run.
    hasLines_ = !rs.Eof();
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 journalNo = qint32(rs.Value("NUMJRL").number());
        // JL is looked up with two digits, so journal 5 is sought as "05". A line whose journal
        // has no account is left out, since its counterpart would be unknown.
        const auto journal = journals_.constFind(QStringLiteral("%1").arg(journalNo, 2, 10, QLatin1Char('0')));
        if (journal == journals_.constEnd())
            continue;
        const double mt = rs.Value("MT").number();
        const QString code = AccountCode(rs.Value("CLASSE").text(), rs.Value("NCPT").text());
        const qint32 num = qint32(rs.Value("CNUM").number());
        // A negative amount debits the line's account and credits the journal's: -50 on a client
        // gives the client as debit, the journal's account as credit and 50 as amount. A positive
        // one swaps the two.
        const bool lineDebit = mt < 0;
        QString debit = lineDebit ? code : journal->ncpt, credit = lineDebit ? journal->ncpt : code;
        const qint32 debitNum = lineDebit ? num : journal->num, creditNum = lineDebit ? journal->num : num;
        const double amount = lineDebit ? -mt : mt;
        QString piece = dayexportPiece(rs.Value("PIECE").isNull() ? QString() : rs.Value("PIECE").text());
        QString label = dayexportField((rs.Value("LIBELLE").isNull() ? QString() : rs.Value("LIBELLE").text()).toUpper());
        const bool client = IsClientAccountCode(code);
        // The client's code is about to be replaced by its collective, so the label is where the
        // code and name survive.
        if (!detailed_ && client)
            label = code + u' ' + rs.Value("LIB").text() + QStringLiteral(" - ") + label;
        // Tested after padding, so "F12" goes to the label as "F0000012" and the piece column is
        // left empty.
        if (piece.startsWith(u'F') || piece.startsWith(u'A')) {
            label += QStringLiteral(" - ") + piece;
            piece.clear();
        }
        // The side held just before the range is used for all of the client's lines, even if the
        // balance crosses zero midway. A client at "4111CRE" before the range and "4111DEB" at its
        // end keeps "4111CRE" on each line, and its number is noted for the balancing lines.
        if (!detailed_ && client) {
            const QString endSide = side(code, last_), startSide = side(code, first_ - 1);
            (lineDebit ? debit : credit) = startSide;
            // The slashes on both sides keep number 12 from being found inside "/112/", and the
            // search keeps a client from being noted twice.
            const QString item = u'/' + QString::number(num) + u'/';
            if (endSide != startSide && !sideChanges.contains(item))
                sideChanges += item;
        }
        const QString amountText = dayexportAmount(amount);
        QStringList fields = {platform::DateOfSerial(rs.Value("EDATE").dateSerial()).toString(QStringLiteral("dd/MM/yyyy")),
                              QStringLiteral("%1").arg(qint32(rs.Value("NOECR").number()), 6, 10, QLatin1Char('0')),
                              debit,
                              credit,
                              dayexportField(piece),
                              dayexportField(label),
                              amountText};
        if (detailed_) {
            fields << QString::number(debitNum) << QString::number(creditNum);
            // The formatted text is tested, not the amount, so a line that rounds to zero at the
            // displayed precision is dropped too.
            if (ParseMt(amountText) == 0)
                continue;
        }
        lines.append(fields.join(u'\t'));
    }
    rs.Close();
    // Has to come after the loop, when the list of clients whose side changed is complete.
    if (!detailed_ && ReadPref(dayexportAdjustSides, db_).toInt() == 1)
        centralisation(sideChanges, lines);
    return lines;
}

// Moves the final balance of each noted client from its former side to the new one, with one line
// per pair of accounts rather than per client.
void DayExportWriter::centralisation(const QString& sideChanges, QStringList& lines)
{
    // A pair of sides with the sum of the balances to move between them.
    struct Row {
        QString debit, credit, collective;
        double total = 0;
    };
    std::vector<Row> rows;
    for (const qint32 num : dayexportSideChangeNums(sideChanges)) {
        platform::db::Recordset account = db_.OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT FROM CPT WHERE NUM=?"),
                                                            platform::db::dbOpenSnapshot, {num});
        // A number with no account any more is passed over.
        if (account.Eof()) {
            account.Close();
            continue;
        }
        const QString code = GetCptCode(account);
        account.Close();
        const QString oldSide = side(code, first_ - 1);
        const QString collective = oldSide.left(4);
        const QString newSide = collective + (oldSide.endsWith(QLatin1String("DEB")) ? QStringLiteral("CRE") : QStringLiteral("DEB"));
        const double balance = dayexportRound(dayexportSum(
            db_, QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE AVANCE=0 AND NOECR<=? AND NUMCPT=?"), {last_, num}));
        // The range's lines were all put on the old side, so the whole final balance is moved. A
        // client going from "4111CRE" to a balance of -80 debits "4111DEB" and credits "4111CRE"
        // with 80. One going from "4111DEB" to +30 debits "4111DEB" and credits "4111CRE" with 30,
        // and both add up to 110 in one row.
        const QString debit = balance < 0 ? newSide : oldSide, credit = balance < 0 ? oldSide : newSide;
        auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.debit == debit && r.credit == credit; });
        if (row == rows.end())
            row = rows.insert(rows.end(), Row{debit, credit, collective, 0});
        row->total = dayexportRound(row->total + std::abs(balance));
    }
    const QString day = ReadPref(Pref::DateComptable, db_);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].total == 0)
            continue;
        // These lines are numbered from 100001 by the position of their row; a row skipped for a
        // zero total leaves its number unused.
        lines.append(QStringList{day, QStringLiteral("%1").arg(100000 + int(i) + 1, 6, 10, QLatin1Char('0')), rows[i].debit,
                                 rows[i].credit, QString(),
                                 QStringLiteral("CENTRALISATION DE LA VARIATION DES SOLDES DEB/CRE DES ") + rows[i].collective,
                                 dayexportAmount(rows[i].total)}
                         .join(u'\t'));
    }
}

// Chooses the columns of the accounts file but not their order, which is that of the table. A name
// the table lacks is simply left out.
const QStringList dayexportAccountFields = {
    QStringLiteral("NUM"),         QStringLiteral("DTDEPORTE"),    QStringLiteral("NCPT"),
    QStringLiteral("LIB"),         QStringLiteral("REF"),          QStringLiteral("DEBIT"),
    QStringLiteral("CREDIT"),      QStringLiteral("JFC_NOM"),      QStringLiteral("JFC_ADRESSE"),
    QStringLiteral("JFC_COMPADR1"), QStringLiteral("JFC_COMPADR2"), QStringLiteral("JFC_CODPOST"),
    QStringLiteral("JFC_VILLE"),   QStringLiteral("JFC_PAYS"),     QStringLiteral("JFC_TELEPH1"),
    QStringLiteral("JFC_TELEPH2"), QStringLiteral("JFC_TELEPHPORTABLE"), QStringLiteral("JFC_FAX1"),
    QStringLiteral("JFC_FAX2")};

// The tests go from particular columns to general ones: NCPT becomes the full account code,
// amounts are written plain and NUM without decimals. The text conversion at the end serves
// whatever is left.
QString dayexportAccountValue(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = rs.Value(field);
    if (field == QLatin1String("NCPT"))
        return GetCptCode(rs);
    if (field == QLatin1String("DEBIT") || field == QLatin1String("CREDIT"))
        return dayexportPlain(value.number());
    if (value.isNull() || value.isEmpty())
        return QString();
    if (field == QLatin1String("NUM"))
        return QString::number(qint64(value.number()));
    // A date with serial 0 stands for no date and is written empty.
    if (value.isDate() && value.dateSerial() == 0)
        return QString();
    QString text = platform::CStr(value);
    return StripTabsNewlines(text);
}

void dayexportWrite(const QString& path, const QStringList& lines)
{
    platform::WriteTextLines(path, lines, platform::TextEncoding::Windows1252, platform::LineEnd::CrLf);
}

} // namespace

// One record for the whole process, returned by reference because the writers below change it in
// place.
DayExportPaths& LastDayExport()
{
    static DayExportPaths paths;
    return paths;
}

QStringList DayExportFilesToConfirm()
{
    const DayExportPaths& paths = LastDayExport();
    // The report decides: without its path the list is empty, even if a control file was written.
    if (paths.report.isEmpty())
        return {};
    QStringList files{paths.report};
    for (const QString& path : {paths.control, paths.accounts}) {
        if (!path.isEmpty())
            files << path;
    }
    return files;
}

bool IsClientAccountCode(const QString& code)
{
    // True for "4111-00012", false for "4111" or "5121-00012": the class takes four characters and
    // the dash must follow it.
    return code.startsWith(QLatin1String("41")) && code.size() > 4 && code.at(4) == u'-';
}

// Gives the collective account and the side of the balance up to entry n, for example "4111DEB".
QString GetSoldeSide(const QString& accountCode, qint32 n, platform::db::Database db)
{
    db = dayexportDb(db);
    const QString accountClass = accountCode.left(4);
    // The part after the dash, from the sixth character on, is the account's NCPT.
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE CLASSE=? AND NCPT=?"),
                                                  platform::db::dbOpenSnapshot, {accountClass, accountCode.mid(5)});
    // An account that is not found keeps 0, and a zero balance falls on the credit side.
    double balance = 0;
    if (!rs.Eof()) {
        const QList<platform::Variant> parameters{qint32(rs.Value("NUM").number()), n};
        const QString sum = QStringLiteral("SELECT SUM(MT) AS TOT FROM ECR WHERE AVANCE=0 AND NUMCPT=? AND NOECR<=? AND ");
        // Lines with DEV=1 are summed apart and converted before being added. With a rate of 0.5,
        // -100 of them and +30 of the others give -50 + 30 = -20, hence "DEB".
        const double other = dayexportRound(dayexportSum(db, sum + QStringLiteral("DEV=1"), parameters) * Settings().CounterValueRate);
        balance = dayexportRound(other + dayexportSum(db, sum + QStringLiteral("(DEV=0 OR DEV IS NULL)"), parameters));
    }
    rs.Close();
    return dayexportCollective(accountClass) + (balance < 0 ? QStringLiteral("DEB") : QStringLiteral("CRE"));
}

// Returns the path of the control file; the report's own path is read from LastDayExport.
QString WriteReportFiles(qint32 first, qint32 last, QString& sideChanges, platform::db::Database db)
{
    db = dayexportDb(db);
    sideChanges.clear();
    LastDayExport().report.clear();
    const QString folder = dayexportFolder();
    // This pattern also matches the REPORTCTL and REPORTCPT files, so it has to run before those
    // are written.
    dayexportDelete(folder, QStringLiteral("REPORT*.TMP"));
    ConvertGestionIniCpt8();
    const QString path = dayexportFileName(folder, QStringLiteral("REPORT"), first, last, db);
    DayExportWriter writer(db, first, last);
    // The file is written even without lines. Its path is recorded only if the range had some,
    // which is what makes DayExportFilesToConfirm answer with an empty list otherwise.
    dayexportWrite(path, writer.Lines(sideChanges));
    if (writer.HasLines())
        LastDayExport().report = path;
    const QString control = WriteReportCtlFile(first, last, db);
    WriteReportCptFile(first, last, db);
    return control;
}

// The totals come from the DEBIT and CREDIT kept on the accounts, whatever the range: first and
// last serve in the file's name alone.
QString WriteReportCtlFile(qint32 first, qint32 last, platform::db::Database db)
{
    db = dayexportDb(db);
    LastDayExport().control.clear();
    const QString folder = dayexportFolder();
    dayexportDelete(folder, QStringLiteral("REPORTCTL*.TMP"));
    const QString path = dayexportFileName(folder, QStringLiteral("REPORTCTL"), first, last, db);
    std::map<QString, std::pair<double, double>> totals;
    QStringList seen;
    for (int i = 1; i <= ClassCount(); ++i) {
        const QString accountClass = ClassAt(i).Code();
        // A class code met twice in the table is summed once.
        if (!accountClass.startsWith(QLatin1String("41")) || seen.contains(accountClass))
            continue;
        seen << accountClass;
        const QString sum = QStringLiteral("SELECT SUM(%1) AS [TOT] FROM CPT WHERE CLASSE=? AND %2");
        // Debits minus credits of the accounts that meet the condition, each sum rounded before
        // the subtraction.
        const auto side = [&](const char* condition) {
            return dayexportRound(dayexportSum(db, sum.arg(QStringLiteral("DEBIT"), QLatin1String(condition)), {accountClass}))
                   - dayexportRound(dayexportSum(db, sum.arg(QStringLiteral("CREDIT"), QLatin1String(condition)), {accountClass}));
        };
        auto& total = totals[dayexportCollective(accountClass)];
        // Debit and credit balances are totalled apart and do not offset each other. Accounts of
        // 100/40 and 10/25 (debit/credit) give 60 and 15, the second being subtracted so that it
        // comes out positive. Classes sharing a collective add up here.
        total.first = dayexportRound(total.first + side("DEBIT>CREDIT"));
        total.second = dayexportRound(total.second - side("CREDIT>DEBIT"));
    }
    QStringList lines;
    for (const QString& collective : dayexportCollectiveOrder) {
        const auto found = totals.find(collective);
        // A collective with neither kind of balance gets no line, so the file can be empty.
        if (found == totals.end() || (found->second.first == 0 && found->second.second == 0))
            continue;
        lines << collective + u'\t' + dayexportPlain(found->second.first) + u'\t' + dayexportPlain(found->second.second);
    }
    dayexportWrite(path, lines);
    LastDayExport().control = path;
    return path;
}

void WriteReportCptFile(qint32 first, qint32 last, platform::db::Database db)
{
    db = dayexportDb(db);
    if (!dayexportDetailed(db))
        return;
    LastDayExport().accounts.clear();
    const QString folder = dayexportFolder();
    dayexportDelete(folder, QStringLiteral("REPORTCPT*.TMP"));
    const QString path = dayexportFileName(folder, QStringLiteral("REPORTCPT"), first, last, db);
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM CPT WHERE DEBIT<>0 OR CREDIT<>0 ORDER BY CLASSE, NCPT"), platform::db::dbOpenSnapshot);
    QStringList columns;
    const platform::db::FieldCollection fields = rs.Fields();
    for (int i = 0; i < fields.Count(); ++i) {
        // Upper case lets the names match the list however the table spells them. The order of
        // columns set here serves both the heading and the values, which keeps them aligned.
        const QString name = fields[i].Name().toUpper();
        if (dayexportAccountFields.contains(name))
            columns << name;
    }
    QStringList lines;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The heading comes with the first account, so without accounts the file stays empty.
        if (lines.isEmpty())
            lines << columns.join(u'\t');
        QStringList values;
        for (const QString& column : columns)
            values << dayexportAccountValue(rs, column);
        lines << values.join(u'\t');
    }
    rs.Close();
    dayexportWrite(path, lines);
    LastDayExport().accounts = path;
}

} // namespace kvb
