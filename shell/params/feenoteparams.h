// The fee-note settings of "Paramètres généraux" ("Taxe"): how the last numbers are shown and
// stored back, the option groups' stored codes, the land-registry offices and notaries' accounts
// offered, and the search of the last invoice or credit-note number of the year.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// "Dernier n° de taxe": the last four digits of the number plus 10000 (123 shows 0123).
QString FeeNoteNumberShown(const QString& stored);

// "Dernier n° de facture" / "Dernier n° d'avoir": the letter and the last five digits of the
// number plus 100000 (45 shows F00045); stored back as the number that follows the letter (45).
QString InvoiceNumberShown(QChar letter, const QString& stored);
QString InvoiceNumberStored(const QString& shown);
// The letter and the number on five digits.
QString InvoiceNumberText(QChar letter, int number);

// "Impression de factures": 0 "à la saisie des taxes", 1 "à la centralisation des taxes",
// 2 "à la saisie avec duplicata" ("0D"); any other number but 0 chooses the second.
int InvoicePrintChoice(const QString& stored);
QString InvoicePrintStored(int choice);

// "TVA": the stored "0", "1" or "2"; -1 (nothing chosen, nothing written) for any other value.
int VatParityChoice(const QString& stored);

// "Par défaut": the provision accounts of root 4422 but the capital-gains tax account, as
// "0001 - LABEL" (the last four digits of the account and its label without dots nor the word
// beginning "HYP").
QStringList LandRegistryOffices();
QString LandRegistryOfficeLabel(const QString& lib);

// "Compte collectif 'Notaires'": the first four characters of the general accounts of type 1
// beginning "46".
QStringList NotariesCollectiveAccounts();

// The question asked when the last invoice (True) or credit-note number is typed into.
QString LastNumberQuestion(bool invoice);

// The last number of the year's fee invoices or Perval invoices bearing the letter ("F" or "A"):
// the larger of the two, 0 when there is none.
int SearchLastInvoiceNumber(QChar letter, int year);

} // namespace kvb
