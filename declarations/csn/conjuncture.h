// The conjuncture form: a monthly return of a few activity figures to the CSN (deeds, staff,
// products, charges, result, regulated cash, treasury; this year and the year before) taken from
// what the monthly dashboard recorded in VALENR, merged into the spreadsheet template
// "Formulaire_Conjoncture_excel.xml.xls" of the data folder's "ANX" and sent by mail.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

namespace kvb {

struct ConjunctureLine {
    QString caption;
    QString tagN;  // the VALENR variable and the template's placeholder, year N
    QString tagN1; // year N−1
    bool count = false; // a whole number, else an amount
    int maxLength = 14;
};

// The eight lines in window order.
const std::vector<ConjunctureLine>& ConjunctureLines();

// "Janvier 2024" … up to the month of the accounting date.
QStringList ConjunctureMonths(const QDate& accounting);

// GetValEnr: the last value recorded for the variable within the month of firstDay, 0 when the
// month has none.
double GetValEnr(const QString& variable, const QDate& firstDay, platform::db::Database database);

// ValidControl: the two office numbers and the amounts may not read 0 ("Ce champ est obligatoire
// !"); an amount is rewritten in the amount format, a count as a whole number.
bool ValidateConjunctureField(const QString& tag, QString& text, QString& message);

// The template with every "*tag*" replaced: values in the order given, then "*LIB_MOIS_AN*".
QString MergeConjunctureTemplate(QString templateText, const QList<QPair<QString, QString>>& values, const QString& month);

// "ANX\Formulaire_Conjoncture_excel.xml.xls" of the data folder; the output, "<CRPCEN>.xml.xls" of
// the data folder.
QString ConjunctureTemplatePath();
QString ConjunctureOutputPath(const QString& crpcen);

// MakeXLS: the output written from the template; false with a French message when the template is
// missing, unreadable or holds no placeholder, or the output cannot be written (no file is left then).
bool MakeConjunctureFile(const QList<QPair<QString, QString>>& values, const QString& month, const QString& outputPath,
                         QString& message);

// The shipped template written into "ANX" of dataFolder when missing; false when it could not be.
bool InstallConjunctureTemplate(const QString& dataFolder);

// The CSN's mailbox for the form: "Anx\ftpcom.ini" [CSN] Conjoncture, empty until set.
QString ConjunctureRecipient();

// The mail of the form: the subject "<CRPCEN> - Formulaire des informations conjoncturelles".
QString ConjunctureSubject(const QString& crpcen);

} // namespace kvb
