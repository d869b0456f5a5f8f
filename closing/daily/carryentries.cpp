#include "closing/daily/carryentries.h"

#include "closing/dayexport/dayexportfiles.h"
#include "closing/daily/closinglayout.h"
#include "accounts/entrynumbers/lastentryno.h"
#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/records/year/yearflags.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/workstation/posts/workstation.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/files/textfile.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobrecord.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kvb {

namespace {

constexpr Pref carryPrintWanted = Pref(104); // "Imprimer 'Ecriture à reporter'"

const QString carryRentSide = QStringLiteral("099997 REPORT GESTION");
const QString carryOffice = QStringLiteral("47520000 INCOMPATIBILITES");

// The fixed labels of the rent-management edition's client classes: credit side, debit side.
QString carryRentClassLabel(const QString& accountClass, bool credit)
{
    if (accountClass == QLatin1String("4111"))
        return QStringLiteral("099xxx CLIENTS LOC.");
    if (accountClass == QLatin1String("4112"))
        return QStringLiteral("099xxx CLIENTS PROP.");
    if (accountClass == QLatin1String("4113"))
        return credit ? QStringLiteral("099995 CLIENTS LOC. FERMAGES") : QStringLiteral("099996 CLIENTS LOC. FERMAGES");
    if (accountClass == QLatin1String("4114"))
        return credit ? QStringLiteral("099993 CLIENTS PROP. FERMAGES") : QStringLiteral("099994 CLIENTS PROP. FERMAGES");
    // Other classes have no fixed label there: the class number stands for it.
    return accountClass;
}

void carryAdd(std::vector<CarryRow>& rows, const QString& label, const QString& jl, double amount)
{
    auto row = std::find_if(rows.begin(), rows.end(), [&](const CarryRow& r) { return r.label == label && r.jl == jl; });
    if (row == rows.end())
        row = rows.insert(rows.end(), CarryRow{label, jl, 0});
    row->amount = ClosingAdd(row->amount, amount);
}

double carryBalance(platform::db::Database db, qint32 num, qint32 below)
{
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT SUM(MT) FROM ECR WHERE ") + QLatin1String(ClosingPostedSql) + QStringLiteral(" AND NUMCPT=? AND NOECR>0 AND NOECR<?"),
        platform::db::dbOpenSnapshot, {num, below});
    const double sum = rs.Eof() ? 0 : RoundMtFormat(rs.Value(0).number(), 0);
    rs.Close();
    return sum;
}

struct CarryColumns {
    int jlX1, jlX2, labelX1, labelX2, label2X1, label2X2, debitX1, debitX2, creditX1, creditX2;
};

CarryColumns carryColumns(const ClosingLayout& l)
{
    CarryColumns c{};
    c.jlX1 = l.left;
    c.jlX2 = c.jlX1 + 30;
    c.labelX1 = c.jlX2 + 3;
    c.labelX2 = c.labelX1 + l.labelWidth;
    c.label2X1 = c.labelX2 + 3;
    c.label2X2 = c.label2X1 + l.labelWidth;
    c.debitX1 = c.labelX2 + 3;
    c.debitX2 = c.debitX1 + l.amountWidth;
    c.creditX1 = c.debitX2 + 3;
    c.creditX2 = c.creditX1 + l.amountWidth;
    return c;
}

// A document's page: header, the bold titles between two full-width rules, the body font.
class CarryPage {
public:
    CarryPage(ClosingRun& run, QString subtitle) : run_(run), l_(run.Layout()), subtitle_(std::move(subtitle)) {}

    template <typename Titles>
    void Begin(Titles titles, int advance)
    {
        run_.EnsureJob();
        run_.BeginPage(subtitle_, page_);
        line_ = 0;
        l_.Font(true);
        titles(line_);
        l_.Rule(l_.left, l_.RuleRight(), l_.Top(line_) - 5);
        l_.Rule(l_.left, l_.RuleRight(), l_.Top(line_ + 1) + 5);
        l_.Font(false);
        line_ += advance;
        open_ = true;
    }
    void End()
    {
        if (open_)
            EndPrintPage();
        open_ = false;
        line_ = 0;
    }
    bool Open() const { return open_; }
    int& Line() { return line_; }

private:
    ClosingRun& run_;
    const ClosingLayout& l_;
    QString subtitle_;
    qint16 page_ = 0;
    int line_ = 0;
    bool open_ = false;
};

