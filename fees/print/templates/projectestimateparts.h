// What the pages of a project estimate share: the project's values as its header holds them, the
// rubric sums and the fonts.
#pragma once

#include "fees/templateedit/document/canevasdocument.h"

#include <QString>

#include <array>

namespace kvb {

struct ProjectEstimateData {
    explicit ProjectEstimateData(const CanevasDocument& doc);

    const CanevasDocument& doc;
    int basDePage = 0;  // QuelBasDePage
    int millesime = 0;  // the tariff in force for the decree option and the date
    QString title;      // "Projet : " + the file name without its extension
    std::array<double, 6> rubricSums{}; // index 1 to 5, every line counted, printed or not
    bool articleXiii = false;
    bool articleIv = false;

    QString Value(const char* key) const;
    QString ClientName() const { return Value("ADR1"); }
    // The address lines under the name: the three lines, then postcode and town.
    std::array<QString, 4> AddressLines() const;
    double Total() const;
    bool IsNot2() const { return Value("CANEVAS").trimmed().toUpper() == QStringLiteral("NOT2"); }
};

void ProjectEstimateFont(int size, bool bold, bool underline = false);

// Today as the estimate dates it, "DD.MM.YYYY".
QString ProjectEstimateToday();

// WrapPrintText without the blanks and line breaks it leaves after the last word.
int WrapEstimateText(const QString& text, QString& wrapped, qint32 width, bool keepParagraphs);

// The name word-wrapped in Arial 9 bold to width from (left, top), then the address lines in
// Arial 9, 16 pixels each. Returns the top of the line below.
qint32 DrawProjectClientAddress(const ProjectEstimateData& data, qint32 left, qint32 top, qint32 right, qint32 width);

// The chart page "VENTILATION DES FRAIS".
void DrawProjectChartPage(const ProjectEstimateData& data);

// The fee agreement page, when its conditions hold.
void DrawProjectFeeAgreement(const ProjectEstimateData& data);

} // namespace kvb
