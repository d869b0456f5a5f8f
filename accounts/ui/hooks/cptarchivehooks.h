// What the account windows ask of the archives, which sit above them: the lines of a client account
// with its archived years, the accounts of the same title that only the archive holds, the archive
// history of one of them, the check of an account's number against the archive, the attached
// files, and the archived account a new one is made from. Installed by the archives' windows at
// start-up; without them the client grid, the archive list, the paper clip and the search's
// "Archives..." stay out of the window.
#pragma once

#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/variant.h"

#include <QList>
#include <QMap>
#include <QString>
#include <functional>

class QWidget;

namespace kvb {

// An account as the linked-accounts tab lists it.
struct LinkedCpt {
    qint32 num = 0;
    QString classe, ncpt, lib, ref, aff;
    double debit = 0, credit = 0;
};

// The archive search of a new account made from an archived one: its answer (the NUM chosen, -3
// back to the open year, 0 given up) and the chosen account's CPT row as the archive holds it.
struct ArchivedCptChoice {
    qint32 answer = 0;
    QMap<QString, platform::Variant> cpt;
};
// The current row's fields by name in upper case, each as GetField reads it: a CPT row as the
// choice carries it.
QMap<QString, platform::Variant> CptRowValues(const platform::db::Recordset& row);

struct CptArchiveHooks {
    // GetEcrListText: the lines of the entries query (sql, its "?" bound from parameters) on db,
    // the archived ones first when includeArchive, fee invoices folded by grouping (0 to 2).
    std::function<QString(platform::db::Database db, const QString& sql, const QList<platform::Variant>& parameters,
                          bool includeArchive, int grouping)>
        ecrListText;
    // The archive's accounts of the title of account num that the open year does not have.
    std::function<QList<LinkedCpt>(qint32 num)> archivedLinked;
    // The archive history of account num, the archive opened for it and closed after.
    std::function<void(qint32 num)> history;
    // VerifNumCptArchive on account num: above 0 when its number was given back.
    std::function<int(qint32 num)> verifNumCpt;
    // PJExist of an account (NUM as text), its linked accounts included.
    std::function<bool(const QString& num)> pjExist;
    // The attachments window of an account, its right edge on the left edge of anchor, shown modally.
    std::function<void(const QString& num, const QString& accountText, QWidget* anchor)> listPJ;
    // The archive search shown again on its last search, the archive opened for it and closed after.
    std::function<ArchivedCptChoice()> chooseArchived;
};

void InstallCptArchiveHooks(CptArchiveHooks hooks);
const CptArchiveHooks& InstalledCptArchiveHooks();

// The most recent previous-year database that holds account num, opened, with that year's
// accounting date; nothing when none does. Installed by the main window, which keeps the list of
// the years.
using CptYearLookup = std::function<platform::db::Database(qint32 num, QString& accountingDate)>;
void InstallCptYearLookup(CptYearLookup lookup);
const CptYearLookup& InstalledCptYearLookup();

} // namespace kvb
