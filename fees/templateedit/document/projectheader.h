// The header of a project ("Généralités") without widgets (its combos are the fee note's, from
// fees/noteheader/feeregistries): the checks of its date, template name and "A taxer en" month,
// the stamps line reset
// of recent projects, the recompute on going to "Calculs", and what "Taxer le projet" asks and
// reads of the file.
#pragma once

#include "fees/templateedit/document/canevasdocument.h"

#include <QString>
#include <QStringList>

namespace kvb {

struct ProjectDateCheck {
    bool valid = false;
    QString text;         // what the field shows afterwards
    QString message;      // the refusal, "" when refused silently or accepted
    QString lastAccepted; // the last accepted date afterwards
};
// The deed date typed: completed against the accounting year; a change that would change the tariff
// of an existing project (its decree locked) is refused and the last accepted date comes back.
ProjectDateCheck CheckProjectDate(const QString& typed, int folderMillesime, int decreeOption, bool decreeLocked,
                                  const QString& lastAccepted);

// The template name typed (empty: "TAXE") must be one of the templates, upper case.
bool CheckProjectTemplate(QString& text, const QStringList& templates, QString& message);

// The "A taxer en" month, "MM/YYYY" once accepted.
bool CheckTaxerMonth(QString& text, QString& message);
// The month after the accounting date, which checking "A taxer en" offers.
QString MonthAfterAccountingDate();

// A recent project's first stamps line loses its quantity (dated 01/01/2006 or later) when the
// cell tested is filled; true when reset.
enum class StampsTest { Total, Quantity };
bool ResetStampsLine(CanevasDocument& doc, StampsTest test);
QString StampsResetMessage();

// Every line computed again in order, a "706120" line taking first its tariff variable's value at
// the project date, then the dependent lines.
void RecomputeProject(CanevasDocument& doc);

// The once-only warning of an existing project computed under another tariff than its date calls for.
QString TariffDateWarning(int projectMillesime, int dateMillesime);

// An address as compared before taking the client's: the non-blank name and address lines, then
// postcode and town, one a line. fields: name, three address lines, postcode, town.
QString ProjectAddressText(const QStringList& fields);

// The question when the project was planned for another accounting month; "" when none.
QString TaxerMonthQuestion(const QString& plannedMonth);
// The client account of a project file (its last "NUMCLI=" line), 0 when none.
qint32 ProjectClientOfFile(const QString& path);

} // namespace kvb
