#include "archives/attachments/pjlinks.h"

#include "accounts/records/rowvalues.h"
#include "archives/store/archivedb.h"
#include "core/records/year/archivenames.h"
#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"

#include <QFileInfo>
#include <QSet>

namespace kvb {

namespace {

PJAccount pjlinksAccount(const platform::db::Recordset& rs)
{
    return {qint32(RowNumber(rs, "NUM")), RowText(rs, "CLASSE"), RowText(rs, "NCPT"), RowText(rs, "LIB"),
            RowText(rs, "REF"),           RowText(rs, "AFF"),    RowNumber(rs, "DEBIT"), RowNumber(rs, "CREDIT")};
}

platform::db::Database pjlinksArchive(bool inArchive)
{
    // An archive that does not exist holds no account: it is not made for a look.
    if (ArchDb().isNothing() && !inArchive && QFileInfo::exists(ArchDbPath()))
        SetArchDb(OpenArchDb());
    return ArchDb();
}

} // namespace

PJLinkedAccounts LoadPJLinkedAccounts(const QString& num, bool inArchive, bool forExistence)
{
    PJLinkedAccounts links;
    const qint32 own = qint32(platform::Val(num));
    if (own == 0)
        return links;
    platform::db::Database source = inArchive ? ArchDb() : MainDb();
    if (source.isNothing())
        return links;
    const platform::db::Recordset row = source.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"),
                                                             platform::db::dbOpenSnapshot, {own});
    if (row.Eof())
        return links;
    links.found = true;
    links.account = pjlinksAccount(row);
    const bool jointOwnership = !inArchive && RowNumber(row, "INDIV") == 1;

    platform::db::Recordset rows =
        jointOwnership
            ? MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE INDIV=0 AND LIB=? OR NUM IN (SELECT CPT.NUM "
                                                    "FROM CPT,INDIV WHERE CPT.NUM=NUMCPT AND NUMPROP=?) ORDER BY CLASSE"),
                                     platform::db::dbOpenSnapshot, {links.account.lib, own})
            : MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE LIB=? ORDER BY CLASSE"),
                                     platform::db::dbOpenSnapshot, {links.account.lib});
    QList<PJAccount> found;
    QSet<qint32> numbers;
    for (; !rows.Eof(); rows.MoveNext()) {
        found.append(pjlinksAccount(rows));
        numbers.insert(found.last().num);
    }
    links.currentShown = found.size() > 1 || (found.size() == 1 && inArchive);
    if (links.currentShown && (!forExistence || found.size() > 1)) {
        for (const PJAccount& account : found) {
            if (account.num != own)
                links.current.append(account);
        }
    }

    if (forExistence && jointOwnership)
        return links;
    platform::db::Database archive = pjlinksArchive(inArchive);
    if (archive.isNothing())
        return links;
    platform::db::Recordset archived = archive.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE LIB=? ORDER BY CLASSE"),
                                                             platform::db::dbOpenSnapshot, {links.account.lib});
    for (; !archived.Eof(); archived.MoveNext()) {
        const PJAccount account = pjlinksAccount(archived);
        if (!numbers.contains(account.num) && account.num != own)
            links.archive.append(account);
    }
    return links;
}

} // namespace kvb