void carryPrint(ClosingRun& run, const CarryTable& table, bool rentEdition)
{
    const ClosingLayout& l = run.Layout();
    const CarryColumns c = carryColumns(l);
    CarryPage page(run, rentEdition ? QStringLiteral("Ecritures à reporter dans ") + Workstation().RentProgName
                                    : QStringLiteral("Ecritures à reporter en comptabilité"));
    const auto titles = [&](int line) {
        if (rentEdition) {
            l.Text(c.labelX1, c.labelX2, line, QStringLiteral("COMPTE DEBITE"), PrintJobAlign::Left);
            l.Text(c.label2X1, c.label2X2, line, QStringLiteral("COMPTE CREDITE"), PrintJobAlign::Left);
            l.Text(c.label2X2 + 3, c.label2X2 + 3 + l.amountWidth, line, QStringLiteral("MONTANT"), PrintJobAlign::Centre);
        } else {
            l.Text(c.jlX1, c.jlX2, line, QStringLiteral("JL"), PrintJobAlign::Left);
            l.Text(c.labelX1, c.labelX2, line, QStringLiteral("COMPTE"), PrintJobAlign::Left);
            l.Text(c.debitX1, c.debitX2, line, QStringLiteral("DEBIT"), PrintJobAlign::Centre);
            l.Text(c.creditX1, c.creditX2, line, QStringLiteral("CREDIT"), PrintJobAlign::Centre);
        }
    };
    double debit = 0, credit = 0;
    const auto totals = [&](int line) {
        l.Amount(c.debitX1, c.debitX2, line, debit);
        l.Amount(c.creditX1, c.creditX2, line, credit);
        l.TotalRules(c.debitX1, c.debitX2, line);
        l.TotalRules(c.creditX1, c.creditX2, line);
        l.Text(c.debitX1 - 100, c.debitX1, line, QStringLiteral("Total"), PrintJobAlign::Right);
    };
    const int montantX1 = c.label2X2 + 3, montantX2 = montantX1 + l.amountWidth;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const CarryRow& row = table.rows[i];
        if (std::fabs(row.amount) >= 0.01) {
            int& line = page.Line();
            if (line > l.pageLimit)
                page.End();
            if (page.Line() == 0)
                page.Begin(titles, 2);
            if (rentEdition) {
                QString debited = carryRentSide;
                if (row.jl != QLatin1String("71")) {
                    const ClosingJournal* journal = FindClosingJournal(run.Journals(), row.jl.toInt());
                    debited = journal != nullptr ? journal->ncpt + u' ' + journal->lib : QStringLiteral("?????? Centralisateur du journal ");
                }
                QString credited = row.label;
                if (row.amount < 0)
                    std::swap(debited, credited);
                l.Text(c.labelX1, c.labelX2, page.Line(), debited, PrintJobAlign::Left);
                l.Text(c.label2X1, c.label2X2, page.Line(), credited, PrintJobAlign::Left);
                l.Amount(montantX1, montantX2, page.Line(), std::fabs(row.amount));
            } else {
                l.Text(c.jlX1, c.jlX2, page.Line(), row.jl, PrintJobAlign::Left);
                l.Text(c.labelX1, c.labelX2, page.Line(), row.label, PrintJobAlign::Left);
                if (row.amount < 0) {
                    l.Amount(c.debitX1, c.debitX2, page.Line(), -row.amount);
                    debit = ClosingAdd(debit, -row.amount);
                } else {
                    l.Amount(c.creditX1, c.creditX2, page.Line(), row.amount);
                    credit = ClosingAdd(credit, row.amount);
                }
            }
            ++page.Line();
        }
        if (!rentEdition && int(i) + 1 == table.journalRows && page.Open() && page.Line() > 0) {
            totals(page.Line());
            page.Line() += 2;
            debit = table.dayTotal > 0 ? table.dayTotal : 0;
            credit = table.dayTotal > 0 ? 0 : -table.dayTotal;
        }
    }
    if (!page.Open())
        return;
    if (rentEdition) {
        l.Amount(montantX1, montantX2, page.Line(), std::fabs(table.vatTotal));
        l.Text(montantX1 - 300, montantX1, page.Line(),
               QStringLiteral("la TVA collectée issue des honoraires d'encaissement est de "), PrintJobAlign::Right);
        ++page.Line();
        l.Amount(montantX1, montantX2, page.Line(), std::fabs(table.crpcenTotal));
        l.Text(montantX1 - 300, montantX1, page.Line(), QStringLiteral("la CRPCEN issue des honoraires d'encaissement est de "),
               PrintJobAlign::Right);
    } else {
        totals(page.Line());
    }
    page.End();
}

