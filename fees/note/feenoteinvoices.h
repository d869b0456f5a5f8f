// What a stored fee note shows beside its lines: the invoices and credit notes it was invoiced
// under, and an amount of the note without its VAT.
#pragma once

#include "fees/note/feenote.h"

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>

namespace kvb {

struct FeeNoteInvoice {
    QString number; // NUMFAC
    QString date;   // DD/MM/YYYY
};

// The note's invoices and credit notes in the order of their increments, each once, without
// "F00000" (a project's changes) and the numbers ending "AV".
QList<FeeNoteInvoice> FeeNoteInvoices(qint32 noteNum);

// The "(HT : …)" shown beside an amount to pay: the amount divided by 1,206, as that label has
// always been worked out, whatever the note's VAT.
double FeeAmountBeforeVat(double amount);

// A date field as DD/MM/YYYY; empty when it holds no date.
QString FeeDateFieldText(const platform::Variant& value);

// The kinds of deed ITYPEACTE names, by position.
QStringList FeeActKinds();

} // namespace kvb
