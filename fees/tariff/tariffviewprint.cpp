#include "fees/tariff/tariffviewprint.h"

#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "platform/vb/format/format.h"

#include <QStringList>
#include <functional>

namespace kvb {

namespace {

constexpr int tariffprintLeft = 20;
constexpr int tariffprintTop = 80;
constexpr int tariffprintLine = 15;
constexpr int tariffprintLastLine = 60;
constexpr int tariffprintGap = 3;

struct TariffPrintColumn {
    const char* heading;
    int width;
    bool centred = false;
};

// One row as the print lays it: its cells and the lines it takes.
struct TariffPrintRow {
    QStringList cells;
    int lines = 1;
};

void tariffprintFont(int size, bool bold, bool underline)
{
    PrintJobFont(QStringLiteral("Arial"), qint16(size), bold, underline, false);
}

// The rows, paged: the counter passes 60 and the page ends; a new page starts with the header and
// the headings, which take two lines.
void tariffprintRun(const QString& title, const std::vector<TariffPrintColumn>& columns, const std::vector<TariffPrintRow>& rows)
{
    OpenPrintJob(title);
    int counter = 0;
    qint16 page = 0;
    const auto cellRect = [&columns](int column, int top, int lines) {
        int left = tariffprintLeft;
        for (int i = 0; i < column; ++i)
            left += columns[std::size_t(i)].width + tariffprintGap;
        return PrintJobRect{left, top, left + columns[std::size_t(column)].width, top + tariffprintLine * lines};
    };
    for (const TariffPrintRow& row : rows) {
        if (counter == 0) {
            ++page;
            NewPrintPage();
            PrintReportHeader(title, QString(), page, true, 0);
            tariffprintFont(9, true, true);
            for (std::size_t c = 0; c < columns.size(); ++c)
                PrintJobText(cellRect(int(c), tariffprintTop, 1), QString::fromUtf8(columns[c].heading), PrintJobAlign::Left);
            counter += 2;
        }
        const int top = tariffprintTop + tariffprintLine * counter;
        for (std::size_t c = 0; c < columns.size() && c < std::size_t(row.cells.size()); ++c) {
            tariffprintFont(columns[c].centred ? 8 : 9, false, false);
            PrintJobText(cellRect(int(c), top, row.lines), row.cells.at(qsizetype(c)),
                         columns[c].centred ? PrintJobAlign::Centre : PrintJobAlign::Left);
        }
        counter += row.lines;
        if (counter > tariffprintLastLine) {
            EndPrintPage();
            counter = 0;
        }
    }
    if (counter > 0)
        EndPrintPage();
    ClosePrintJob();
}

} // namespace

QString TariffViewPrintTitle(TariffView view, const QString& articleCaption)
{
    switch (view) {
    case TariffView::Standard:
        return QStringLiteral("Variables standard");
    case TariffView::FormalityTariffs:
        return QStringLiteral("Tarif formalités");
    case TariffView::FormalityLines:
        return QStringLiteral("Formalités");
    default:
        return articleCaption;
    }
}

void PrintTariffVariables(const QString& title, const std::vector<TariffVariableRow>& rows)
{
    std::vector<TariffPrintRow> printed;
    for (const TariffVariableRow& row : rows)
        printed.push_back({{row.name, row.value,
                            row.date.isNull() ? QString() : platform::Format(row.date, QStringLiteral("DD.MM.YYYY"))}});
    tariffprintRun(title, {{"Variable", 100}, {"Valeur", 500}, {"Date", 400}}, printed);
}

void PrintFormalityLines(const QString& title, const std::vector<FormalityLine>& lines)
{
    std::vector<TariffPrintRow> printed;
    for (const FormalityLine& line : lines) {
        QString tarif = line.tarif;
        QString value;
        if (LatestTariffValue(line.tarif, value))
            tarif += QStringLiteral("  (") + value + QLatin1Char(')');
        printed.push_back({{tarif, line.lib}});
    }
    tariffprintRun(title, {{"Tarif", 150}, {"Libellé", 500}}, printed);
}

void PrintTariffArticles(const QString& title, const std::vector<ArticleRow>& rows, int millesime)
{
    constexpr int labelWidth = 427;
    std::vector<TariffPrintRow> printed;
    // The wrapping measures in the rows' font.
    SetPrintJobMeasureFont(QStringLiteral("Arial"), 9, false, false, false, false);
    for (const ArticleRow& row : rows) {
        QString wrapped;
        const int lines = WrapPrintText(row.lib, wrapped, labelWidth - 15, true);
        printed.push_back({{row.article, row.tab5, wrapped, ArticleCategoryLabel(row.kind), ArticleCappingMark(row),
                            ArticleMinimumMark(row), ArticleReductionMark(row, millesime)},
                           qMax(1, lines)});
    }
    tariffprintRun(title,
                   {{"Article", 100}, {"T5", 30}, {"Libellé", labelWidth}, {"Cat.", 50}, {"E.", 20}, {"M.", 20}, {"R.", 50, true}},
                   printed);
}

} // namespace kvb