// The totals of the client collectives as the export's REPORTCTL file holds them.
void carryCollectiveTotals(ClosingRun& run, const QString& controlFile)
{
    const ClosingLayout& l = run.Layout();
    const int codeX2 = l.left + l.codeWidth, debitX1 = codeX2 + 3, creditX1 = debitX1 + l.amountWidth + 3;
    CarryPage page(run, QStringLiteral("TOTAUX DES SOLDES DEBITEURS ET CREDITEURS DES BALANCES DES COMPTES 411"));
    page.Begin(
        [&](int line) {
            l.Text(l.left, codeX2, line, QStringLiteral("COMPTES"), PrintJobAlign::Left);
            l.Text(debitX1, debitX1 + l.amountWidth, line, QStringLiteral("DEBITEURS"), PrintJobAlign::Centre);
            l.Text(creditX1, creditX1 + l.amountWidth, line, QStringLiteral("CREDITEURS"), PrintJobAlign::Centre);
        },
        2);
    for (const QString& text : platform::ReadTextLines(controlFile)) {
        const QStringList fields = text.split(u'\t');
        l.Text(l.left, codeX2, page.Line(), fields.value(0) + QStringLiteral("  "), PrintJobAlign::Left);
        l.Amount(debitX1, debitX1 + l.amountWidth, page.Line(), ParseMt(fields.value(1)));
        l.Amount(creditX1, creditX1 + l.amountWidth, page.Line(), ParseMt(fields.value(2)));
        ++page.Line();
    }
    page.End();
}

// The client accounts whose balance changed side during the day, with their groups' totals.
void carrySideChanges(ClosingRun& run, const QString& sideChanges, qint32 lastClosed, qint32 last)
{
    platform::db::Database db = run.Db();
    const ClosingLayout& l = run.Layout();
    const int codeX2 = l.left + l.codeWidth, libX1 = codeX2 + 3, libX2 = libX1 + 200;
    const auto amountX1 = [&](int column) { return libX2 + 3 + column * (l.amountWidth + 3); };
    const auto amount = [&](int column, int line, double value) { l.Amount(amountX1(column), amountX1(column) + l.amountWidth, line, value); };
    const auto text = [&](int column, int line, const QString& value, qint32 align) {
        l.Text(amountX1(column), amountX1(column) + l.amountWidth, line, value, align);
    };
    CarryPage page(run, QStringLiteral("DEBITEURS DEVENUS CREDITEURS - CREDITEURS DEVENUS DEBITEURS"));
    const auto titles = [&](int line) {
        l.Text(l.left, codeX2, line, QStringLiteral("NUMERO"), PrintJobAlign::Left);
        l.Text(libX1, libX2, line, QStringLiteral("INTITULE"), PrintJobAlign::Left);
        const char* names[] = {"ANC. DEB.", "ANC. CRED.", "NOUV. DEB.", "NOUV. CRED.", "VARIATION"};
        for (int i = 0; i < 5; ++i)
            text(i, line, QLatin1String(names[i]), PrintJobAlign::Centre);
    };
    const QString sum = QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND NOECR");
    const auto balance = [&](const QString& comparison, qint32 bound, qint32 num) {
        platform::db::Recordset rs = db.OpenRecordset(sum + comparison + u'?', platform::db::dbOpenSnapshot, {num, bound});
        const double value = rs.Eof() ? 0 : RoundMtFormat(rs.Value(0).number(), 0);
        rs.Close();
        return value;
    };
    double overall = 0;
    std::vector<std::pair<QString, double>> groups;
    for (const QString& item : sideChanges.split(u'/', Qt::SkipEmptyParts)) {
        const qint32 num = item.toInt();
        if (num <= 0)
            continue;
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=?"),
                                                      platform::db::dbOpenSnapshot, {num});
        if (rs.Eof()) {
            rs.Close();
            continue;
        }
        const QString code = GetCptCode(rs), lib = ClosingField(rs, QStringLiteral("LIB")),
                      accountClass = ClosingField(rs, QStringLiteral("CLASSE"));
        rs.Close();
        if (page.Line() > l.pageLimit)
            page.End();
        if (page.Line() == 0)
            page.Begin(titles, 1);
        ++page.Line();
        const double before = balance(QStringLiteral("<"), lastClosed + 1, num), after = balance(QStringLiteral("<="), last, num);
        l.Text(l.left, codeX2, page.Line(), code, PrintJobAlign::Left);
        l.Text(libX1, libX2, page.Line(), lib, PrintJobAlign::Left);
        amount(before < 0 ? 0 : 1, page.Line(), std::fabs(before));
        amount(after < 0 ? 2 : 3, page.Line(), std::fabs(after));
        text(4, page.Line(), FormatMtDC(after, AmountFormat()), PrintJobAlign::Right);
        overall = ClosingAdd(overall, after);
        const QString group = accountClass + u' '
                              + (after < 0 ? QStringLiteral("CREDITEUR(S) DEVENU(S) DEBITEUR(S)") : QStringLiteral("DEBITEUR(S) DEVENU(S) CREDITEUR(S)"));
        auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == group; });
        if (found == groups.end())
            found = groups.insert(groups.end(), {group, 0.0});
        found->second = ClosingAdd(found->second, after);
    }
    if (!page.Open())
        return;
    l.Rule(l.left, l.RuleRight(), l.Top(page.Line() + 1) + 5);
    page.Line() += 2;
    text(3, page.Line(), QStringLiteral("TOTAL"), PrintJobAlign::Right);
    text(4, page.Line(), FormatMtDC(overall, AmountFormat()), PrintJobAlign::Right);
    for (const auto& [label, total] : groups) {
        ++page.Line();
        l.Text(amountX1(1), amountX1(3) + l.amountWidth, page.Line(), label, PrintJobAlign::Right);
        text(4, page.Line(), FormatMtDC(total, AmountFormat()), PrintJobAlign::Right);
    }
    page.End();
}

} // namespace

