#include "tasks/assets/assetprints.h"

#include "accounts/tasks/taskalert.h"
#include "core/amounts/amounts.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <array>
#include <cmath>
#include <optional>

namespace kvb {

namespace {

void assetprintsFont(bool bold, bool underline = false)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, underline, false);
}

// ---- The record sheet.

constexpr qint32 assetprintsSheetFoot = 1060;

void assetprintsLabel(qint32 top, qint32 left, qint32 right, const char* label)
{
    assetprintsFont(true);
    PrintJobText({left, top, right, top + 14}, QString::fromUtf8(label), PrintJobAlign::Left);
}

void assetprintsValue(qint32 top, qint32 left, qint32 right, const QString& value)
{
    assetprintsFont(false);
    PrintJobText({left, top, right, top + 14}, value, PrintJobAlign::Left);
}

void assetprintsScheduleRow(const QStringList& cells, qint32 top, bool heading)
{
    assetprintsFont(heading, heading);
    const qint32 edges[] = {110, 150, 240, 330, 420, 510, 600};
    for (int column = 0; column < 6 && column < cells.size(); ++column)
        PrintJobText({edges[column], top, edges[column + 1], top + 14}, cells[column],
                     column == 0 ? PrintJobAlign::Left : PrintJobAlign::Right);
}

void assetprintsSheetPage(qint16 page)
{
    NewPrintPage();
    PrintReportHeader(QStringLiteral("Fiche d'immobilisation"), QString(), page, true, 0);
}

// ---- The register.

struct RegisterColumn {
    qint32 left, right;
    const char* heading;
    qint32 align;
};

// Number, nature, purchase, start, price, VAT, base, rate, previous, year, cumulated, disposal date
// and price.
const RegisterColumn assetprintsColumns[] = {
    {10, 30, "", PrintJobAlign::Left},
    {33, 213, "NATURE", PrintJobAlign::Left},
    {216, 271, "DATE\r\nD'ACHAT", PrintJobAlign::Left},
    {274, 329, "DEBUT\r\nAMORT.", PrintJobAlign::Left},
    {332, 402, "PRIX\r\nD'ACHAT", PrintJobAlign::Right},
    {405, 475, "TVA\r\nDEDUCTIBLE", PrintJobAlign::Right},
    {478, 548, "BASE\r\nAMORT.", PrintJobAlign::Right},
    {551, 616, "TAUX", PrintJobAlign::Right},
    {619, 689, "AMORT.\r\nANTERIEURS", PrintJobAlign::Right},
    {692, 762, "AMORT.\r\nEXERCICE", PrintJobAlign::Right},
    {765, 835, "CUMUL", PrintJobAlign::Right},
    {848, 903, "CESSION\r\nDATE", PrintJobAlign::Left},
    {906, 976, "CESSION\r\nPRIX", PrintJobAlign::Right},
};
// The totalled columns.
constexpr std::array<int, 7> assetprintsTotalled = {4, 5, 6, 8, 9, 10, 12};
using Totals = std::array<double, 7>;

constexpr int assetprintsPageLines = 36;
constexpr int assetprintsSummaryLines = 39;

qint32 assetprintsTop(int line)
{
    return 96 + 14 * line;
}

QString assetprintsAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

void assetprintsHeadings()
{
    assetprintsFont(true);
    for (const RegisterColumn& column : assetprintsColumns) {
        if (*column.heading == 0)
            continue;
        const qint32 align = column.left == 33 ? PrintJobAlign::Left : PrintJobAlign::Centre;
        PrintJobText({column.left, assetprintsTop(0), column.right, assetprintsTop(2)}, QString::fromLatin1(column.heading), align);
    }
    PrintJobLine(10, assetprintsTop(3) - 1, 976, assetprintsTop(3) - 1);
    PrintJobLine(10, assetprintsTop(3) - 3, 976, assetprintsTop(3) - 3);
    assetprintsFont(false);
}

void assetprintsTotalsLine(int line, const char* label, const Totals& totals)
{
    const qint32 top = assetprintsTop(line);
    if (QByteArray(label) != "REPORT") {
        PrintJobLine(10, top - 5, 976, top - 5);
        PrintJobLine(10, top - 7, 976, top - 7);
    }
    PrintJobText({232, top, 332, top + 14}, QString::fromLatin1(label), PrintJobAlign::Right);
    for (std::size_t i = 0; i < assetprintsTotalled.size(); ++i) {
        const qint32 left = assetprintsColumns[assetprintsTotalled[i]].left;
        PrintJobText({left, top, left + 70, top + 14}, assetprintsAmount(totals[i]), PrintJobAlign::Right);
    }
}

