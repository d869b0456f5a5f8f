// The analytic label codes: the heads of two letters and "/" with which a label may begin («HY/»
// for land-registry fees), by which the analytic extraction, the DAS2 payee lookups and the entry
// checks classify lines. A program-wide table of 20 slots, numbered from 1, of which InitCodesLib
// fills the first eleven as code "=" text («HY/=Hypothèques»); readers skip the empty slots.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

constexpr int LabelCodeSlots = 20;

// Fills the table and installs the label test HasPrefixeLibAuto (core/text/accounts/libautoprefixhook.h)
// that saving an entry line asks. Called once, as the account windows of every class are made.
void InitCodesLib();

// Slot i (1 to 20), "" for an empty slot.
QString LabelCodeSlot(int i);

// The non-empty slots, in order: the list "Sélection du code analytique" shows them whole.
QStringList LabelCodeEntries();

// The label begins with one of the codes and does not end with " *": accepted as it is.
// Otherwise the user chooses a code in the question dialog's list of codes; a chosen code
// replaces a head of two characters and "/", or goes in front of the label: accepted. No choice:
// refused, the label as it was.
bool VerifPrefixeLib(QString& label);

} // namespace kvb
