#include "fees/posting/feereportrun.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/jet/jetsql.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QSet>

namespace kvb {

namespace {

QString feereportrunText(const platform::db::Recordset& rs, const char* field)
{
    return platform::Format(rs.Value(QLatin1String(field)));
}

qint32 feereportrunLong(const platform::db::Recordset& rs, const char* field)
{
    return static_cast<qint32>(platform::Val(feereportrunText(rs, field)));
}

// The interval's invoiced lines, as a condition on LIGNES_TAXE with its two bounds.
const char* const feereportrunInterval = "NUMFAC<>'' AND NUM>? AND NUM<=?";

} // namespace

bool FeeAccountInClasses(const QString& account, int maxClass)
{
    const QString number = account.trimmed();
    if (number.isEmpty())
        return false;
    for (const QChar c : number) {
        if (!c.isDigit())
            return false;
    }
    const int first = number.at(0).digitValue();
    return first >= 1 && first <= maxClass;
}

bool FeeLineToPost(const FeeReportLine& line)
{
    return line.pasReport == 0;
}

QString FeeNoteDateText(const platform::Variant& date)
{
    if (date.isDate())
        return platform::DateOfSerial(date.dateSerial()).toString(QStringLiteral("dd.MM.yyyy"));
    return platform::Format(date);
}

bool FeeReportBound(FeeReportRun& run)
{
    return RunUnderLockRec(lockrec::FeeInvoices, [&run] {
        run.mark = static_cast<qint32>(platform::Val(ReadPref(Pref::DernierNumLignesTaxeReporte)));
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT MAX(NUM) AS LAST FROM LIGNES_TAXE WHERE NUMFAC<>'' AND NUM>?"),
            platform::db::dbOpenSnapshot, {run.mark});
        run.bound = rs.Eof() ? 0 : feereportrunLong(rs, "LAST");
        rs.Close();
    });
}

void LoadFeeReportRun(FeeReportRun& run)
{
    run.lines.clear();
    run.notes.clear();
    run.general.clear();
    run.titles.clear();
    run.accountingDate = ReadPref(Pref::DateComptable).trimmed();
    if (run.bound <= run.mark)
        return;
    const QString interval = QString::fromLatin1(feereportrunInterval);
    const QList<platform::Variant> bounds{run.mark, run.bound};
    // The interval's lines are read by place and type, without a snapshot of them all first.
    const QByteArray linesSql =
        platform::db::TranslateJetSql(
            QStringLiteral("SELECT NUM, NUMJTX, NUMFAC, CPT, LIB, MT, STAT, PASREPORT FROM LIGNES_TAXE WHERE %1 ORDER BY NUM")
                .arg(interval))
            .sql.toUtf8();
    platform::db::NativeStatement lines(MainDb(), linesSql.constData());
    lines.BindInteger(1, run.mark);
    lines.BindInteger(2, run.bound);
    using platform::db::DaoType;
    const auto text = [&lines](int column, DaoType type) { return platform::Format(lines.Value(column, type)); };
    const auto number = [&text](int column, DaoType type) { return static_cast<qint32>(platform::Val(text(column, type))); };
    // The texts repeat from line to line (an invoice's lines, the fee accounts, their labels):
    // each distinct one is held once and shared, not allocated again for every line.
    QSet<QString> held;
    const auto shared = [&held](const QString& value) {
        const auto found = held.constFind(value);
        return found != held.constEnd() ? *found : *held.insert(value);
    };
    // The interval's width bounds its line count: one allocation, no copy while the lines come.
    run.lines.reserve(size_t(run.bound - run.mark));
    while (lines.Step()) {
        FeeReportLine line;
        line.num = number(0, DaoType::Long);
        line.note = number(1, DaoType::Long);
        line.invoice = shared(text(2, DaoType::Text).trimmed());
        line.account = shared(text(3, DaoType::Text).trimmed());
        line.label = shared(text(4, DaoType::Text));
        // The stored number itself: its text has the locale's decimal comma, where Val would stop.
        line.amount = lines.Value(5, DaoType::Double).number();
        line.tariff = shared(text(6, DaoType::Text));
        line.pasReport = number(7, DaoType::Integer);
        run.lines.push_back(std::move(line));
    }

    platform::db::Recordset notes = MainDb().OpenRecordset(
        QStringLiteral("SELECT TAXE.NUM AS NOTE, NTAXE, TAXE.DATE AS NOTEDATE, OBJET, TERMINE, NUMLF, CPT.NUM AS CLIENT, "
                       "CPT.NCPT AS CLIENTNCPT, CPT.CLASSE AS CLIENTCLASS, CPT.LIB AS CLIENTLIB FROM TAXE LEFT JOIN CPT ON "
                       "CPT.NUM=TAXE.NUMKVB WHERE TAXE.NUM IN (SELECT NUMJTX FROM LIGNES_TAXE WHERE %1)")
            .arg(interval),
        platform::db::dbOpenSnapshot, bounds);
    for (; !notes.Eof(); notes.MoveNext()) {
        FeeReportNote note;
        note.number = feereportrunText(notes, "NTAXE");
        note.date = notes.Value(u"NOTEDATE");
        note.object = feereportrunText(notes, "OBJET");
        note.settled = feereportrunLong(notes, "TERMINE") == 1;
        note.numLf = feereportrunLong(notes, "NUMLF");
        note.client = feereportrunLong(notes, "CLIENT");
        note.clientNcpt = feereportrunText(notes, "CLIENTNCPT").trimmed();
        note.clientClass = feereportrunText(notes, "CLIENTCLASS").trimmed();
        note.clientTitle = feereportrunText(notes, "CLIENTLIB");
        run.notes.insert(feereportrunLong(notes, "NOTE"), note);
    }
    notes.Close();

    platform::db::Recordset accounts = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, NCPT, CLASSE, LIB, IMPRLC FROM CPT WHERE NCPT IN (SELECT CPT FROM LIGNES_TAXE WHERE %1)")
            .arg(interval),
        platform::db::dbOpenSnapshot, bounds);
    for (; !accounts.Eof(); accounts.MoveNext()) {
        const QString ncpt = feereportrunText(accounts, "NCPT").trimmed();
        if (!run.titles.contains(ncpt))
            run.titles.insert(ncpt, feereportrunText(accounts, "LIB"));
        FeeReportAccount account;
        account.num = feereportrunLong(accounts, "NUM");
        account.classe = feereportrunText(accounts, "CLASSE").trimmed();
        account.letterCheque = feereportrunLong(accounts, "IMPRLC") == 1;
        if (account.classe.isEmpty())
            run.general.insert(ncpt, account);
    }
    accounts.Close();
}

FeeAccountCheck CheckFeeAccounts(const FeeReportRun& run, const std::function<bool(int done, int total)>& progress)
{
    FeeAccountCheck check;
    std::vector<const FeeReportLine*> checked;
    for (const FeeReportLine& line : run.lines) {
        if (FeeLineToPost(line) && FeeAccountInClasses(line.account, 7))
            checked.push_back(&line);
    }
    const int total = static_cast<int>(checked.size());
    for (int done = 0; done < total; ++done) {
        if (!run.titles.contains(checked[size_t(done)]->account)) {
            check.missing = checked[size_t(done)]->account;
            return check;
        }
        if (progress && !progress(done + 1, total)) {
            check.stopped = true;
            return check;
        }
    }
    return check;
}

} // namespace kvb
