// The rows of the supplier-invoice schedule (FACTECH) as the schedule window lists and edits
// them. An invoice row has MT above 0 and no NUMECHLIEE; a credit-note row points to its invoice
// through NUMECHLIEE and is listed, printed, paid and deleted with it. VIR holds the payee's ten
// bank fields separated by TAB, LC the cheque's five address lines, an unused sixth and the two
// order lines separated by CR.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

// The list's sort items: by due date, by account name, by amount.
enum class ScheduleSort { DueDate = 0, Account = 1, Amount = 2 };

// One line of the list: an invoice, or one of its credit notes right under it.
struct ScheduleLine {
    QDate date;          // of the posted entry
    QDate due;           // the invoice's
    QString piece;       // payment kind (credit notes: empty)
    qint32 numCpt = 0;
    QString accountCode; // GetCptCode
    QString accountName;
    double mt = 0;
    QString lib;
    qint32 noEcr = 0;
    qint32 key = 0;      // the invoice's NUM, also on its credit notes
    bool creditNote = false;
};

// The invoices whose account name begins with filter ("*" first: contains it), each followed by
// its credit notes, in the sort's order. Zero-amount invoices and orphan credit notes never show.
QList<ScheduleLine> LoadScheduleLines(const QString& filter, ScheduleSort sort);

// The Like pattern of the filter: the typed text taken literally, a leading "*" kept as a
// wildcard, a "*" appended.
QString ScheduleFilterPattern(const QString& filter);

// The ten bank fields of VIR, and the eight cheque fields of LC; missing fields are "".
QStringList SplitScheduleBank(const QString& vir);
QStringList SplitScheduleCheque(const QString& lc);
QString JoinScheduleBank(const QStringList& fields);
// Address lines 1–5, an empty sixth, then the two order lines.
QString JoinScheduleCheque(const QStringList& addressLines, const QString& order1, const QString& order2);

// The ISO code between the brackets of a country field ("FRANCE [FR]" → "FR"), "" when none.
QString ScheduleCountryCode(const QString& country);

// The invoice row of that NUM with what the frame shows; num 0 when it no longer exists.
struct ScheduleInvoice {
    qint32 num = 0;
    qint32 numCpt = 0;
    QString piece;
    QDate due;
    double mt = 0;
    QString lib;
    QStringList bank;   // ten fields
    QStringList cheque; // eight fields
};
ScheduleInvoice ReadScheduleInvoice(qint32 num);

// Writes one column of the invoice row (DTECH, PIECE, LC or VIR) when the row still exists;
// false when another workstation deleted it meanwhile.
bool SaveScheduleColumn(qint32 num, const QString& column, const platform::Variant& value);

// Deletes the invoice row; its credit notes stay in the table, no longer listed.
void DeleteScheduledInvoice(qint32 num);

// An invoice saved before IBANs existed (EDI version "8.5" or later, IBAN empty, bank code
// filled): for transfers from an account of RIB format, the IBAN and BIC the RIB converter
// derives, with "FRANCE [FR]"; the row's VIR rewritten with its ten fields in any case. True
// when VIR was rewritten.
bool RefreshScheduleBank(qint32 num);

} // namespace kvb
