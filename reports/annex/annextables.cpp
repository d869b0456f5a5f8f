#include "reports/annex/annextables.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheaderstate.h"
#include "print/pagelayout/pagelayoutvalues.h"

#include <QHash>

#include <cmath>

namespace kvb {

namespace {

using platform::db::Database;
using platform::db::Recordset;

constexpr double tablesScale = 3.78;
// Single line, centred vertically.
constexpr qint32 tablesLeftLine = 36;
constexpr qint32 tablesRightLine = 38;

struct TablesGroup {
    const char* root;
    const char* heading;
};

constexpr TablesGroup tablesPartners[] = {
    {"455", "(1) Comptes courants des notaires associés (455)"},
    {"107", "(1) Comptes des notaires associés (107)"},
    {"456", "(1) Associés, opérations sur le capital (456)"},
    {"488", "(2) Dont comptes de répartition périodique des charges et des produits (488)"},
};

constexpr TablesGroup tablesBanks[] = {
    {"512", "(1) Banques diverses (512)"},
    {"516", "(1) Entreprises d'investissement (516)"},
    {"517", "(1) Autres organismes financiers (517)"},
    {"518", "(1) Intérêts courus (518)"},
};

qint32 tablesUnits(double mm)
{
    return qint32(std::nearbyint(mm * tablesScale));
}

double tablesSum(Database database, const QString& sql, const QList<platform::Variant>& values)
{
    Recordset rs = database.OpenRecordset(sql, platform::db::dbOpenSnapshot, values);
    const double total = rs.Eof() ? 0 : RowNumber(rs, "TOT");
    rs.Close();
    return total;
}

// The table's place in the field: rows of R millimetres below the field's top.
class TablesCursor {
public:
    TablesCursor(const LayoutItem& field) : field_(field), row_(std::round(14 / tablesScale)) {}

    double row() const { return row_; }
    double e = 1;

    // From x millimetres of the field's left to its right edge, on row e.
    PrintJobRect from(double x, double height) const
    {
        return {tablesUnits(field_.X + x), tablesUnits(field_.Y + e), tablesUnits(double(field_.X) + field_.Width),
                tablesUnits(field_.Y + e + height)};
    }
    // An amount column ending at end millimetres from the page's left.
    PrintJobRect column(double end) const
    {
        return {tablesUnits(field_.X), tablesUnits(field_.Y + e), tablesUnits(end), tablesUnits(field_.Y + e + row_)};
    }
    qint32 top() const { return tablesUnits(field_.Y + e); }
    qint32 bottom() const { return tablesUnits(field_.Y + e + row_); }

private:
    const LayoutItem& field_;
    double row_;
};

QString tablesAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

void tablesGroup(TablesCursor& c, const TablesGroup& group, const QDate& date, Database database)
{
    const double debitEnd = AmountFormat().size() + 136;
    const double creditEnd = AmountFormat().size() + 165;
    PrintJobText(c.from(0, 2 * c.row()), QString::fromUtf8(group.heading), PrintJobAlign::WordWrap);
    c.e += 2 * c.row();
    const QString root = QString::fromLatin1(group.root);
    Recordset rs = database.OpenRecordset(
        QStringLiteral("SELECT NUM, NCPT, LIB FROM CPT WHERE LEFT(NCPT,%1)=? AND CLASSE='' ORDER BY NCPT").arg(root.size()),
        platform::db::dbOpenSnapshot, {root});
    double debits = 0, credits = 0;
    bool shown = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double balance = AnnexBalanceAt(qint64(RowNumber(rs, "NUM")), date, database);
        if (std::fabs(balance) <= 0.01)
            continue;
        if (!shown) {
            PrintJobText(c.from(5, c.row()), QStringLiteral("Compte"), PrintJobAlign::Left);
            PrintJobText(c.from(18, c.row()), QStringLiteral("Libellé"), PrintJobAlign::Left);
            PrintJobText(c.column(debitEnd), QStringLiteral("Solde débiteur"), tablesRightLine);
            PrintJobText(c.column(creditEnd), QStringLiteral("Solde créditeur"), tablesRightLine);
            c.e += c.row();
            shown = true;
        }
        PrintJobText(c.from(5, c.row()), RowText(rs, "NCPT"), PrintJobAlign::Left);
        PrintJobText(c.from(18, c.row()), RowText(rs, "LIB"), PrintJobAlign::Left);
        const bool debit = balance < -0.01;
        PrintJobText(c.column(debit ? debitEnd : creditEnd), tablesAmount(std::fabs(balance)), tablesRightLine);
        (debit ? debits : credits) = RoundMtFormat((debit ? debits : credits) + balance, 0);
        c.e += c.row();
    }
    rs.Close();
    if (shown) {
        PrintJobText(c.from(100, c.row()), QString(100, u'-'), tablesLeftLine);
        c.e += c.row();
        PrintJobText(c.from(70, c.row()), QStringLiteral("Totaux des Soldes  :  "), PrintJobAlign::Left);
        if (std::fabs(debits) > 0.01)
            PrintJobText(c.column(debitEnd), tablesAmount(std::fabs(debits)), tablesRightLine);
        if (credits > 0.01)
            PrintJobText(c.column(creditEnd), tablesAmount(credits), tablesRightLine);
        c.e += c.row();
    }
    c.e += c.row();
}

// The annex date, else the date being computed.
QDate tablesDate()
{
    const QDate annex = ArchTextDate(LayoutValues().AnnexDate);
    return annex.isValid() ? annex : ArchTextDate(ReportHeaderValues().ReportDate);
}

Database tablesDb(Database database)
{
    return database.IsOpen() ? database : MainDb();
}

// The clients of the categories named "...COLLECT...": debtors, creditors and settled at date,
// every line up to it counting.
void tablesLocalAuthorities(TablesCursor& c, const QDate& date, Database database)
{
    const QString clients = QStringLiteral(" FROM (CPT INNER JOIN CATCPT ON CATCPT.NUM=CPT.NUMCAT)%1 "
                                           "WHERE CATCPT.LIB LIKE '*COLLECT*' AND LEFT(CPT.CLASSE,2)='41'");
    QHash<qint64, double> balances;
    Recordset sums = database.OpenRecordset(QStringLiteral("SELECT ECR.NUMCPT AS K, SUM(ECR.MT) AS TOT")
                                                + clients.arg(QStringLiteral(" INNER JOIN ECR ON ECR.NUMCPT=CPT.NUM"))
                                                + QStringLiteral(" AND ECR.DATE<=? GROUP BY ECR.NUMCPT"),
                                            platform::db::dbOpenSnapshot, {date});
    for (; !sums.Eof(); sums.MoveNext())
        balances.insert(qint64(RowNumber(sums, "K")), RowNumber(sums, "TOT"));
    sums.Close();
    int debtors = 0, creditors = 0, settled = 0;
    double debit = 0, credit = 0;
    bool any = false;
    Recordset rs = database.OpenRecordset(QStringLiteral("SELECT CPT.NUM AS K") + clients.arg(QString()), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        any = true;
        const double balance = RoundMtFormat(balances.value(qint64(RowNumber(rs, "K"))), 0);
        if (balance < 0) {
            ++debtors;
            debit = RoundMtFormat(debit - balance, 0);
        } else if (balance > 0) {
            ++creditors;
            credit = RoundMtFormat(credit + balance, 0);
        } else {
            ++settled;
        }
    }
    rs.Close();
    if (!any)
        return;
    c.e += c.row();
    const qint32 top = c.top(), bottom = c.bottom();
    PrintJobText({300, top, 400, bottom}, QStringLiteral("Débiteurs"), PrintJobAlign::Right);
    PrintJobText({405, top, 505, bottom}, QStringLiteral("Créditeurs"), PrintJobAlign::Right);
    PrintJobText({510, top, 610, bottom}, QStringLiteral("Soldés"), PrintJobAlign::Right);
    c.e += c.row();
    const qint32 next = c.top(), nextBottom = c.bottom();
    PrintJobText(c.from(0, c.row()), QStringLiteral("CLIENTS 'Collectivités'"), PrintJobAlign::Left);
    auto counted = [](double total, int count) {
        return total > 0.01 ? tablesAmount(total) + QStringLiteral(" (") + QString::number(count) + QStringLiteral(")") : QString();
    };
    PrintJobText({300, next, 400, nextBottom}, counted(debit, debtors), PrintJobAlign::Right);
    PrintJobText({405, next, 505, nextBottom}, counted(credit, creditors), PrintJobAlign::Right);
    PrintJobText({510, next, 610, nextBottom}, QStringLiteral(" (") + QString::number(settled) + QStringLiteral(")"),
                 PrintJobAlign::Right);
}

} // namespace

