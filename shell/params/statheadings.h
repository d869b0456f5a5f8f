// The headings of the charges (1) and products (2) statistics: 30 lines of a nature and its
// account roots, table STAT.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

constexpr int StatHeadingLines = 30;

struct StatHeading {
    QString nature;
    QString roots;
};

// The caption of the grid of the type.
QString StatGridCaption(int type);

// The type's headings by NUM, at most 30.
QList<StatHeading> ReadStatHeadings(int type);

// Replaces the type's rows by the 30 lines given (missing lines are written empty), all or
// nothing.
void SaveStatHeadings(int type, const QList<StatHeading>& lines);

} // namespace kvb
