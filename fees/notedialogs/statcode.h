// The statistics code of a fee line ("TI/" and the deed's tariff number) and the three codes that
// describe a property sale (new or old, negotiation, category), as the dialog DStatImmo and the
// sale panel of the fee window show them by list index.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The tariff numbers offered, in order; "XX - Autre" is the last.
const QStringList& StatTariffItems();
constexpr int kStatOtherItem = 16;
// The number of an item: its text before the first "-", trimmed ("58I").
QString StatItemNumber(const QString& item);
// The sale lists are open only for a sale (92).
bool StatItemIsSale(int index);

// The item that preselects a line's "Tarif" (trimmed, upper-cased, "TI/" removed); when none has
// that number, "XX - Autre", with the text to put in the code box when it reads as a number above 0.
struct StatPreselection {
    int index = kStatOtherItem;
    QString codeText;
};
StatPreselection PreselectStatItem(const QString& tarif);

// The code box is accepted when it reads "XX" or a number above 0.
bool IsStatCodeAccepted(const QString& text);
// The number kept from the code box: the text before its first "-", trimmed.
QString StatCodeNumber(const QString& text);

// The sale codes of a line: NEUF ("N", "A"), NEGO ("N", "O", "A"), TYPE ("M", "AP", "L", "AG", "T", "X").
struct StatSaleCodes {
    QString neuf;
    QString nego;
    QString type;
    bool operator==(const StatSaleCodes&) const = default;
};

// The dialog's preselection of its three lists from the codes: an empty code reads as the first
// item; an unknown category leaves its list (-1).
int StatNeufIndex(const QString& code);
int StatNegoIndex(const QString& code);
int StatTypeIndex(const QString& code);
// The codes written back from the lists' indexes.
StatSaleCodes StatCodesFromIndexes(int neuf, int nego, int type);

// The fee window's three combos: codes to combos when toCombos, else combos to codes.
void SyncStatCombos(bool toCombos, QString& type, int& typeCombo, QString& neuf, int& neufCombo, QString& nego,
                    int& negoCombo);

// The captions of the dialog's lists and of the fee window's combos, in code order.
const QStringList& StatNeufItems();
const QStringList& StatNegoItems();
const QStringList& StatTypeItems();
const QStringList& SaleComboNeufItems();
const QStringList& SaleComboNegoItems();
const QStringList& SaleComboTypeItems();

} // namespace kvb
