// What the account windows ask of the archives, which sit above them: the lines of a client account
// with its archived years, the accounts of the same title that only the archive holds, the archive
// history of one of them, the check of an account's number against the archive, and the attached
// files. Installed by the archives' windows at start-up; without them the client grid, the archive
// list and the paper clip stay out of the window.
#pragma once

#include "platform/db/database.h"
#include "platform/vb/variant.h"

#include <QList>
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
};

void InstallCptArchiveHooks(CptArchiveHooks hooks);
const CptArchiveHooks& InstalledCptArchiveHooks();

} // namespace kvb
