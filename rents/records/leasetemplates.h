// The office's own letter templates: RTF files of the rent folder's "Modèles loyers\" (farm leases:
// "Modèles fermages\") for owners, tenants and third parties, each kind folder holding the blank letter "Lettre vierge.rtf"
// that new templates are copied from; and the general ones ("Entête vierge.rtf" of the rent
// folder, the RTF files of "Modèles loyers\"). Names typed for a template stay in its folder.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

enum class LeaseTemplateKind { Owners = 0, Tenants = 1, ThirdParties = 2, Other = 3 };

// Whose templates: the rent leases' or the farm leases'. A farm template made anew replaces one of
// the same name.
enum class LetterFamily { Rents, Farm };

// "<data folder>Gestion\".
QString RentLettersFolder();
// The kind's folder, ending with "\"; the "Modèles loyers\" folder for Other.
QString LeaseTemplateFolder(LeaseTemplateKind kind, LetterFamily family = LetterFamily::Rents);

// The templates of a kind, names without ".rtf", in name order; forModels leaves out "Lettre
// vierge" (the "Modèles" tab of both letter dialogs, and the farm leases' letter lists). Other lists "Entête vierge" when the rent folder has it, then "Modèles loyers\" + each
// name of that folder.
QStringList LeaseTemplates(LeaseTemplateKind kind, bool forModels, LetterFamily family = LetterFamily::Rents);

// The file of a template as its list shows it: under Other, the rent folder + the text.
QString LeaseTemplatePath(LeaseTemplateKind kind, const QString& name, LetterFamily family = LetterFamily::Rents);

// A name a template may take: not blank, no path separator, no "..", none of the characters a file
// name cannot hold nor "+".
bool LeaseTemplateNameValid(const QString& name);

// The kind's "Lettre vierge.rtf" copied as name + ".rtf"; False when refused or failed.
bool NewLeaseTemplate(LeaseTemplateKind kind, const QString& name, LetterFamily family = LetterFamily::Rents);
// Errors ignored.
void DeleteLeaseTemplate(LeaseTemplateKind kind, const QString& name, LetterFamily family = LetterFamily::Rents);
// False when the new name is refused, taken, or the file could not be renamed (kept as it was).
bool RenameLeaseTemplate(LeaseTemplateKind kind, const QString& name, const QString& newName,
                         LetterFamily family = LetterFamily::Rents);

} // namespace kvb
