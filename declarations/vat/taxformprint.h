// The two paper forms printed over their scanned pages from "Anx\" of the data folder: the CA3
// return's two pages ("CA3-1.gif", "CA3-2.gif") and form 2646 ("2646-2018.GIF"). The pages are
// installation data: a missing page is left out of the CA3 print, and a missing 2646 page prints
// nothing.
#pragma once

#include <QMap>
#include <QString>

namespace kvb::declarations {

// What the CA3 window hands to its print.
struct Ca3PrintData {
    QMap<QString, QString> boxes; // by code: "1" … "32", "81" … "98", "DATE"
    QString correspondence;
    int month = 1;
    QString accountingDate;
    QString normalRate; // "20,00"
    QString dueDate;    // VatDueDateText
    QString vatNumber;  // the 18 characters
    bool transfer = false;
};

// The pages drawn into the open job, each only when its picture is there.
void DrawCa3Pages(const Ca3PrintData& data);

// What the 2646 window hands to its print: the boxes' texts by their index in the window.
struct Tim2646PrintData {
    QMap<int, QString> boxes;
    int month = 1;
    QString accountingDate;
    int paymentMode = 0; // 0 "Chèque", 1 "Virement", 2 "Carte bancaire", 3 "Numéraire"
};

// The page's picture path; "" when it is not there.
QString TaxFormPage(const QString& file);

// The page drawn into the open job; false (nothing drawn) without its picture.
bool DrawTim2646Page(const Tim2646PrintData& data);

} // namespace kvb::declarations
