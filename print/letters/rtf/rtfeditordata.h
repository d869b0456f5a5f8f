// What the letters window of the RTF editor gives its editor: the office's letterhead text, from
// which the letterhead picture is made, the list of fields the user can insert, and the folders
// of its letters and of the accounts' attached documents.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// Items separated by tabs: "***", the office's title, notary, two address lines, postcode and
// locality, telephone, fax, the e-mail line when parameter 247 is longer than 2, SIRET.
QString RtfLetterheadText();

// The items of the field list: "name|description|example", a group heading between dashes.
QStringList RtfEditorFieldList();

// "<office data>Courriers RTF\" and "<office data>Components\", Windows paths ending with "\".
QString RtfLettersFolder();
QString AttachmentsFolder();

// The native path of a file of the RTF letters folder ("Paramètres\En-tête vierge.jpg").
QString RtfLettersPath(const QString& relative);

} // namespace kvb
