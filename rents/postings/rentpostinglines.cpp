#include "rents/postings/rentpostinglines.h"

#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "core/settings/uppercaseentry.h"
#include "platform/db/daoconstants.h"
#include "platform/vb/conversions.h"

#include <cmath>

namespace kvb {

void WriteRentEntryLine(const RentEntryLine& line)
{
    QString label = line.label;
    UCaseTextIfPref(label);
    MainDb().Execute(QStringLiteral("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, [DATE], PIECE, LIBELLE, MT, CODELF, NUMLF, DEV, "
                                    "CENTRALISE) VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                     {line.noEcr, line.numCpt, line.journal, line.date, line.piece, label, line.mt, line.codeLf, line.numLf},
                     platform::db::dbFailOnError);
    AddToAccountTotals(line.numCpt, line.mt);
}

void AddToAccountTotals(qint32 numCpt, double mt)
{
    MainDb().Execute(mt < 0 ? QStringLiteral("UPDATE CPT SET DEBIT=IIf(DEBIT Is Null,0,DEBIT)+? WHERE NUM=?")
                            : QStringLiteral("UPDATE CPT SET CREDIT=IIf(CREDIT Is Null,0,CREDIT)+? WHERE NUM=?"),
                     {RoundMtFormat(std::abs(mt), 0), numCpt}, platform::db::dbFailOnError);
}

QString RentOwnerLabel(qint32 numCpt)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT, LIB FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {numCpt});
    QString label;
    if (!rs.Eof())
        label = RentFieldText(rs, QStringLiteral("CLASSE")) + u'-' + RentFieldText(rs, QStringLiteral("NCPT")).rightJustified(6, u'0') + u' '
                + RentFieldText(rs, QStringLiteral("LIB"));
    rs.Close();
    return label;
}

double RentFieldNumber(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() ? 0 : platform::CDbl(value);
}

QString RentFieldText(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() ? QString() : platform::CStr(value);
}

qint32 GetNumCptByNcpt(const QString& ncpt)
{
    if (ncpt.trimmed().isEmpty())
        return 0;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT=? ORDER BY NUM"), platform::db::dbOpenSnapshot, {ncpt});
    const qint32 num = rs.Eof() ? 0 : platform::CLng(rs.Value(u"NUM"));
    rs.Close();
    return num;
}

} // namespace kvb
