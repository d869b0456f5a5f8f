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

// amount divided by 1 + the VAT rate of the note's VAT type at its deed date.
double FeeAmountBeforeVat(double amount, const QString& deedDate, FeeVatType vatType);

// A date field as DD/MM/YYYY; empty when it holds no date.
QString FeeDateFieldText(const platform::Variant& value);

// The kinds of deed ITYPEACTE names, by position.
QStringList FeeActKinds();

} // namespace kvb