double AnnexBalanceAt(qint64 account, const QDate& date, Database database)
{
    Recordset rs = database.OpenRecordset(QStringLiteral("SELECT NCPT, TYPE, JL, DEBIT, CREDIT FROM CPT WHERE NUM=?"),
                                          platform::db::dbOpenSnapshot, {double(account)});
    if (rs.Eof()) {
        rs.Close();
        return 0;
    }
    const int type = int(RowNumber(rs, "TYPE"));
    const QString ncpt = RowText(rs, "NCPT");
    const QString journal = RowText(rs, "JL");
    const double debit = RowNumber(rs, "DEBIT");
    const double credit = RowNumber(rs, "CREDIT");
    rs.Close();
    const QString after = QStringLiteral(" AND ECR.DATE>? AND (ECR.AVANCE=0 OR ECR.AVANCE IS NULL)");
    QString lines;
    platform::Variant key;
    if (type == 1) {
        lines = QStringLiteral(" FROM CPT INNER JOIN ECR ON ECR.NUMCPT=CPT.NUM WHERE CPT.CLASSE=?");
        key = ncpt.left(4);
    } else if (type == 2) {
        lines = QStringLiteral(" FROM ECR WHERE ECR.NUMJRL=? AND ECR.NOECR>0");
        key = double(journal.toInt());
    } else {
        lines = QStringLiteral(" FROM ECR WHERE ECR.NUMCPT=?");
        key = double(account);
    }
    const double negative = tablesSum(database, QStringLiteral("SELECT SUM(ECR.MT) AS TOT") + lines + after + QStringLiteral(" AND ECR.MT<0"),
                                      {key, date});
    const double positive = tablesSum(database, QStringLiteral("SELECT SUM(ECR.MT) AS TOT") + lines + after + QStringLiteral(" AND ECR.MT>0"),
                                      {key, date});
    // A journal's lines count the other way round.
    const double debitsAfter = type == 2 ? positive : -negative;
    const double creditsAfter = type == 2 ? -negative : positive;
    return RoundMtFormat((credit - creditsAfter) - (debit - debitsAfter), 0);
}

void PrintAnnexeAssocies(const LayoutItem& field, Database database)
{
    database = tablesDb(database);
    const QDate date = tablesDate();
    TablesCursor cursor(field);
    for (const TablesGroup& group : tablesPartners)
        tablesGroup(cursor, group, date, database);
}

void PrintAnnexeBanques(const LayoutItem& field, Database database)
{
    database = tablesDb(database);
    const QDate date = tablesDate();
    TablesCursor cursor(field);
    for (const TablesGroup& group : tablesBanks)
        tablesGroup(cursor, group, date, database);
    tablesLocalAuthorities(cursor, date, database);
}

} // namespace kvb
