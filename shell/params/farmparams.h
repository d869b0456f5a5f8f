// The farm-lease parameters: which control shows which parameter and how, in the order "Ok"
// writes them; the checks of the fields; the revision periods of the leases; the office's letter
// templates.
#pragma once

#include "core/records/prefs/prefnames.h"
#include "platform/vb/variant/variant.h"
#include "shell/params/paramforms.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

// The farm-lease window's fields in the order "Ok" writes them.
const QList<ParamField>& FarmParamFields();

// The check of a field when it is left: rates and amounts are put in the amount format, the
// default invoicing days (tags J01-J12) must exist in their month and are written on two digits.
// False with the message for a day that does not exist.
bool ValidFarmParamField(const QString& tag, QString& text, QString& message);

// A line of "Périodes de révision": a periodicity code and a revision date (Null when the leases
// have none).
struct FarmRevisionPeriod {
    QString moisFact;
    platform::Variant dtIndex;

    // The list's text: the code padded to 12 characters, a tab, the date.
    QString listText() const;
};

QList<FarmRevisionPeriod> ReadFarmRevisionPeriods();

// The leases of the period: lease number and tenant's title.
struct FarmPeriodLease {
    QString noBail;
    QString lib;
};
QList<FarmPeriodLease> ReadFarmPeriodLeases(const FarmRevisionPeriod& period);
// The leases of the period take the new revision date, at once.
void SetFarmRevisionDate(const FarmRevisionPeriod& period, const platform::Variant& date);

// The office's letter templates for owners (0), tenants (1) and third parties (2).
QString FarmTemplateFolderName(int kind);
// The native path of the kind's folder.
QString FarmTemplateFolder(int kind);
// The names of the kind's ".rtf" templates without their extension, "Lettre vierge" left out.
QStringList ListFarmTemplates(int kind);
// The native path of a template of the kind.
QString FarmTemplatePath(int kind, const QString& name);
// "Nouveau": the kind's "Lettre vierge.rtf" copied under the name given; False when the name is
// no plain file name or the copy failed.
bool NewFarmTemplate(int kind, const QString& name);
// The question asked before deleting a template.
QString FarmTemplateDeleteQuestion(int kind, const QString& name);

} // namespace kvb
