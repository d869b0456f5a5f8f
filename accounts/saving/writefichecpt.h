// WriteFicheCpt: everything an account card shows written into its CPT row (in edit or add mode,
// updated by the caller) and its side tables, in a fixed order: the bank history and the title
// history are taken from the stored values before the boxes overwrite them.
#pragma once

#include "accounts/saving/cptcardwrite.h"
#include "platform/db/recordset/recordset.h"

#include <QStringList>

namespace kvb {

struct CptWriteOutcome {
    bool bankArchived = false;   // a RIBHISTO row was added
    bool titleLineWritten = false; // a journal-95 line was added
    // Information messages for the user, titled "Attention !", shown once the save is over.
    QStringList notices;
};

// num: the account's NUM (given at AddNew for a new row); isNew: the row is being added.
CptWriteOutcome WriteFicheCpt(platform::db::Recordset cpt, CptCardWrite& card, qint32 num, bool isNew);

} // namespace kvb
