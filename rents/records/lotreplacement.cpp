#include "rents/records/lotreplacement.h"

#include "accounts/records/rowvalues.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"

#include <stdexcept>

namespace kvb {

namespace {

// The owner-account entry lines of lot num.
const char* const lotreplacementOwnerLines =
    "SELECT ECR.NUM AS ECRNUM FROM CPT INNER JOIN ECR ON ECR.NUMCPT=CPT.NUM WHERE CPT.CLASSE='4112' AND ECR.NUMLF=?";

QList<qint32> lotreplacementOwnerEntries(platform::db::Database db, qint32 num)
{
    QList<qint32> lines;
    platform::db::Recordset rs = db.OpenRecordset(QString::fromLatin1(lotreplacementOwnerLines), platform::db::dbOpenSnapshot, {num});
    for (; !rs.Eof(); rs.MoveNext())
        lines.append(qint32(RowNumber(rs, "ECRNUM")));
    rs.Close();
    return lines;
}

} // namespace

LotReferences ReadLotReferences(platform::db::Database db, qint32 num)
{
    LotReferences refs;
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT BAIL.NOBAIL AS NOBAIL, BAIL.NUM AS LEASE FROM BAIL_LOT LEFT JOIN BAIL ON BAIL.NUM=BAIL_LOT.NUMBAIL "
                       "WHERE BAIL_LOT.NUMLOT=? ORDER BY BAIL_LOT.NUM"),
        platform::db::dbOpenSnapshot, {num});
    for (; !rs.Eof(); rs.MoveNext()) {
        refs.linked = true;
        if (RowNumber(rs, "LEASE") > 0)
            refs.leaseNumbers.append(RowText(rs, "NOBAIL"));
    }
    rs.Close();
    refs.ownerEntries = int(lotreplacementOwnerEntries(db, num).size());
    return refs;
}

QList<LotIdentity> FindLotsByNumber(platform::db::Database db, const QString& number)
{
    QList<LotIdentity> lots;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM, NUMPROP, NUMIMM FROM LOT WHERE NOLOT=?"),
                                                  platform::db::dbOpenSnapshot, {number});
    for (; !rs.Eof(); rs.MoveNext())
        lots.append({qint32(RowNumber(rs, "NUM")), qint32(RowNumber(rs, "NUMPROP")), qint32(RowNumber(rs, "NUMIMM"))});
    rs.Close();
    return lots;
}

void ReplaceLot(platform::db::Database db, qint32 from, qint32 to)
{
    platform::db::RunInTransaction([&] {
        // Each line through the entry's own update, so that what hangs on a saved line follows.
        for (const qint32 line : lotreplacementOwnerEntries(db, from)) {
            platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=?"), platform::db::dbOpenDynaset, {line});
            if (rs.Eof())
                continue;
            // A line held elsewhere stops the whole replacement.
            if (!EditRec(rs))
                throw std::runtime_error("ECR");
            SetField(rs, QStringLiteral("NUMLF"), to);
            UpdateRec(rs, true);
            rs.Close();
        }
        db.Execute(QStringLiteral("UPDATE BAIL_LOT SET NUMLOT=? WHERE NUMLOT=?"), {to, from}, platform::db::dbFailOnError);
    });
}

void DeleteLot(platform::db::Database db, qint32 num)
{
    platform::db::RunInTransaction([&] {
        db.Execute(QStringLiteral("DELETE FROM LOT_CH WHERE NUMLOT=?"), {num}, platform::db::dbFailOnError);
        db.Execute(QStringLiteral("DELETE FROM LOT WHERE NUM=?"), {num}, platform::db::dbFailOnError);
    });
}

} // namespace kvb
