#include "fees/posting/feereportprint.h"

#include "core/amounts/amounts.h"
#include "core/amounts/debitcredit.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/cptcode.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <QStringList>
#include <algorithm>

namespace kvb {

namespace {

const QString feereportprintTitle = QStringLiteral("Report des taxes");

struct FeereportprintColumn {
    qint32 left;
    qint32 right;
};
constexpr FeereportprintColumn feereportprintCode{10, 75};
constexpr FeereportprintColumn feereportprintTitleCol{78, 273};
constexpr FeereportprintColumn feereportprintPiece{281, 326};
constexpr FeereportprintColumn feereportprintLabel{329, 577};
constexpr FeereportprintColumn feereportprintDebit{580, 655};
constexpr FeereportprintColumn feereportprintCredit{658, 733};

qint32 feereportprintY(int row)
{
    return 80 + 14 * row;
}

void feereportprintText(FeereportprintColumn column, int row, const QString& text, qint32 align = PrintJobAlign::Left)
{
    PrintJobText({column.left, feereportprintY(row), column.right, feereportprintY(row + 1)}, text, align);
}

void feereportprintFont(bool bold)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, false, false);
}

QString feereportprintAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

using FeereportprintTotals = DebitCreditSums;

// A caption at the left of the amounts and the two sums.
void feereportprintSums(int row, qint32 captionLeft, const QString& caption, const FeereportprintTotals& totals)
{
    feereportprintFont(true);
    PrintJobText({captionLeft, feereportprintY(row), 580, feereportprintY(row + 1)}, caption, PrintJobAlign::Left);
    feereportprintText(feereportprintDebit, row, feereportprintAmount(totals.debit), PrintJobAlign::Right);
    feereportprintText(feereportprintCredit, row, feereportprintAmount(totals.credit), PrintJobAlign::Right);
    feereportprintFont(false);
}

void feereportprintAmountRule(int row)
{
    PrintJobLine(feereportprintDebit.left, feereportprintY(row) - 1, feereportprintCredit.right, feereportprintY(row) - 1);
}

void feereportprintAmounts(int row, double mt)
{
    if (mt < 0)
        feereportprintText(feereportprintDebit, row, feereportprintAmount(-mt), PrintJobAlign::Right);
    else if (mt > 0)
        feereportprintText(feereportprintCredit, row, feereportprintAmount(mt), PrintJobAlign::Right);
}

// A new page: the report header, the headings of the section and their two rules.
void feereportprintPage(const QString& subtitle, qint16 page, const char* labelHeading)
{
    NewPrintPage();
    PrintReportHeader(feereportprintTitle, subtitle, page, true, 0);
    feereportprintFont(true);
    feereportprintText(feereportprintCode, 0, QStringLiteral("COMPTE"));
    feereportprintText(feereportprintTitleCol, 0, QStringLiteral("INTITULE"));
    feereportprintText(feereportprintPiece, 0, QStringLiteral("PIECE"));
    feereportprintText(feereportprintLabel, 0, QString::fromLatin1(labelHeading));
    feereportprintText(feereportprintDebit, 0, QStringLiteral("DEBIT"), PrintJobAlign::Centre);
    feereportprintText(feereportprintCredit, 0, QStringLiteral("CREDIT"), PrintJobAlign::Centre);
    PrintJobLine(10, feereportprintY(1) + 4, 735, feereportprintY(1) + 4);
    PrintJobLine(10, feereportprintY(1) + 6, 735, feereportprintY(1) + 6);
    feereportprintFont(false);
}

