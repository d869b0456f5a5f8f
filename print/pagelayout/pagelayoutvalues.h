// The program-wide values that the field codes of page-layout files print. Their owners fill them
// before a layout page is drawn: the annex computation (values, comparison columns, the form being
// computed), the annex date dialog, the Perval and consignation windows, the inspection windows
// (value markers) and the daily closing (its number and print title).
#pragma once

#include "platform/db/files/database.h"

#include <QList>
#include <QString>

#include <array>

namespace kvb {

// Highest code of the annex values and of the comparison columns.
inline constexpr int AnnexValueLast = 1030;
inline constexpr int AnnexColumnLast = 900;

// The Perval invoice being printed.
struct PervalPrintValues {
    QString Folio;
    // Recipient lines 0 to 4 (address), 5 telephone, 6 fax, 7 e-mail.
    std::array<QString, 8> AddressLines;
    QString InvoiceNo;
    QString InvoiceDate;
    QString RequestDate;
    QString VatRateText;
    QString Count;
    double UnitPrice = 0;
    double NetAmount = 0;
    double VatAmount = 0;
    double GrossAmount = 0;
    // Per deed line, from 1: repertory number, date and description.
    QList<QString> DeedRepertory;
    QList<QString> DeedDate;
    QList<QString> DeedDescription;
};

// The consignation form being printed.
struct ConsignationPrintValues {
    double Amount = 0; // above 0 a consignation, below 0 a release
    QString CaseText;
    QString Reference;
};

// The period boxes of the CRPCEN declaration window while its form is computed.
struct CrpcenPeriodValues {
    std::array<QString, 2> PeriodText; // "<month> <year>" of the first and second box
    int FirstPeriodIndex = -1;         // selected index of the first box
};

// The partners' and banks' tables of the annexes (codes 2000 and 2001) are drawn by the annex
// computation, which installs them; not installed, the codes draw nothing. They draw inside the
// field (its place in millimetres).
struct LayoutItem;
using AnnexTableDrawer = void (*)(const LayoutItem& field, platform::db::Database db);

struct PageLayoutValues {
    std::array<double, AnnexValueLast + 1> AnnexValues{};
    // Columns 1 and 2 (index 0 unused) of the comparison layouts.
    std::array<std::array<double, AnnexColumnLast + 1>, 3> AnnexColumns{};
    // "DD/MM/YYYY": the date the annexes are printed for.
    QString AnnexDate;
    PervalPrintValues Perval;
    ConsignationPrintValues Consignation;
    CrpcenPeriodValues Crpcen;
    // The form being computed takes its letter codes from DECLCRP (a CRPCEN declaration or a
    // consignation form) instead of FICCSN.
    bool CrpcenOrConsignationForm = false;
    // Inspection prints number the values they print: "#n" beside each, code n-th in the list.
    bool ValueMarkers = false;
    int ValueMarkerCount = 0;
    QList<int> ValueMarkerCodes;
    // Set by the daily closing around its prints.
    QString ClosingNumberText;
    QString ClosingPrintTitle;
    AnnexTableDrawer PartnersTable = nullptr;
    AnnexTableDrawer BanksTable = nullptr;
};

PageLayoutValues& LayoutValues();

} // namespace kvb
