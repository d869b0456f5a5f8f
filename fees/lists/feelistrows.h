// The rows of the fee list window as it shows and prints them: the fields its query reads and
// the texts the grid makes of them.
#pragma once

#include "fees/lists/feelistselection.h"

#include <QDate>

namespace kvb {

struct FeeListRow {
    qint32 num = 0; // TAXE.NUM
    QString ntaxe;
    bool finished = false;
    QDate date;            // null when the note's date is not a date
    QString dateText;      // the stored date as read, for a date that is not one
    QString classe;
    QString ncpt;
    QString lib;
    QString objet;
    QString desc;
    QString canevas;
    QString ref;
    double total = 0;
    int inot2 = 0;
    int inot2Count = 0;
    int iemolrem = 0;
    int iemolremCount = 0;
    // Capping mode.
    double base = 0;
    QString tariff;
    double prorata = 0;
    double mt7062 = 0;
    double sum70611 = 0;
    double sum70612 = 0;
};

} // namespace kvb

// Moved, never copied, as the list grows.
Q_DECLARE_TYPEINFO(kvb::FeeListRow, Q_RELOCATABLE_TYPE);

namespace kvb {

QList<FeeListRow> LoadFeeList(const FeeListQuery& query, bool capping);

// "Objet": the object, preceded by the deed date as DD/MM/YYYY and a blank unless it begins with
// it, and by the template and "-" when the list is sorted by template.
QString FeeListObjectText(const FeeListRow& row, bool byTemplate);
// "Compte": the class, "-" and the account's title.
QString FeeListAccountText(const FeeListRow& row);
// "Not2" and "Remise": nothing when none is expected, letter + " (n)" when n were found,
// "manquant" when none.
QString FeeListAnnexText(int expected, int count, QChar letter);
// "Prorata": the share in percent, "37,50%", nothing for 0 or 1.
QString FeeListProrataText(double prorata);
// The client as the prints show it: class, "-", the account number on six digits, the title.
QString FeeListClientText(const FeeListRow& row);

} // namespace kvb
