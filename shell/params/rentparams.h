// The rent parameters: which control shows which parameter and how, in the order "Ok" writes
// them; what a field becomes as it is left; the multi-line label; the building types.
#pragma once

#include "shell/params/paramforms.h"

#include <QList>
#include <QString>

namespace kvb {

// The rent window's fields in the order "Ok" writes them ("Libellé 'loyer'" apart, being
// several lines).
const QList<ParamField>& RentParamFields();

// Field tags: what a field's text becomes as it is left.
namespace renttag {
inline constexpr const char* Rate = "TX";
inline constexpr const char* Amount = "MT";
inline constexpr const char* Date = "DATE";
inline constexpr const char* Ics = "ICS";
} // namespace renttag

// The text of a field left: a rate as "##0.00", an amount in the amount format, a date
// completed as DD/MM/YYYY or emptied, the SEPA creditor identifier grouped "2/2/3/6" upper
// case. Other tags keep the text.
QString RentFieldLeft(const QString& tag, const QString& text);

// The six specific management-fee rates, given up when a rate on every collection is set.
const QList<int>& RentSpecificRates();
constexpr int RentRateOnEverything = 36;
bool RentRateOnEverythingSet(const QString& text);

// "Libellé 'loyer'" as stored: its non-blank lines, the first 20, joined by CR LF.
QString RentLabelLines(const QString& text);

// The default of "Libellé écriture reversement".
QString DefaultRemittanceLabel();

// A building type of the list: its row number (0 for one not yet in the table) and label.
struct BuildingType {
    int num = 0;
    QString lib;
};

QList<BuildingType> ReadBuildingTypes();
// The table becomes the list: rows updated or added in list order (ORDRE from 1), the rows
// the list no longer holds deleted; all or nothing.
void SaveBuildingTypes(const QList<BuildingType>& types);
// Whether lots are defined with the type.
bool BuildingTypeInUse(int num);

} // namespace kvb
