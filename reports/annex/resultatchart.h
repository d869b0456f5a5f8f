// The income statement's page of charts: the products and the charges as two pies whose slices
// "Anx\Resultat.gra" of the data folder sets, from the values just computed.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kvb {

// A slice's sum: the numbers of the text read left to right, each value 1 to 899 added or taken
// off as the character before it says ("+", "-"; anything else counts it for nothing).
double ResultatSliceSum(const QString& expression, const std::function<double(int)>& value);

struct ResultatChart {
    QString title;      // the "-" line opening it, as it is
    QStringList slices; // "<label>=<amount>", the slices whose sum is not 0
    bool charges = false; // the file's last chart; the others are products
};

// The charts of the file's text that have a slice, in order.
QList<ResultatChart> ReadResultatCharts(const QString& text, const std::function<double(int)>& value);

// Prints the page of charts into the open job at ReportDate; nothing without the file.
void PrintResultatChart();

} // namespace kvb
