// The printed schedule of the supplier invoices still to pay, grouped by supplier (choice 1) or by
// owner (choice 2), with the tenant and the tenant share of each invoice and a subtotal under
// each group of two invoices or more.
#pragma once

#include <QString>

#include <vector>

namespace kvb {

struct SupplierScheduleRow {
    QString date;   // "DD.MM"
    QString party;  // choice 1 the owner (NCPT, AFF, LIB), choice 2 the supplier's REF
    QString label;
    double amount = 0; // to pay, positive
    QString tenant;
    QString share;  // the tenant share in the amount format, "" when none
    QString group;  // the supplier's REF, or the owner
};

// The invoices whose owner and supplier still exist, in the print's order.
std::vector<SupplierScheduleRow> SupplierScheduleRows(int choice);

// What goes on the pages: a group heading, an invoice, or a group's subtotal (amount), each on
// its line (0 the column headings, invoices from 2) of its page (from 1).
struct SupplierScheduleLine {
    enum Kind { Heading, Invoice, Subtotal } kind = Invoice;
    int page = 1;
    int line = 2;
    std::size_t row = 0; // the invoice's row, or the group's first row for a heading
    double amount = 0;   // a subtotal's
};
std::vector<SupplierScheduleLine> LayOutSupplierSchedule(const std::vector<SupplierScheduleRow>& rows);

// Imprime: the print dialog, the job with the progress window, and its output unless stopped.
// Nothing when the dialog is cancelled or the schedule is empty. True when the job went out.
bool PrintSupplierSchedule(int choice);

} // namespace kvb
