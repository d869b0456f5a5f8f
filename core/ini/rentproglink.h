// The link with the office's rent-management program (VARDO) through its file GESTION.INI: this
// program writes its accounting date, whether entries wait for the daily closing, and which
// workstations are present with how many entries in their drafts ([GESTION_TALVO]); it reads the
// rent program's accounting date ([GESTION_VARDO]) and refuses entry at an earlier date.
//
// The exchange is on when the rent program's folder is known, RentLinkOn is on and the open
// database is not the demonstration one; otherwise every routine here does nothing (and the date
// checks answer True). A missing or unreadable GESTION.INI is never reported.
#pragma once

#include <QString>

namespace kvb {

struct WorkstationSettings;

// Finds the rent program (RentProgFolder, RentProgName, RentProgClientSub): the data folder's
// "WEX Gérance.TXT" [PARAM] PATH_EXPORT_GERANCE and NOM_LOGICIEL_DEPORTE, else the server file
// that RERERERIZ.INI [LOCALISATION] SERVEUR_COMPTA names, whose [SERVEURS] "@CPTA" holds the
// folder before a "+".
void LocateRentProg(WorkstationSettings& settings);

// DTCOMPTA (parameter 2 as "YYYYMMDD"), ENCOURS ("1" when entries were posted since the last
// daily closing) and "USER" + workstation number = "1".
void WriteRentProgState();

// "USER" + workstation number = "0": this workstation is gone.
void ResetRentProgUser();

// "USER_ECR" + workstation number = count of entries in the workstation's draft.
void SetRentProgUserEcr(int count);

// True when the date ("DD/MM/YYYY") is not before the rent program's accounting date, which
// rentDate receives as "DD/MM/YYYY"; True also when the exchange is off or that date is empty.
bool IsAfterRentProgDate(const QString& date, QString& rentDate);

// IsAfterRentProgDate for the accounting date (parameter 2); when it is earlier, says so in an
// information box titled "Changement de date" and answers False.
bool CheckRentProgDate();
// The same for a date chosen to become the accounting date.
bool CheckRentProgDate(const QString& date);

} // namespace kvb
