// The coded fields of a lease (BAIL) with the captions users see them under, shared by the lease
// window, the lists and the prints, and the periods a year that convert a lease's amounts (per
// period) to and from its lots' (per year).
#pragma once

#include <QList>
#include <QString>

namespace kvb {

struct CodeCaption {
    int code = 0;
    QString caption;
};

// The choices of one coded field, in the order they are offered.
QList<CodeCaption> TypeBailCodes();       // TYPEBAIL
QList<CodeCaption> PeriodiciteCodes();    // PERIODICITE
QList<CodeCaption> TermeCodes();          // TERME
QList<CodeCaption> AvisDecaleCodes();     // AVISDECALE
QList<CodeCaption> TypeDbCodes();         // TYPEDB of leases and lots
QList<CodeCaption> TypeIndiceCodes();     // TYPEINDICE
QList<CodeCaption> JustifCodes();         // JUSTIFASSU, JUSTIFENTRETIEN
QList<CodeCaption> OuiNonCodes();         // NONINDEXABLE, NONINDEXABLEDG: 0 "Oui", 1 "Non"
QList<CodeCaption> LibCafCodes();         // ILIBCAF

// The caption of a code in a list; "" for a code the list does not hold.
QString CaptionOf(const QList<CodeCaption>& codes, int code);

// The caption of ALIGNECIVIL 1 for a periodicity; "" for a monthly lease, which has none.
QString AligneCivilCaption(int periodicite);

// DUREE of a lease type: 3 or 9 years, 0 for "Autre" (typed by the user).
int DureeOfTypeBail(int typeBail);

// The tooltip of the index choice, its four lines separated by character 13.
QString TypeIndiceTooltip();

// Periods a year of a PERIODICITE: 12, 4, 1, and 2 for 3 or any other value.
int PeriodsPerYear(int periodicite);

} // namespace kvb
