// The fixed formality fees of the tariff: "Anx\FixeForm.txt" of the data folder, an INI file
// whose section ITEM lists the formalities (tariff;label) and whose section TARIF lists their
// dated tariff variables (name=value;date), loaded into VARFORM and VARTAXE whenever the file
// changed since the last load.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// "Anx\FixeForm.txt" of the data folder.
QString FixeFormPath();

// The non-empty values "name=value;date" of keys 1 to COUNT of section TARIF of file.
QStringList FixeFormTariffLines(const QString& file);

// Reloads the formalities and their variables when the accounting year is 2007 or later (or the
// demonstration database is open), the file exists and its date differs from parameter 329,
// which then takes that date. A line of the file that is not "name=value;date" with a date is
// skipped and logged.
void LoadFixeForm();

} // namespace kvb