void feereportprintEntries(const std::vector<FeeReportRow>& rows)
{
    const QString subtitle = QStringLiteral("Ecritures portées en ") + Settings().EditionWord.trimmed().toLower();
    const QHash<qint32, FeeRowAccount> accounts = FeeRowAccounts(rows);
    qint16 page = 1;
    feereportprintPage(subtitle, page, "LIBELLE");
    int row = 2;
    FeereportprintTotals totals;
    for (const FeeReportRow& entry : rows) {
        const auto account = accounts.constFind(entry.cptNum);
        if (account == accounts.constEnd())
            continue;
        if (row > 60) {
            feereportprintAmountRule(row);
            feereportprintSums(row, 520, QStringLiteral("S/TOTAUX"), totals);
            EndPrintPage();
            feereportprintPage(subtitle, ++page, "LIBELLE");
            feereportprintSums(2, 520, QStringLiteral("REPORTS"), totals);
            row = 4;
        }
        feereportprintText(feereportprintCode, row, account->code);
        feereportprintText(feereportprintTitleCol, row, account->title);
        feereportprintText(feereportprintPiece, row, FeeReportVoucher(entry.piece));
        feereportprintAmounts(row, entry.mt);
        totals.add(entry.mt);
        QString wrapped;
        WrapPrintText(entry.label, wrapped, feereportprintLabel.right - feereportprintLabel.left - 15, false);
        for (const QString& part : wrapped.split(QStringLiteral("\r\n")))
            feereportprintText(feereportprintLabel, row++, part);
    }
    feereportprintAmountRule(row);
    feereportprintSums(row, 530, QStringLiteral("TOTAUX"), totals);
    EndPrintPage();
}

void feereportprintBreakdown(const FeeReportRun& run)
{
    const QString subtitle = QStringLiteral("Ventilation des comptes mouvementés");
    std::vector<const FeeReportLine*> lines;
    for (const FeeReportLine& line : run.lines) {
        if (FeeLineToPost(line) && run.titles.contains(line.account))
            lines.push_back(&line);
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const FeeReportLine* a, const FeeReportLine* b) { return a->account < b->account; });
    qint16 page = 1;
    feereportprintPage(subtitle, page, "TAXE");
    int row = 3;
    const auto nextRow = [&] {
        if (row > 50) {
            EndPrintPage();
            feereportprintPage(subtitle, ++page, "TAXE");
            row = 3;
        }
        return row++;
    };
    FeereportprintTotals account;
    FeereportprintTotals class4;
    FeereportprintTotals class7;
    QString current;
    const auto closeAccount = [&] {
        const int at = nextRow();
        feereportprintAmountRule(at);
        feereportprintSums(at, 530, QStringLiteral("TOTAUX"), account);
        account = {};
    };
    for (const FeeReportLine* line : lines) {
        if (line->account != current) {
            if (!current.isEmpty())
                closeAccount();
            current = line->account;
            const int at = nextRow();
            feereportprintFont(true);
            PrintJobText({10, feereportprintY(at), 270, feereportprintY(at + 1)},
                         current + QLatin1Char(' ') + run.titles.value(current), PrintJobAlign::Left);
            feereportprintFont(false);
            PrintJobLine(10, feereportprintY(at + 1), 735, feereportprintY(at + 1));
        }
        const int at = nextRow();
        const auto note = run.notes.constFind(line->note);
        if (note != run.notes.constEnd() && note->client != 0) {
            feereportprintText(feereportprintCode, at, AccountCode(note->clientClass, note->clientNcpt));
            feereportprintText(feereportprintTitleCol, at, note->clientTitle);
            if (line->invoice != u"F00000" && !line->invoice.startsWith(u'H'))
                feereportprintText(feereportprintPiece, at, line->invoice);
            feereportprintText(feereportprintLabel, at,
                               note->number + QLatin1Char(' ') + FeeNoteDateText(note->date) + QLatin1Char(' ') + note->object);
            feereportprintAmounts(at, line->amount);
        }
        account.add(line->amount);
        if (line->account.startsWith(u'4'))
            class4.add(line->amount);
        if (line->account.startsWith(u'7'))
            class7.add(line->amount);
    }
    if (!current.isEmpty())
        closeAccount();
    feereportprintSums(nextRow(), 430, QStringLiteral("TOTAUX CLASSE 4"), class4);
    feereportprintSums(nextRow(), 430, QStringLiteral("TOTAUX CLASSE 7"), class7);
    EndPrintPage();
}

} // namespace

void WriteFeeReportPrint(const FeeReportRun& run, const std::vector<FeeReportRow>& rows)
{
    feereportprintEntries(rows);
    feereportprintBreakdown(run);
}

} // namespace kvb
