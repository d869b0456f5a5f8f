#include "rents/records/rentsearch.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/likesearch.h"
#include "rents/records/buildings.h"

#include <array>

namespace kvb {

namespace {

const QString rentsearchLeaseColumns = QStringLiteral(
    "SELECT T.NUM AS LEASENUM, T.NOBAIL AS NOBAIL, T.NUMPROP AS NUMPROP, T.NUMLOC AS NUMLOC, T.DTFIN AS DTFIN, "
    "%1 AS ECHEANCE, P.NUM AS PNUM, P.AFF AS PAFF, P.LIB AS PLIB, L.LIB AS LLIB "
    "FROM CPT, %2 AS T LEFT JOIN CPT AS P ON P.NUM=T.NUMPROP LEFT JOIN CPT AS L ON L.NUM=T.NUMLOC WHERE ");

QString rentsearchLeaseSelect(LeaseGestion gestion)
{
    return gestion == LeaseGestion::Farm ? rentsearchLeaseColumns.arg(QStringLiteral("(L.DEBIT-L.CREDIT)"), QStringLiteral("BAILFERM"))
                                         : rentsearchLeaseColumns.arg(QStringLiteral("T.TOTECH"), QStringLiteral("BAIL"));
}

const QString rentsearchOwnerOrTenant = QStringLiteral(" AND (CPT.NUM=T.NUMPROP OR CPT.NUM=T.NUMLOC)");

QString rentsearchQuoted(const QString& text)
{
    return u'"' + text + u'"';
}

// The amount form: a sign first or last, a value above 0, and not an account code of a tenant class.
bool rentsearchAmount(const QString& text, QChar& sign, QString& figure)
{
    const QChar first = text.front();
    const QChar last = text.back();
    if ((first == u'+' || first == u'-') && platform::Val(text.mid(1)) > 0) {
        sign = first;
        figure = text.mid(1);
        return true;
    }
    if ((last == u'+' || last == u'-') && platform::Val(text) > 0 && !text.startsWith(QLatin1String("4111-"))
        && !text.startsWith(QLatin1String("4113-"))) {
        sign = last;
        figure = text.left(text.size() - 1);
        return true;
    }
    return false;
}

// A file number on five digits; a file that is no number stays as written.
QString rentsearchFileNumber(const QString& aff)
{
    if (!aff.isEmpty() && !platform::IsNumeric(aff))
        return aff;
    return QString::number(qint64(platform::Val(aff))).rightJustified(5, u'0');
}

} // namespace

RentSearchQuery LeaseSearchQuery(const QString& typed, LeaseGestion gestion)
{
    const QString text = typed.trimmed();
    RentSearchQuery query;
    if (text.isEmpty())
        return query;
    const QString select = rentsearchLeaseSelect(gestion);
    QChar sign;
    QString figure;
    if (rentsearchAmount(text, sign, figure)) {
        const QString due = gestion == LeaseGestion::Farm ? QStringLiteral("(L.DEBIT-L.CREDIT)") : QStringLiteral("T.TOTECH");
        const QString test = sign == u'+' ? QStringLiteral(">=?") : QStringLiteral("<=?");
        query.sql = select + QStringLiteral("T.NUMLOC=CPT.NUM AND ") + due + QStringLiteral("<>0 AND ") + due + test
                    + QStringLiteral(" ORDER BY ") + due + QStringLiteral(", CPT.LIB, T.DTFIN");
        query.parameters = {ParseMt(figure)};
        query.caption = QStringLiteral("Avis d'échéance à partir de ") + rentsearchQuoted(text);
        return query;
    }
    query.caption = QStringLiteral("Baux commençant par ") + rentsearchQuoted(text);
    if (platform::Val(text) > 0) {
        const QChar fifth = text.size() > 4 ? text.at(4) : QChar();
        const double classCode = platform::Val(text.left(4));
        if (text.size() > 4 && (fifth == u'-' || fifth == u' ' || fifth == u'/') && classCode >= 1000 && classCode <= 9999) {
            const QString rest = text.mid(5);
            if (platform::Val(rest) > 0) {
                query.sql = select + QStringLiteral("CPT.CLASSE=? AND CPT.NCPT=?") + rentsearchOwnerOrTenant
                            + QStringLiteral(" ORDER BY CPT.LIB, CPT.CLASSE");
                query.parameters = {text.left(4), QString::number(qint64(platform::Val(rest))).rightJustified(6, u'0')};
            } else {
                query.sql = select + QStringLiteral("CPT.CLASSE=? AND CPT.LIB LIKE ?") + rentsearchOwnerOrTenant
                            + QStringLiteral(" ORDER BY CPT.LIB, CPT.CLASSE");
                query.parameters = {text.left(4), platform::LikeTypedPattern(rest) + u'*'};
            }
            return query;
        }
        query.sql = select + QStringLiteral("T.NOBAIL LIKE ? AND CPT.NUM=T.NUMPROP ORDER BY CPT.LIB, CPT.CLASSE");
        query.parameters = {u'*' + platform::LikeTypedPattern(text) + u'*'};
        return query;
    }
    query.sql = select + QStringLiteral("CPT.CLASSE<>'' AND CPT.LIB LIKE ?") + rentsearchOwnerOrTenant
                + QStringLiteral(" ORDER BY CPT.LIB, CPT.CLASSE, T.DTFIN");
    query.parameters = {platform::LikeTypedPattern(text) + u'*'};
    return query;
}

QList<FoundLease> RunLeaseSearch(platform::db::Database db, const RentSearchQuery& query, const QDate& workDate)
{
    QList<FoundLease> leases;
    if (query.sql.isEmpty())
        return leases;
    platform::db::Recordset rs = db.OpenRecordset(query.sql, platform::db::dbOpenSnapshot, query.parameters);
    const QString amountFormat = AmountFormat();
    for (; !rs.Eof(); rs.MoveNext()) {
        FoundLease lease;
        lease.num = qint32(RowNumber(rs, "LEASENUM"));
        lease.numProp = qint32(RowNumber(rs, "NUMPROP"));
        lease.numLoc = qint32(RowNumber(rs, "NUMLOC"));
        lease.noBail = RowText(rs, "NOBAIL");
        if (RowNumber(rs, "PNUM") != 0) {
            const QString file = rentsearchFileNumber(RowText(rs, "PAFF"));
            const QString ownerName = RowText(rs, "PLIB");
            lease.owner = file == QLatin1String("00000") ? ownerName : file + u' ' + ownerName;
        }
        lease.tenant = RowText(rs, "LLIB");
        lease.due = ParseMt(FormatNum(RowNumber(rs, "ECHEANCE"), amountFormat));
        const QDate end = RowDate(rs, "DTFIN");
        lease.ended = end.isValid() && workDate.isValid() && end < workDate;
        leases.append(lease);
    }
    rs.Close();
    return leases;
}

namespace {

struct RentCriterion {
    const char* field;
    const char* building;
    const char* lot;
};

const std::array<RentCriterion, 5> rentsearchCriteria{{
    {"NOIMM", "Immeuble(s) dont le numéro de fiche commence par ", "Lot(s) dont le numéro de fiche commence par "},
    {"ADR", "Immeuble(s) dont la voie contient ", "Lot(s) dont la voie contient "},
    {"NO", "Immeuble(s) dont le numéro commence par ", "Lot(s) dont le numéro commence par "},
    {"CP", "Immeuble(s) dont le code postal commence par ", "Lot(s) dont le code postal commence par "},
    {"LOC", "Immeuble(s) dont la localité contient ", "Lot(s) dont la localité contient "},
}};

const RentCriterion& rentsearchCriterion(int criterion)
{
    return rentsearchCriteria[std::size_t(criterion >= 0 && criterion < 5 ? criterion : 0)];
}

} // namespace

RentSearchQuery BuildingSearchQuery(int criterion, const QString& text)
{
    const RentCriterion& c = rentsearchCriterion(criterion);
    const QString field = QString::fromLatin1(c.field);
    RentSearchQuery query;
    query.sql = QStringLiteral("SELECT * FROM IMMEUBLE WHERE ") + field + QStringLiteral(" LIKE ? ORDER BY ") + field;
    query.parameters = {u'*' + platform::LikeTypedPattern(text) + u'*'};
    query.caption = QString::fromUtf8(c.building) + rentsearchQuoted(text);
    return query;
}

RentSearchQuery LotSearchQuery(int criterion, const QString& text, qint32 numProp)
{
    const RentCriterion& c = rentsearchCriterion(criterion);
    const QString field = criterion == 0 ? QStringLiteral("LOT.NOLOT") : QStringLiteral("IMMEUBLE.") + QString::fromLatin1(c.field);
    RentSearchQuery query;
    query.sql = QStringLiteral("SELECT LOT.NUM AS LOTNUM, IMMEUBLE.NUM AS IMMNUM, LOT.NOLOT AS NOLOT, LOT.ENTREE AS ENTREE, "
                               "LOT.BATIMENT AS BATIMENT, LOT.NIVEAU AS NIVEAU, LOT.PORTE AS PORTE, IMMEUBLE.ADR AS ADR, "
                               "IMMEUBLE.NO AS NO, IMMEUBLE.CP AS CP, IMMEUBLE.LOC AS LOC FROM LOT, IMMEUBLE "
                               "WHERE LOT.NUMIMM=IMMEUBLE.NUM AND ")
                + field + QStringLiteral(" LIKE ?");
    query.parameters = {u'*' + platform::LikeTypedPattern(text) + u'*'};
    if (numProp != 0) {
        query.sql += QStringLiteral(" AND LOT.NUMPROP=?");
        query.parameters.append(numProp);
    }
    query.sql += QStringLiteral(" ORDER BY ") + field;
    query.caption = QString::fromUtf8(c.lot) + rentsearchQuoted(text);
    return query;
}

QList<FoundLot> RunLotSearch(platform::db::Database db, const RentSearchQuery& query)
{
    QList<FoundLot> lots;
    platform::db::Recordset rs = db.OpenRecordset(query.sql, platform::db::dbOpenSnapshot, query.parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        FoundLot lot;
        lot.num = qint32(RowNumber(rs, "LOTNUM"));
        lot.building = qint32(RowNumber(rs, "IMMNUM"));
        lot.noLot = RowText(rs, "NOLOT");
        lot.adr = RowText(rs, "ADR");
        lot.no = RowText(rs, "NO");
        lot.position = LotPosition(RowText(rs, "ENTREE"), RowText(rs, "BATIMENT"), RowText(rs, "NIVEAU"), RowText(rs, "PORTE"));
        lot.cp = RowText(rs, "CP");
        lot.loc = RowText(rs, "LOC");
        lots.append(lot);
    }
    rs.Close();
    return lots;
}

} // namespace kvb