// The account line shown above an account's assets: its number and name.
QString assetprintsAccountLine(const QString& ncpt, const QString& previous)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NCPT, LIB FROM CPT WHERE NCPT=?"), 0, {ncpt});
    const QString line = rs.Eof() ? previous : ValueText(rs.Value(u"NCPT")) + u' ' + ValueText(rs.Value(u"LIB"));
    rs.Close();
    return line;
}

// The cells of an asset's line, each amount added to the account's totals when printed.
QStringList assetprintsAssetCells(const AssetRecord& asset, int number, int year, Totals& totals)
{
    QStringList cells(13);
    std::array<std::optional<double>, 13> amounts{};
    cells[0] = QString::number(number);
    cells[1] = asset.nom;
    cells[2] = asset.achat;
    cells[3] = asset.debut;
    amounts[4] = asset.prix;
    if (asset.tva > 0)
        amounts[5] = asset.tva;
    amounts[6] = asset.base();
    cells[7] = AssetRateText(asset);
    double previous = asset.base();
    double current = 0;
    for (const ScheduleRow& row : LoadSchedule(asset.num)) {
        if (row.year.trimmed() == QString::number(year)) {
            previous = row.anterieur;
            current = row.montant;
            break;
        }
    }
    if (previous > 0)
        amounts[8] = previous;
    if (current > 0)
        amounts[9] = current;
    amounts[10] = previous + current;
    const QDate disposal = TaskBoxDate(asset.dtCession);
    if (disposal.isValid() && disposal <= QDate(year, 12, 31)) {
        cells[11] = asset.dtCession;
        if (std::abs(asset.prixCession) >= 0.01)
            amounts[12] = asset.prixCession;
    }
    for (std::size_t i = 0; i < assetprintsTotalled.size(); ++i) {
        const std::optional<double>& amount = amounts[assetprintsTotalled[i]];
        if (amount) {
            const double shown = ParseMt(assetprintsAmount(*amount));
            cells[assetprintsTotalled[i]] = assetprintsAmount(shown);
            totals[i] += shown;
        }
    }
    return cells;
}

void assetprintsCells(int line, const QStringList& cells)
{
    const qint32 top = assetprintsTop(line);
    for (int column = 0; column < cells.size(); ++column) {
        if (!cells[column].isEmpty())
            PrintJobText({assetprintsColumns[column].left, top, assetprintsColumns[column].right, top + 14}, cells[column],
                         assetprintsColumns[column].align);
    }
}

Totals assetprintsAdd(const Totals& a, const Totals& b)
{
    Totals sum{};
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] = a[i] + b[i];
    return sum;
}

struct RegisterPages {
    QString title, officeLine;
    qint16 page = 0;

    void open(const QString& subtitle)
    {
        NewPrintPage();
        ++page;
        DrawReportHeader(title, subtitle, page, officeLine, QString(), QString(), false, 0);
        assetprintsHeadings();
    }
};

} // namespace

int WriteAssetSheet(const AssetSheet& sheet)
{
    qint16 page = 1;
    assetprintsSheetPage(page);
    assetprintsLabel(99, 10, 110, "Compte IMMO.");
    assetprintsValue(99, 110, 210, sheet.ncptImmo);
    assetprintsLabel(99, 210, 310, "Compte AMORT.");
    assetprintsValue(99, 310, 410, sheet.ncptAmort);
    assetprintsLabel(127, 10, 110, "Désignation");
    assetprintsValue(127, 110, 410, sheet.nom);
    assetprintsLabel(155, 10, 110, "Date d'achat");
    assetprintsValue(155, 110, 180, sheet.achat);
    assetprintsLabel(155, 180, 300, "Date début d'amort.");
    assetprintsValue(155, 300, 400, sheet.debut);
    assetprintsLabel(169, 10, 110, "Prix TTC");
    assetprintsValue(169, 110, 180, sheet.prix);
    assetprintsLabel(169, 180, 230, "TVA");
    assetprintsValue(169, 230, 350, sheet.tva);
    assetprintsLabel(197, 10, 110, "Base Amort.");
    assetprintsValue(197, 110, 180, sheet.base);
    assetprintsLabel(211, 10, 110, "Type Amort.");
    assetprintsValue(211, 110, 180, sheet.method);
    if (sheet.declining) {
        assetprintsLabel(211, 180, 230, "Coeff.");
        assetprintsValue(211, 230, 350, sheet.coeff);
    }
    assetprintsLabel(225, 10, 110, "Durée");
    assetprintsValue(225, 110, 180, sheet.duree + QStringLiteral(" an(s)"));
    assetprintsLabel(253, 10, 110, "Date cession");
    assetprintsValue(253, 110, 180, sheet.dtCession);
    assetprintsLabel(267, 10, 110, "Prix cession");
    assetprintsValue(267, 110, 180, sheet.prixCession);
    assetprintsLabel(281, 10, 110, "Année rebut");
    assetprintsValue(281, 110, 180, sheet.anneeRebus);
    assetprintsFont(true);
    PrintJobText({260, 309, 560, 323}, sheet.scheduleTitle, PrintJobAlign::Left);
    qint32 top = 337;
    for (int row = 0; row < sheet.schedule.size(); ++row) {
        // A long schedule goes on to another page, under its headings again.
        if (top + 14 > assetprintsSheetFoot) {
            EndPrintPage();
            assetprintsSheetPage(++page);
            top = 99;
            if (!sheet.schedule.isEmpty()) {
                assetprintsScheduleRow(sheet.schedule.first(), top, true);
                top += 14;
            }
        }
        assetprintsScheduleRow(sheet.schedule[row], top, row == 0);
        top += 14;
    }
    EndPrintPage();
    return page;
}

