// What the template and project file dialog lists and accepts: the files of a folder, the name
// typed to save one, the tariff it starts on (parameter 421) and the deletion of templates.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The names (upper-case, without their last four characters) of the files of the folder (a path
// text) matching the mask ("*.can", "*.pro"), in the folder's order.
QStringList ListCanevasNames(const QString& folder, const QString& mask);

// A name typed in the save dialog must stay in its folder: "\", "/", "..", and characters a file
// name cannot hold are refused with "Ce nom n'est pas valide". Nothing is created nor deleted.
QString CanevasNameRefusal(const QString& name);

// The decree option the dialog starts on: parameter 421, or when it is empty the tariff of the
// accounting date (3 the 2020 decree once switched on and started, 1 from 01/05/2016, else 2),
// then written back to the parameter.
int DefaultCanevasDecree();
// The tariff of a decree option: 3 the 2020 decree (2), 1 the 2016 decree (1), else 1978 (0).
int MillesimeOfCanevasDecree(int option);
// The template folder of a decree option (3 the 2020 folder, 1 the 2016 folder, else 1978).
QString CanevasFolderOfDecree(int option);

// The reference template among names (parameters 326 to 328, case ignored), "" when none.
QString ReferenceCanevasAmong(const QStringList& names);

// Deletes the templates (names without extension) of the folder, each with its audit row once it
// is gone; answers the names that could not be deleted.
QStringList DeleteCanevas(const QStringList& names, const QString& folder);

} // namespace kvb
