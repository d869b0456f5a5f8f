#include "entry/deposit/transfers/depositlines.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

void AddDepositLine(int avance, qint32 noEcr, qint32 numCpt, qint32 numJrl, const QString& piece, const QString& label,
                    double mt, const QString& date)
{
    platform::db::Recordset ecr = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(ecr);
    SetField(ecr, QStringLiteral("AVANCE"), avance);
    SetField(ecr, QStringLiteral("NOECR"), noEcr);
    SetField(ecr, QStringLiteral("NUMCPT"), numCpt);
    SetField(ecr, QStringLiteral("NUMJRL"), numJrl);
    SetField(ecr, QStringLiteral("DATE"), platform::CDate(date.isEmpty() ? ReadPref(Pref::DateComptable) : date));
    SetField(ecr, QStringLiteral("PIECE"), piece);
    SetField(ecr, QStringLiteral("CODELF"), QString());
    SetField(ecr, QStringLiteral("NUMLF"), 0);
    SetField(ecr, QStringLiteral("LIBELLE"), label);
    SetField(ecr, QStringLiteral("MT"), mt);
    SetField(ecr, QStringLiteral("CENTRALISE"), 0);
    UpdateRec(ecr, true);
    ecr.Close();
}

void PostDepositLine(qint32 noEcr, qint32 numCpt, qint32 numJrl, double mt, const QString& label)
{
    AddDepositLine(0, noEcr, numCpt, numJrl, QString(), label, mt);
    MainDb().Execute(mt < 0 ? QStringLiteral("UPDATE CPT SET DEBIT=IIf(DEBIT Is Null,0,DEBIT)+? WHERE NUM=?")
                            : QStringLiteral("UPDATE CPT SET CREDIT=IIf(CREDIT Is Null,0,CREDIT)+? WHERE NUM=?"),
                     {std::abs(mt), numCpt});
}

} // namespace kvb
