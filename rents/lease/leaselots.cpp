/*
 * Reads a lot with its building and type through one joined query, then turns the row into a grid
 * line, a place text or the tenant's postal address. Those three uses share the query and depend
 * on its column aliases. ResolveLeaseLot and CopyLotAddressToTenant both stop when the building
 * number reads as 0.
 */
#include "rents/lease/leaselots.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "rents/records/buildings.h"

namespace kvb {

namespace {

// The left joins keep the lot's row when its building or type is missing, so callers must test
// INUM and TNUM as well as the end of the recordset.
const QString leaselotsQuery = QStringLiteral(
    "SELECT L.NUM AS NUM, L.NOLOT AS NOLOT, L.NUMPROP AS NUMPROP, L.ENTREE AS ENTREE, L.BATIMENT AS BATIMENT, "
    "L.NIVEAU AS NIVEAU, L.PORTE AS PORTE, I.NUM AS INUM, I.[NO] AS INO, I.ADR AS IADR, I.CP AS ICP, I.LOC AS ILOC, "
    "I.NOM AS INOM, T.NUM AS TNUM, T.LIB AS TLIB FROM (LOT AS L LEFT JOIN IMMEUBLE AS I ON I.NUM = L.NUMIMM) "
    "LEFT JOIN CB_TYPEIMMEUBLE AS T ON T.NUM = L.TYPE WHERE L.NUM=?");

// The separator is added to the position only when there is one, which avoids two in a row:
// without a position the text reads "12 rue Verte - 69000 Lyon".
QString leaselotsPlace(const platform::db::Recordset& rs)
{
    QString position = LotPosition(RowText(rs, "ENTREE"), RowText(rs, "BATIMENT"), RowText(rs, "NIVEAU"), RowText(rs, "PORTE"));
    if (!position.isEmpty())
        position += QStringLiteral(" - ");
    return RowText(rs, "INO") + u' ' + RowText(rs, "IADR") + QStringLiteral(" - ") + position + RowText(rs, "ICP") + u' '
           + RowText(rs, "ILOC");
}

} // namespace

// The line and message are reset before the query, so a refusal leaves num at 0. A refusal with an
// empty message means that the lot or its building was not found.
bool ResolveLeaseLot(qint32 lot, qint32 owner, LeaseLotLine& line, QString& message)
{
    message.clear();
    line = LeaseLotLine{};
    platform::db::Recordset rs = MainDb().OpenRecordset(leaselotsQuery, platform::db::dbOpenSnapshot, {lot});
    bool accepted = false;
    if (!rs.Eof() && RowNumber(rs, "INUM") != 0) {
        // With owner 0 a lot of any owner passes, so a lot can be chosen before the owner. With
        // owner 40, a lot whose NUMPROP is 41 is refused.
        if (owner == 0 || qint32(RowNumber(rs, "NUMPROP")) == owner) {
            line.num = lot;
            line.noLot = RowText(rs, "NOLOT");
            line.place = leaselotsPlace(rs);
            // A missing type does not refuse the lot; it only changes the label shown.
            line.type = RowNumber(rs, "TNUM") != 0 ? RowText(rs, "TLIB") : QStringLiteral("Inconnu");
            accepted = true;
        } else {
            message = QStringLiteral("Les différents lots d'un même bail doivent appartenir au même propriétaire !");
        }
    }
    rs.Close();
    return accepted;
}

QString LeaseLotPlace(qint32 lot)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(leaselotsQuery, platform::db::dbOpenSnapshot, {lot});
    const QString place = rs.Eof() ? QString() : leaselotsPlace(rs);
    rs.Close();
    return place;
}

bool TenantHasAddress(qint32 tenant)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT JFC_ADRESSE FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {tenant});
    // An address made only of spaces counts as none, and so does an unknown tenant.
    const bool found = !rs.Eof() && !RowText(rs, "JFC_ADRESSE").trimmed().isEmpty();
    rs.Close();
    return found;
}

void CopyLotAddressToTenant(qint32 tenant, qint32 lot)
{
    RunUnderLockRec(lockrec::Posting, [&] {
        platform::db::Recordset rs = MainDb().OpenRecordset(leaselotsQuery, platform::db::dbOpenSnapshot, {lot});
        if (rs.Eof() || RowNumber(rs, "INUM") == 0) {
            rs.Close();
            // Leaves the lambda only: the work under the lock ends here with the account
            // unchanged.
            return;
        }
        // The texts are taken before the recordset is closed, in the order of the placeholders
        // below, the tenant last for the WHERE. The building's name goes to JFC_COMPADR1; JFC_NOM
        // and JFC_COMPADR2 keep their values.
        const QList<platform::Variant> values{RowText(rs, "INO") + u' ' + RowText(rs, "IADR"), RowText(rs, "INOM"),
                                              RowText(rs, "ICP"), RowText(rs, "ILOC"), tenant};
        rs.Close();
        MainDb().Execute(QStringLiteral("UPDATE CPT SET JFC_ADRESSE=?, JFC_COMPADR1=?, JFC_CODPOST=?, JFC_VILLE=? WHERE NUM=?"),
                         values, platform::db::dbFailOnError);
    });
}

} // namespace kvb
