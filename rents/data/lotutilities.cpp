#include "rents/data/lotutilities.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/amounts/workdate.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>
#include <QVector>

namespace kvb {

namespace {

QDate lotutilitiesDate(const platform::Variant& value)
{
    return platform::IsDate(value) ? platform::DateOfSerial(platform::CDate(value).dateSerial()) : QDate();
}

} // namespace

qint32 GetFirstLotBail(qint32 leaseNum)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUMLOT FROM BAIL_LOT WHERE NUMBAIL=? ORDER BY NUM"), platform::db::dbOpenSnapshot, {leaseNum});
    const qint32 lot = rs.Eof() ? 0 : qint32(RowNumber(rs, "NUMLOT"));
    rs.Close();
    return lot;
}

double SumChargesDetail(const QString& detail)
{
    double total = 0;
    for (QStringView line : QStringView(detail).split(QLatin1Char('\r'))) {
        const QList<QStringView> fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 3)
            total += RoundMtFormat(ParseMt(fields[2].toString()), 0);
    }
    return RoundMtFormat(total, 0);
}

double SumChargesAnnee(qint32 tenantNum)
{
    const QString lastYear = QString::number(ReadPref(Pref::DateComptable).right(4).toInt() - 1);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT ECR.MT, ECR.DEV, QUITTANCES.NUM AS QNUM, QUITTANCES.CODE AS QCODE, QUITTANCES.LIB AS QLIB, APPELS.CODE AS ACODE, APPELS.LIB AS ALIB "
                       "FROM (ECR LEFT JOIN QUITTANCES ON QUITTANCES.NUMAPPELS=ECR.NUMLF) LEFT JOIN APPELS ON APPELS.NUM=ECR.NUMLF "
                       "WHERE ECR.NUMCPT=? AND ECR.NUMLF>0"),
        platform::db::dbOpenSnapshot, {tenantNum});
    double total = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const bool receipted = !rs.Value(u"QNUM").isNull();
        const QString code = receipted ? RowText(rs, "QCODE") : RowText(rs, "ACODE");
        const QString lib = receipted ? RowText(rs, "QLIB") : RowText(rs, "ALIB");
        if (!code.startsWith(QLatin1Char('C')) || lib.contains(lastYear))
            continue;
        double amount = RowNumber(rs, "MT");
        if (RowNumber(rs, "DEV") == 1)
            amount = OtherCurrencyToBooks(amount);
        total += amount;
    }
    rs.Close();
    return RoundMtFormat(total, 0);
}

QString GetLibTypeImm(qint32 num)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT LIB FROM CB_TYPEIMMEUBLE WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const QString lib = rs.Eof() ? QString() : RowText(rs, "LIB");
    rs.Close();
    return lib;
}

QStringList TaxeBailCaptions()
{
    return {QStringLiteral("Droit de bail"), QStringLiteral("TVA"), QStringLiteral("Sans taxe")};
}

bool IsEtudeOptionLoyer()
{
    const QString keyword = ReadProgramParam(QStringLiteral("MOTETUDE"), QString()).trimmed();
    return !keyword.isEmpty() && ReadPref(Pref(1)).contains(keyword, Qt::CaseInsensitive);
}

std::vector<OwnerLotRow> LotBailRows(qint32 ownerNum, bool withLease)
{
    std::vector<OwnerLotRow> rows = OwnerLotRows(ownerNum);
    if (!withLease || rows.front().description != QStringLiteral("Si cette écriture ne se rapporte pas à un lot"))
        return rows;
    rows.resize(1);
    // A lease ending before a year from now counts as one without end, as the entry windows have always read it.
    const QDate horizon = lotutilitiesDate(GetWorkDate()).addMonths(12);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LOT.NUM AS LOTNUM, LOT.NOLOT, LOT.ENTREE, LOT.BATIMENT, LOT.NIVEAU, LOT.PORTE, BAIL.NOBAIL, "
                       "BAIL.DTENTREE, BAIL.DTFIN, CPT.LIB AS TENANT, IMMEUBLE.NO AS IMMNO, IMMEUBLE.ADR AS IMMADR, "
                       "IMMEUBLE.LOC AS IMMLOC FROM (((LOT INNER JOIN BAIL_LOT ON BAIL_LOT.NUMLOT=LOT.NUM) "
                       "INNER JOIN BAIL ON BAIL.NUM=BAIL_LOT.NUMBAIL) INNER JOIN CPT ON CPT.NUM=BAIL.NUMLOC) "
                       "INNER JOIN IMMEUBLE ON IMMEUBLE.NUM=LOT.NUMIMM WHERE LOT.NUMPROP=? ORDER BY LOT.NUM, BAIL_LOT.NUM"),
        platform::db::dbOpenSnapshot, {ownerNum});
    qint32 lot = 0;
    QDate latest;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (qint32(RowNumber(rs, "LOTNUM")) != lot) {
            lot = qint32(RowNumber(rs, "LOTNUM"));
            latest = QDate(1900, 1, 1);
        }
        const QDate entry = lotutilitiesDate(rs.Value(u"DTENTREE"));
        if (!entry.isValid())
            continue;
        const QDate end = lotutilitiesDate(rs.Value(u"DTFIN"));
        const bool noEnd = !end.isValid() || end < horizon;
        if (!noEnd && entry <= latest)
            continue;
        latest = entry;
        QString place = RowText(rs, "ENTREE");
        if (!place.isEmpty()) {
            for (const char* field : {"BATIMENT", "NIVEAU", "PORTE"})
                place = (place + QLatin1Char(' ') + RowText(rs, field)).trimmed();
            place.prepend(QStringLiteral(" - "));
        }
        rows.push_back({RowText(rs, "NOLOT") + QStringLiteral(" /") + RowText(rs, "NOBAIL"),
                        RowText(rs, "TENANT") + QChar(0xA0) + QStringLiteral("- ") + RowText(rs, "IMMNO") + QLatin1Char(' ')
                            + RowText(rs, "IMMADR") + place + QStringLiteral(" - ") + RowText(rs, "IMMLOC"),
                        lot});
    }
    rs.Close();
    return rows;
}

} // namespace kvb
