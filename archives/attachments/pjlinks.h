// The accounts linked to an account for its attachments: the accounts of the open year bearing the
// same title (for a joint-ownership account, its co-owners too) and the archive accounts of that
// title that this year no longer has. The title is bound, never pasted into the query.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

struct PJAccount {
    qint32 num = 0;
    QString classe;
    QString ncpt;
    QString lib;
    QString ref;
    QString aff;
    double debit = 0;
    double credit = 0;

    // "<CLASSE>-<NCPT>" (a general account's label begins "-").
    QString Label() const { return classe + u'-' + ncpt; }
};

struct PJLinkedAccounts {
    bool found = false;       // the account itself was read
    PJAccount account;
    bool currentShown = false; // the current year's list shows
    QList<PJAccount> current;  // the other accounts of this year
    QList<PJAccount> archive;  // the archive's accounts of that title this year does not have
};

// num: the account's NUM as text; inArchive: it is read from the archive being consulted.
// forExistence follows PJExist_ComptesLies: this year's rows count only when the query finds more
// than one, and a joint-ownership account outside archive mode is not looked for in the archive.
PJLinkedAccounts LoadPJLinkedAccounts(const QString& num, bool inArchive, bool forExistence = false);

} // namespace kvb