bool PrintAssetSheet(const AssetSheet& sheet)
{
    const QString title = QStringLiteral("Fiche d'immobilisation");
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return false;
    {
        platform::ui::Hourglass busy;
        OpenPrintJob(title);
        WriteAssetSheet(sheet);
        ClosePrintJob();
    }
    DispatchPrintJob(answer);
    return true;
}

int WriteAssetRegister(int year)
{
    const QList<AssetRecord> assets = SelectAssetRegister(year);
    RegisterPages pages{QStringLiteral("LISTE DES IMMOBILISATIONS AU 31/12/") + QString::number(year),
                        ReadPref(Pref::IntituleEtude)};
    struct AccountTotals {
        QString line;
        Totals totals{};
    };
    QList<AccountTotals> accounts;
    QString accountLine;
    QString previousAccount;
    Totals totals{};
    bool pageOpen = false;
    bool first = true;
    int number = 0;
    int line = 0;
    int last = 0;
    const auto closeAccount = [&] {
        assetprintsTotalsLine(last + 2, "TOTAUX", totals);
        EndPrintPage();
        pageOpen = false;
        accounts.append({accountLine, totals});
    };
    for (const AssetRecord& asset : assets) {
        const QString shownLine = assetprintsAccountLine(asset.ncptImmo, accountLine);
        if (!first && asset.ncptImmo != previousAccount) {
            closeAccount();
            totals = {};
            number = 0;
        }
        accountLine = shownLine;
        if (pageOpen && line >= assetprintsPageLines) {
            assetprintsTotalsLine(last + 2, "S/TOTAUX", totals);
            EndPrintPage();
            pageOpen = false;
        }
        if (!pageOpen) {
            pages.open(accountLine);
            pageOpen = true;
            line = 5;
            if (number > 0) {
                assetprintsTotalsLine(4, "REPORT", totals);
                line = 6;
            }
        }
        assetprintsCells(line, assetprintsAssetCells(asset, ++number, year, totals));
        last = line++;
        previousAccount = asset.ncptImmo;
        first = false;
    }
    if (pageOpen)
        closeAccount();
    if (accounts.isEmpty())
        return pages.page;
    // The summary of the accounts.
    Totals grand{};
    pages.open(QStringLiteral("RECAPITULATIF"));
    line = 4;
    for (int index = 0; index < accounts.size(); ++index) {
        if (line >= assetprintsSummaryLines) {
            assetprintsTotalsLine(last + 2, "S/TOTAUX", grand);
            EndPrintPage();
            pages.open(QStringLiteral("RECAPITULATIF (suite)"));
            line = 4;
        }
        const qint32 top = assetprintsTop(line);
        PrintJobText({10, top, 30, top + 14}, QString::number(index + 1), PrintJobAlign::Left);
        PrintJobText({33, top, 271, top + 14}, accounts[index].line, PrintJobAlign::Left);
        for (std::size_t i = 0; i < assetprintsTotalled.size(); ++i) {
            const qint32 left = assetprintsColumns[assetprintsTotalled[i]].left;
            PrintJobText({left, top, left + 70, top + 14}, assetprintsAmount(accounts[index].totals[i]), PrintJobAlign::Right);
        }
        grand = assetprintsAdd(grand, accounts[index].totals);
        last = line++;
    }
    assetprintsTotalsLine(last + 2, "TOTAUX", grand);
    EndPrintPage();
    return pages.page;
}

void PrintListeImmobilisations(bool withDialog, const QString& date)
{
    const int year = date.right(4).toInt();
    if (SelectAssetRegister(year).isEmpty())
        return;
    if (!withDialog) {
        WriteAssetRegister(year);
        return;
    }
    const QString title = QStringLiteral("LISTE DES IMMOBILISATIONS AU ") + date;
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    {
        platform::ui::Hourglass busy;
        OpenPrintJob(title);
        PrintJobEngine().PageOrientation = 2;
        WriteAssetRegister(year);
        ClosePrintJob();
    }
    DispatchPrintJob(answer);
}

} // namespace kvb
