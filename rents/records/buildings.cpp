#include "rents/records/buildings.h"

#include "accounts/records/rowvalues.h"
#include "platform/db/statements/transaction.h"

namespace kvb {

QString LotPosition(const QString& entree, const QString& batiment, const QString& niveau, const QString& porte)
{
    QStringList written;
    for (const QString& place : {entree, batiment, niveau, porte}) {
        if (!place.trimmed().isEmpty())
            written.append(place.trimmed());
    }
    return written.join(u' ');
}

QString LotPlaceText(const QString& position, const QString& adr, const QString& no, const QString& loc)
{
    QString text = position;
    if (!text.isEmpty())
        text += QStringLiteral(" - ");
    text += adr.trimmed();
    if (!text.isEmpty())
        text += u' ';
    text += no;
    if (!text.isEmpty())
        text += QStringLiteral(" - ");
    return text + loc;
}

QString RentAccountText(const QString& classe, const QString& ncpt, const QString& lib)
{
    if (classe.isEmpty() && ncpt.isEmpty() && lib.isEmpty())
        return {};
    return classe + u'-' + ncpt + u' ' + lib;
}

QList<BuildingLot> ReadBuildingLots(platform::db::Database db, qint32 num)
{
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT LOT.NUM AS LOTNUM, NOLOT, NUMPROP, ENTREE, BATIMENT, NIVEAU, PORTE, "
                       "IMMEUBLE.ADR AS IADR, IMMEUBLE.NO AS INO, IMMEUBLE.LOC AS ILOC, "
                       "P.NUM AS PNUM, P.CLASSE AS PCLASSE, P.NCPT AS PNCPT, P.LIB AS PLIB "
                       "FROM (LOT LEFT JOIN IMMEUBLE ON IMMEUBLE.NUM=LOT.NUMIMM) LEFT JOIN CPT AS P ON P.NUM=LOT.NUMPROP "
                       "WHERE LOT.NUMIMM=? ORDER BY NOLOT"),
        platform::db::dbOpenSnapshot, {num});
    QList<BuildingLot> lots;
    for (; !rs.Eof(); rs.MoveNext()) {
        BuildingLot lot;
        lot.num = qint32(RowNumber(rs, "LOTNUM"));
        lot.noLot = RowText(rs, "NOLOT");
        lot.numProp = qint32(RowNumber(rs, "NUMPROP"));
        lot.place = LotPlaceText(LotPosition(RowText(rs, "ENTREE"), RowText(rs, "BATIMENT"), RowText(rs, "NIVEAU"),
                                             RowText(rs, "PORTE")),
                                 RowText(rs, "IADR"), RowText(rs, "INO"), RowText(rs, "ILOC"));
        if (RowNumber(rs, "PNUM") != 0)
            lot.owner = RentAccountText(RowText(rs, "PCLASSE"), RowText(rs, "PNCPT"), RowText(rs, "PLIB"));
        lots.append(lot);
    }
    rs.Close();
    return lots;
}

QList<qint32> FindBuildingsByNumber(platform::db::Database db, const QString& number)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT NUM FROM IMMEUBLE WHERE NOIMM=?"), platform::db::dbOpenSnapshot, {number});
    QList<qint32> found;
    for (; !rs.Eof(); rs.MoveNext())
        found.append(qint32(RowNumber(rs, "NUM")));
    rs.Close();
    return found;
}

int ReplaceBuildingInLots(platform::db::Database db, qint32 from, qint32 to)
{
    int moved = 0;
    platform::db::RunInTransaction([&] {
        db.Execute(QStringLiteral("UPDATE LOT SET NUMIMM=? WHERE NUMIMM=?"), {to, from}, platform::db::dbFailOnError);
        moved = int(db.RecordsAffected());
    });
    return moved;
}

} // namespace kvb