CarryTable BuildCarryTable(ClosingRun& run, const ClosingRange& range, bool rentEdition)
{
    platform::db::Database db = run.Db();
    CarryTable table;
    QList<platform::Variant> parameters;
    const QString where = ClosingRangeWhere(range, -1, false, parameters);
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NOECR, NUMJRL, MT, NCPT, LIB, CLASSE, LIBELLE FROM CPT, ECR WHERE ") + where + ClosingRangeOrder(range),
        platform::db::dbOpenSnapshot,
        parameters);
    const QString journalLabel = rentEdition ? carryRentSide : carryOffice;
    qint32 first = 0, last = 0;
    std::vector<std::tuple<QString, QString, QString, double>> lines; // NCPT, LIB, LIBELLE, MT of the general lines
    QStringList classes;
    const QString date = ReadPref(Pref::DateComptable, db);
    const QString crpcen = QStringLiteral("CRPCEN ") + FormatNum(platform::Variant(ParseMt(ResolveTaxeVar(QStringLiteral("CRP"), date)) * 100), AmountFormat())
                           + QStringLiteral(" % SUR HONORAIRES ");
    for (; !rs.Eof(); rs.MoveNext()) {
        // A duplicate's lines run by date: its bounds are still its lowest and highest numbers.
        const qint32 noecr = qint32(rs.Value("NOECR").number());
        first = first == 0 ? noecr : std::min(first, noecr);
        last = std::max(last, noecr);
        const int numjrl = int(rs.Value("NUMJRL").number());
        const double mt = rs.Value("MT").number();
        if (numjrl >= 1 && numjrl <= 40) {
            carryAdd(table.rows, journalLabel, QStringLiteral("%1").arg(numjrl, 2, 10, QLatin1Char('0')), mt);
            table.dayTotal = ClosingAdd(table.dayTotal, mt);
        }
        const QString ncpt = ClosingField(rs, QStringLiteral("NCPT")), label = ClosingField(rs, QStringLiteral("LIBELLE"));
        if (rentEdition) {
            if (!ncpt.startsWith(QLatin1String("4457")) && (ncpt.startsWith(QLatin1String("4352")) || ncpt.startsWith(QLatin1String("64552")))
                && label.startsWith(crpcen)) {
                if (ncpt.startsWith(QLatin1String("4352")))
                    table.crpcenTotal = ClosingAdd(table.crpcenTotal, mt);
                continue;
            }
            if (ncpt.startsWith(QLatin1String("4457")) && label.endsWith(QLatin1String("TVA S/HONORAIRES GESTION"))) {
                table.vatTotal = ClosingAdd(table.vatTotal, mt);
                continue;
            }
        }
        const QString accountClass = ClosingField(rs, QStringLiteral("CLASSE"));
        if (accountClass.isEmpty())
            lines.emplace_back(ncpt, ClosingField(rs, QStringLiteral("LIB")), label, mt);
        else if (!classes.contains(accountClass))
            classes << accountClass;
    }
    rs.Close();
    if (!rentEdition && std::fabs(table.dayTotal) >= 0.01)
        carryAdd(table.rows, carryOffice, QStringLiteral("71"), -table.dayTotal);
    std::stable_sort(table.rows.begin(), table.rows.end(), [](const CarryRow& a, const CarryRow& b) { return a.jl < b.jl; });
    table.journalRows = int(table.rows.size());
    for (const auto& [ncpt, lib, label, mt] : lines)
        carryAdd(table.rows, ncpt + u' ' + lib, QStringLiteral("71"), mt);
    for (int done = 0; done < classes.size(); ++done) {
        const QString& accountClass = classes[done];
        if (!run.StepText(QStringLiteral("Balance ") + accountClass + QStringLiteral("..."), done, int(classes.size())))
            break;
        double debitBefore = 0, creditBefore = 0, debitAfter = 0, creditAfter = 0;
        platform::db::Recordset accounts =
            db.OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE CLASSE=?"), platform::db::dbOpenSnapshot, {accountClass});
        for (; !accounts.Eof(); accounts.MoveNext()) {
            const qint32 num = qint32(accounts.Value("NUM").number());
            const double before = carryBalance(db, num, first), after = carryBalance(db, num, last + 1);
            (before < 0 ? debitBefore : creditBefore) += std::fabs(before);
            (after < 0 ? debitAfter : creditAfter) += std::fabs(after);
        }
        accounts.Close();
        QString classLabel = QStringLiteral("4110-");
        platform::db::Recordset collective = db.OpenRecordset(QStringLiteral("SELECT LIB FROM CPT WHERE TYPE=1 AND NCPT=?"),
                                                              platform::db::dbOpenSnapshot, {accountClass + QStringLiteral("0000")});
        classLabel += collective.Eof() ? QString() : ClosingField(collective, QStringLiteral("LIB"));
        collective.Close();
        const double creditVariation = RoundMtFormat(creditAfter - creditBefore, 0);
        const double debitVariation = RoundMtFormat(-(debitAfter - debitBefore), 0);
        if (std::fabs(creditVariation) >= 0.01)
            carryAdd(table.rows, rentEdition ? carryRentClassLabel(accountClass, true) : (classLabel + QStringLiteral(" CREDITEURS")).toUpper(),
                     QStringLiteral("71"), creditVariation);
        if (std::fabs(debitVariation) >= 0.01)
            carryAdd(table.rows, rentEdition ? carryRentClassLabel(accountClass, false) : (classLabel + QStringLiteral(" DEBITEURS")).toUpper(),
                     QStringLiteral("71"), debitVariation);
    }
    return table;
}

void PrintClosingCarry(ClosingRun& run, const ClosingRange& range)
{
    platform::db::Database db = run.Db();
    const bool rentEdition = Settings().RentEdition;
    const bool exportFolder = rentEdition && !Workstation().RentProgFolder.isEmpty();
    if (exportFolder) {
        if (IsDemoDatabase())
            return;
        const qint32 lastClosed = ReadPref(Pref::NoEcrDerniereEcrCloturee, db).toInt();
        const qint32 last = GetLastNoEcrRenum(QString(), db);
        QString sideChanges;
        const QString control = WriteReportFiles(lastClosed + 1, last, sideChanges, db);
        carryCollectiveTotals(run, control);
        if (!sideChanges.isEmpty())
            carrySideChanges(run, sideChanges, lastClosed, last);
        return;
    }
    if (ReadPref(carryPrintWanted, db) != QLatin1String("1"))
        return;
    const CarryTable table = BuildCarryTable(run, range, rentEdition);
    if (!run.Stopped())
        carryPrint(run, table, rentEdition);
}

} // namespace kvb
