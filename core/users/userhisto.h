// The activity journal USERHISTO of the open accounting-year database: notable events written
// by the program, and the backups and restorations that the office's backup program records in
// its own history file.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// Kinds of journal rows written here.
namespace histokind {
constexpr int Sauvegarde = 14;
constexpr int Restauration = 16;
} // namespace histokind

// Adds one journal row: USER author, USERDEST the user concerned ("" when none), DATE, TYPE
// kind, INDICE, LIB label. Errors of the write go to the caller.
void AddUserHistoRow(const QString& author, const QString& userDest, const platform::Variant& date, int kind,
                     int indice, const QString& label);

// Adds a row of the program ("*A*"): DATE the given date when it is one, else now; INDICE 1;
// TYPE kind; LIB label. A journal that cannot be written is passed over with a warning in the
// log: the event it records has already happened.
void LogUserHisto(const QString& date, int kind, const QString& label);

// On the main post, takes into the journal the monthly backups and the restorations listed in
// the backup program's history "C:\VEVAZUZ\QZT\HISTO.KVB" (tab-separated: line number, date,
// time, kind "KVBM" for monthly, destination or "Restauration"), each line once, known by its
// number (NUMQZT). A missing file and lines that do not qualify are skipped silently.
void ImportBackupHisto();

} // namespace kvb
