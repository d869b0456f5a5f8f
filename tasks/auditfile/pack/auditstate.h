// The state the audit-file window FInspection keeps from one use to the next: the audit folder
// ("Inspections\" of the data folder) with "ARRETE.TXT", one closing folder per closed day holding
// "liste PJ.txt" and one folder per sending, and parameters 408 to 411. A cycle of three sendings
// belongs to one closed day; ENVOI tells how far it went.
#pragma once

#include "core/settings/inspectionfolder.h"

#include <QDate>
#include <QString>
#include <array>

namespace kvb {

inline constexpr int auditSendingCount = 3;

// Folders end with "\" (AuditFolder and AuditStateFile: core/settings/inspectionfolder.h).
// "ARRETE DU YYYYMMDD\" under the inspection folder; "" when the closed day is not a date.
QString AuditClosingFolder(const QString& closedDay);
QString AuditListFile(const QString& closingFolder);

// A "DD/MM/YYYY" text as a date; invalid for anything else.
QDate AuditDate(const QString& text);

// ENVOI as the cycle reads it: the number of the last sending recorded, 0 when missing, not a
// number or negative.
int AuditLastSending(const QString& envoi);
// Whether the option of sending n (1 to 3) may be chosen after lastSending: sending 3 always,
// the others only when not yet passed.
bool AuditSendingEnabled(int lastSending, int sending);
// The option selected at opening: the one after the last sent, at most the third.
int AuditSelectedSending(int lastSending);
// "Envoi n°2", followed by " (fait le 05/01/2024)" when it was made.
QString AuditSendingCaption(int sending, const QString& sentOn);
// PREF 16 & " - Arrêté de comptabilité - 1er envoi" (2ème, 3ème).
QString AuditSubject(const QString& crpcen, int sending);

struct AuditCycle {
    QString startDate;     // DATE: the accounting date at which the cycle began
    QString closedDay;     // DATECLOJ: "" when no day was ever closed
    int lastSending = 0;   // ENVOI
    std::array<QString, auditSendingCount> sentOn; // DTENVOI1 to 3
    QString closingFolder; // "" when no day was ever closed

    bool known() const { return !closedDay.isEmpty(); }
};

// The opening of the window: the cycle's dates taken once (the accounting date, the last closed
// day) and written back, and its closing folder made; until the first sending is recorded the
// closing folder is emptied, so every opening starts afresh. A stored closed day that is not a
// date is taken again from the closings, so that the folder name is always a date's.
AuditCycle OpenAuditCycle();

// A sending the mail service reported sent: the first one marks parameters 410 and 411 (the
// bank reconciliation then holds its limit at the closed day), each one moves ENVOI and dates
// itself with the accounting date.
void RecordAuditSending(int sending, const QString& closedDay);

} // namespace kvb
