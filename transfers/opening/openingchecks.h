// The checks and settings of the transfer validation window's opening that need no window: the
// waiting account of the simplified validation, the caption, the preparatory
// documents still to print, the notices' exchange folder, the CRPCEN number, the CDC journals
// and the dates of the transfers listed.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace kvb {

// The waiting account of the simplified validation, created once as a general account; its NUM.
qint32 EnsureRequisitionWaitingAccount();

QString ValidationCaption(bool simplified, const QString& versionCaption, const QString& accountingDate);

// The requests of the opening selection whose preparatory document waits to be printed. With a
// caption, a selection of more than 100 rows shows the progress window ("Analyse du SAS...").
int WaitingPreparatoryDocuments(const QString& openingSql, const QString& progressCaption = {});

struct NoticesFolder {
    bool usable = false; // false: the opening stops (the user was told)
    QString folder;      // ending with "\"
    bool degraded = false; // the folder was chosen by hand
};

// The notices' exchange folder of GetAopDir, tested; an unreachable one may be replaced by a
// chosen folder, or passed over in the technician mode ([PARAM] MODE = "TECH").
NoticesFolder CheckNoticesFolder();

// Parameter 16 reads as its own number on 5 or 6 digits.
bool CrpcenReadsRight(const QString& text);

// The CRPCEN number, then the CDC journals and their bank details; false after the message.
bool CheckCrpcenAndJournals();

// The dates of the pending rows listed (by NUM), set right for today: urgent effect on creation,
// creation not in the past, wished date as effect, effect never before creation.
void SetListedDates(const QList<qint32>& nums, const QDateTime& now);

} // namespace kvb
