// The office's fee templates ("Canevas\*.can", with the sets of the 2016 and 2020 tariffs in
// "Canevas\TARIF2016\" and "Canevas\TARIF2020\") and projects ("Projets\*.pro") as the upgrade
// steps bring them to a new tariff. A template's fee lines begin with the account, a point and a
// sub-number as their first field, fields separated by ";".
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The folders of the data folder, native, with their final "/".
QString FeeTemplateFolder();
QString FeeTemplate2016Folder();
QString FeeTemplate2020Folder();
QString ProjectsFolder();

// The names of the files of folder whose name ends with suffix (capitals ignored), in name order.
QStringList FilesEndingWith(const QString& folder, const QString& suffix);

// A template line the tariff conversions rewrite: the text before its first comma begins with "7".
bool IsTemplateFeeLine(const QString& line);
// The line cut at each ";"; a final ";" ends the last field rather than opening an empty one.
QStringList TemplateLineFields(const QString& line);
// The first field with the 2016 accounts: "706205nn." and "706410nn." become "70640500.",
// "706206nn." becomes "70640600."; any other field is given back as it is.
QString TemplateAccount2016(const QString& field);

// The templates of "Canevas\" copied into "Canevas\TARIF2016\", each fee line keeping only its
// account, moved to the 2016 accounts. Nothing when that folder already holds a template.
void ConvertCanevas2016();

// The templates of "Canevas\TARIF2016\" copied into "Canevas\TARIF2020\", each fee line with an
// article (fourth field) getting that article's 2020 tariff text at the accounting date as its
// fifth field, and a final ";". False, and nothing done, when that folder already holds a template.
bool ConvertCanevas2020();

// The four standard templates rewritten for the 2016 tariff into "Canevas\TARIF2016\": each fee
// line's account moved, its third and fourth fields emptied. A missing template raises.
void ConvertStandardCanevas2016();

// Each project without a "DECRET=" line gets "DECRET=2" as its first line.
void AddDecreeLineToProjects();

// Each project not yet marked "VERSION=05/2020" gets its automatic decree ("DECRET=0") turned into
// the 2016 decree and the marker as its first line. Nothing for a closed-year copy.
void ConvertProjets2020();

} // namespace kvb
