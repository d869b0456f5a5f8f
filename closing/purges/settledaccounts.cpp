#include "closing/purges/settledaccounts.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <vector>

namespace kvb {

namespace {

QStringList& settledOppositionFreeOffices()
{
    static QStringList offices;
    return offices;
}

bool settledOppositionsKeep()
{
    const QString crpcen = ReadPref(Pref::Crpcen);
    return crpcen.isEmpty() || !settledOppositionFreeOffices().contains(crpcen);
}

// What keeps a settled account in both modes. Sub-queries leave out Null keys: one Null in a
// NOT IN list would keep every account.
QString settledKeptBy(qint32 num41430000, bool oppositionsKeep)
{
    QString sql = QStringLiteral(
        " AND NUM NOT IN (SELECT NUMCPT FROM ECR WHERE AVANCE=9 AND NUMCPT IS NOT NULL)"
        " AND NUM NOT IN (SELECT NUMKVB FROM TAXE WHERE NUMKVB IS NOT NULL)"
        " AND NUM NOT IN (SELECT NUMCPT FROM PARTAR WHERE NUMCPT IS NOT NULL)");
    if (oppositionsKeep)
        sql += QStringLiteral(" AND NUM NOT IN (SELECT NUMCPT FROM OPPO WHERE DATEREGLE IS NULL AND NUMCPT IS NOT NULL)");
    sql += QStringLiteral(" AND NUM NOT IN (SELECT NUMLIEN FROM TACHES WHERE (CLO=0 OR CLO IS NULL) AND NUMLIEN IS NOT NULL)"
                          " AND NUM NOT IN (SELECT NUMLF FROM ECR WHERE NUMCPT=%1 AND NUMLF IS NOT NULL)")
               .arg(num41430000);
    if (oppositionsKeep)
        sql += QStringLiteral(" AND (OPP='' OR OPP IS NULL)");
    return sql;
}

} // namespace

void SetOppositionFreeOffices(const QStringList& crpcens)
{
    settledOppositionFreeOffices() = crpcens;
}

qint64 DeleteFromCpt(int mode, qint32 num41430000, const QString& class1, const QString& class2, const QString& class3,
                     const QString& class4)
{
    const QString settled =
        QStringLiteral("DELETE * FROM CPT WHERE DEBIT=0 AND CREDIT=0 AND (CLOSUP=0 OR CLOSUP IS NULL)");
    QString sql;
    QList<platform::Variant> parameters;
    if (mode == 1) {
        sql = settled + QStringLiteral(" AND CLASSE='4119' AND (IS4119 IS NULL OR IS4119<>1)");
    } else {
        sql = settled
              + QStringLiteral(" AND CLASSE<>'' AND CLASSE<>? AND CLASSE<>? AND CLASSE<>? AND CLASSE<>?"
                               " AND NUM NOT IN (SELECT NUMCLI FROM PROJET WHERE NUMCLI IS NOT NULL)"
                               " AND (IS4119 IS NULL OR IS4119<>1)"
                               " AND NUM NOT IN (SELECT NUMCPT41 FROM IFU_IMPOT WHERE NUMCPT41 IS NOT NULL)");
        parameters = {class1, class2, class3, class4};
    }
    sql += settledKeptBy(num41430000, settledOppositionsKeep());
    platform::db::Database db = MainDb();
    db.Execute(sql, parameters, platform::db::dbFailOnError);
    return db.RecordsAffected();
}

void PurgeUnusedGeneralAccounts(qint32 numRounding)
{
    platform::db::Database db = MainDb();
    db.Execute(QStringLiteral("DELETE * FROM CPT WHERE TYPE<>1 AND DEBIT=0 AND CREDIT=0 AND CLOSUP=1 AND CLASSE='' "
                              "AND NUM<>? AND (IMPRLC=0 OR IMPRLC IS NULL)"),
               {numRounding}, platform::db::dbFailOnError);
    std::vector<std::pair<qint32, QString>> collectives;
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NUM, NCPT FROM CPT WHERE TYPE=1 AND DEBIT=0 AND CREDIT=0 AND CLOSUP=1 AND CLASSE=''"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        collectives.emplace_back(qint32(platform::CLng(GetField(rs, QStringLiteral("NUM")))),
                                 platform::CStr(GetField(rs, QStringLiteral("NCPT"))).left(4));
    rs.Close();
    for (const auto& [num, classe] : collectives) {
        platform::db::Recordset member = db.OpenRecordset(QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE CLASSE=?"),
                                                          platform::db::dbOpenSnapshot, {classe});
        const bool used = !member.Eof();
        member.Close();
        if (!used)
            db.Execute(QStringLiteral("DELETE * FROM CPT WHERE NUM=?"), {num}, platform::db::dbFailOnError);
    }
}

} // namespace kvb
