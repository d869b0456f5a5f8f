#include "core/text/accounts/dastierscodes.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

#include <QStringList>

namespace kvb {

namespace {

constexpr qsizetype kDasTiersCodesMax = 500;

QString& dastierscodesList()
{
    static QString list;
    return list;
}

const QStringList& dastierscodesPrefixes()
{
    static const QStringList prefixes = {QStringLiteral("D2/"), QStringLiteral("DC/"), QStringLiteral("DH/")};
    return prefixes;
}

// The label begins with a prefix, or is a cancellation that ends with one or holds one after "/".
// Most labels fail the first two tests, so each row costs two calls of the Jet functions, not one
// per prefix and form.
QString dastierscodesCondition()
{
    QStringList heads;
    QStringList cancellations;
    for (const QString& prefix : dastierscodesPrefixes()) {
        heads.append(QLatin1Char('\'') + prefix + QLatin1Char('\''));
        cancellations.append(QStringLiteral("LIBELLE LIKE '*%1' OR LIBELLE LIKE '*/%1*'").arg(prefix));
    }
    return QStringLiteral("LEFT(LIBELLE,3) IN (") + heads.join(QLatin1Char(',')) + QStringLiteral(") OR (LIBELLE LIKE 'ANNUL*' AND (")
        + cancellations.join(QStringLiteral(" OR ")) + QStringLiteral("))");
}

// The code written after the prefix: leading "-" dropped, up to the first blank.
QString dastierscodesCode(const QString& label, const QString& prefix)
{
    QString code = platform::Trim(platform::Mid(label, platform::InStr(label, prefix) + platform::Len(prefix)));
    while (code.startsWith(QLatin1Char('-')))
        code = platform::Trim(code.mid(1));
    const int blank = platform::InStr(code, QStringLiteral(" "));
    return blank > 0 ? platform::Left(code, blank - 1) : code;
}

QStringList dastierscodesRead(qsizetype max)
{
    QStringList codes;
    if (!MainDbOpen())
        return codes;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LIBELLE FROM CPT,ECR WHERE (AVANCE=0 OR AVANCE=NULL) AND CPT.NUM=ECR.NUMCPT AND (") +
            dastierscodesCondition() + QStringLiteral(") AND NOECR>1 ORDER BY LIBELLE,NOECR"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof() && (max < 0 || codes.size() < max); rs.MoveNext()) {
        const QString label = platform::CStr(GetField(rs, QStringLiteral("LIBELLE")));
        for (const QString& prefix : dastierscodesPrefixes()) {
            if (platform::InStr(label, prefix) == 0)
                continue;
            const QString code = dastierscodesCode(label, prefix);
            if (!code.isEmpty() && !codes.contains(code) && (max < 0 || codes.size() < max))
                codes.append(code);
        }
    }
    rs.Close();
    return codes;
}

} // namespace

void CollectDasTiersCodes()
{
    const QStringList codes = dastierscodesRead(kDasTiersCodesMax);
    dastierscodesList() = codes.isEmpty() ? QStringLiteral("/") : QLatin1Char('/') + codes.join(QLatin1Char('/')) + QLatin1Char('/');
}

QStringList ReadDasTiersCodeList()
{
    return dastierscodesRead(-1);
}

QString DasTiersCodes()
{
    return dastierscodesList();
}

} // namespace kvb
