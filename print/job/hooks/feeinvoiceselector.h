// Which rows of a fee note a fee document shows: the whole note for its statement, or one invoice
// or credit note by number, with all its rows, the rows of one invoicing date, or those invoiced on
// or after a date. A typed value, so that no caller hands SQL text to the print.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

struct FeeInvoiceSelector {
    enum class Dates {
        All,  // every row of the number
        On,   // DATEKVB equal to date
        From, // DATEKVB on or after date
    };

    QString number; // empty: the statement of the note
    Dates dates = Dates::All;
    QDate date;

    static FeeInvoiceSelector Statement() { return {}; }
    static FeeInvoiceSelector Invoice(const QString& number) { return {number, Dates::All, {}}; }
    static FeeInvoiceSelector InvoiceOn(const QString& number, const QDate& date) { return {number, Dates::On, date}; }
    static FeeInvoiceSelector InvoiceFrom(const QString& number, const QDate& date) { return {number, Dates::From, date}; }

    bool IsStatement() const { return number.isEmpty(); }
    bool operator==(const FeeInvoiceSelector&) const = default;
};

} // namespace kvb
