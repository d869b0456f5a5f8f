// The "Listing DAS2": for every third-party code found after a DAS2 prefix in the entry labels,
// the year's lines with their amount in a commission or fee column and the code's totals, so that
// wrongly coded entries show before the declaration: codes without a directory record read
// " (Absent de l'annuaire)", those not marked for the DAS2 " (Pas coché DAS2)".
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kvb {

struct Das2ListingLine {
    qint32 noEcr = 0;
    QDate date;
    QString account, piece, label;
    double amount = 0; // -MT, converted when in the other currency
    bool commission = false; // else the fees column
};

struct Das2ListingBlock {
    QString heading; // the code and its remark
    QStringList identity; // ADR1, ADR2, ADR3, postcode and town, the SIRET line; none without a record
    QList<Das2ListingLine> lines;
    double commissions = 0, fees = 0;
};

struct Das2ListingGroup {
    QString subtitle;
    QList<Das2ListingBlock> blocks; // only codes with lines in the year
};

// Every code of the labels, whatever their date, in order of first appearance by label.
QStringList Das2LabelCodes();

// Mode 0 by code (one group, codes ascending), 1 by category (codes without category first, then
// the categories by label). stop, when given, is asked between codes with the share of them
// handled, and ends the reading.
QList<Das2ListingGroup> ReadDas2Listing(int mode, const std::function<bool(double)>& stop = {});

// Asks for the output, repairs the transfer labels and prints the listing; nothing is printed
// when no code has a line in the year or the user stops it.
void PrintListingDAS2(int mode);

} // namespace kvb
