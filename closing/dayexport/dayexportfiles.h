// The day export of the property-management edition: at each daily closing the day's posted lines
// (REPORT file), the balance totals of the client collectives (REPORTCTL file) and, in detailed
// mode, the accounts (REPORTCPT file), as tab-separated Windows-1252 text with CR LF line ends, in
// the export folder the workstation settings name. They are written ".TMP"; the daily closing
// renames them ".TXT" once the user confirms the closing, which tells the rent-management program
// they are whole.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <QStringList>

namespace kvb {

// The files of the last export, native paths; report is empty when the day's range held no line,
// and then nothing is renamed at confirmation.
struct DayExportPaths {
    QString report, control, accounts;
};
DayExportPaths& LastDayExport();
// The files to rename at confirmation: none when the REPORT file is not remembered.
QStringList DayExportFilesToConfirm();

// Writes the three files for entries first to last (parameter 4 + 1 and the last posted entry
// number at a closing). sideChanges is emptied and receives "/" + NUM + "/" for each client account
// whose balance changed side. Answers the path of the REPORTCTL file. The export folder must be set.
QString WriteReportFiles(qint32 first, qint32 last, QString& sideChanges, platform::db::Database db = {});
QString WriteReportCtlFile(qint32 first, qint32 last, platform::db::Database db = {});
void WriteReportCptFile(qint32 first, qint32 last, platform::db::Database db = {});

// The collective and side of a client account ("4112-000123") after entry n: "4111" to "4114" for
// those classes, "4110" for the others, followed by "DEB" for a debit balance, else "CRE".
QString GetSoldeSide(const QString& accountCode, qint32 n, platform::db::Database db = {});

// An account code of a client account: it begins "41" and has "-" as its fifth character.
bool IsClientAccountCode(const QString& code);

} // namespace kvb
