// Saving an account card: under the posting lock and in one database transaction, the automatic
// number of a new class account, the CPTNUM range, the CPT row, its oppositions, co-owners, bank
// history, audit rows and journal-95 line are written together or not at all.
#pragma once

#include "accounts/saving/cptcardwrite.h"
#include "platform/vb/variant/variant.h"

#include <QStringList>

namespace kvb {

struct CptSaveRequest {
    CptCardWrite card;
    bool isNew = false;
    qint32 num = 0;                  // NUM of the loaded record
    bool newNumberRequested = false; // an existing class account asked a new automatic number
    qint32 numCptForce = 0;          // a new record takes this NUM (and dateForce) when above 0
    platform::Variant dateForce;
};

enum class CptSaveOutcome {
    Saved,
    NumberTaken, // a new general account's number was taken meanwhile: nothing written
    LockRefused, // the posting lock could not be had (its wait told the user why)
    Failed,      // the database refused a write: everything was undone, error says what
};

struct CptSaveResult {
    CptSaveOutcome outcome = CptSaveOutcome::Failed;
    qint32 num = 0;
    QString code;           // the account code written (the class account's final number)
    platform::Variant created; // DATECREA of a new record
    QStringList notices;    // information messages of the write-back, titled "Attention !"
    bool titleLineWritten = false; // a journal-95 line was added (centralised after the commit)
    QString error;
};

// The save itself (the checks ran before). The card's number box takes the final number of a new
// class account and its BQ_SAISIE box the new stamp.
CptSaveResult SaveCptRecord(CptSaveRequest& request);

// gNumCptModifie: the NUM of the account saved last.
qint32 LastSavedCptNum();

// The duplicate check of the pre-save checks: another account of class with that title and
// matter (both compared as Jet does, no wildcard; an empty matter also finds a Null one).
bool SameTitleMatterExists(const QString& classe, const QString& title, const QString& matter);

// The message shown when the save failed, with the database's reason.
QString SaveFailedMessage(const QString& error);

} // namespace kvb
