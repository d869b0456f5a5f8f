// The preparatory and control edition of the DAS2, in one job: the anomaly report of the
// declarable third parties, the official form's sheets (scanned pictures of "ANX\") filled three
// third parties a sheet, and the summary sheet with the office's identity and the column totals.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

// A declarable third party as the form prints it: amounts effective and in whole units.
struct Das2FormParty {
    QString ref, adr1, adr2, adr3, cp, loc, siret, category;
    bool person = false; // ISTATJUR 0
    bool categoryKnown = false;
    double commissions = 0, fees = 0;
};

// The declarable third parties, in TRI order.
QList<Das2FormParty> ReadDas2FormParties();

// The report's lines for one third party: "<REF> - <ADR1> : <message>" for a SIRET that is not 14
// digits, a category that does not exist, an incomplete address.
QStringList Das2FormAnomalies(const Das2FormParty& party);

// The name and address lines of a slot: "*" at the head of ADR1 prints ADR2 as the name.
struct Das2FormAddress {
    QString name, complement, number, street;
};
Das2FormAddress Das2FormAddressOf(const Das2FormParty& party);

// The sheet picture of sheet k (from 1): "DAS2T2.GIF", then "DAS2I1.GIF" and "DAS2I2.GIF" in turn.
QString Das2SheetPicture(int k);

// The edition under the title (the button's caption without "." in capitals); nothing after a
// cancelled print dialog or without any DAS2 row; the summary sheet alone when none is declarable.
void PrintDas2Form(const QString& title, const QString& caption);

} // namespace kvb
