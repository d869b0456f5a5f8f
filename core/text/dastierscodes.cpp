/*
 * Gathers the third-party codes found in entry labels into one "/"-delimited text.
 * CollectDasTiersCodes selects the labels in SQL, cuts the codes out of them in memory and
 * replaces the shared static list. DasTiersCodes only returns that list, so it needs a collection
 * first and shows later changes to the entries only once another has run.
 */
#include "core/text/dastierscodes.h"

#include "core/records/maindb.h"
#include "core/records/records.h"
#include "platform/db/recordset.h"
#include "platform/vb/conversions.h"
#include "platform/vb/strings.h"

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

// The label begins with the prefix, or is a cancellation that ends with it or holds it after "/".
QString dastierscodesCondition()
{
    QStringList terms;
    for (const QString& prefix : dastierscodesPrefixes()) {
        // arg fills all three places of %1, so one prefix gives three alternatives; they are
        // joined by OR without parentheses, which the query has to add.
        terms.append(QStringLiteral("LEFT(LIBELLE,3)='%1' OR LIBELLE LIKE 'ANNUL*%1' OR LIBELLE LIKE 'ANNUL*/%1*'").arg(prefix));
    }
    return terms.join(QStringLiteral(" OR "));
}

// The code written after the prefix: leading "-" dropped, up to the first blank.
QString dastierscodesCode(const QString& label, const QString& prefix)
{
    // The label must hold the prefix. In "D2/-A12 LOYER" it is found at 1, so the text from 4,
    // "-A12 LOYER", is kept and ends as "A12".
    QString code = platform::Trim(platform::Mid(label, platform::InStr(label, prefix) + platform::Len(prefix)));
    while (code.startsWith(QLatin1Char('-')))
        code = platform::Trim(code.mid(1));
    const int blank = platform::InStr(code, QStringLiteral(" "));
    return blank > 0 ? platform::Left(code, blank - 1) : code;
}

} // namespace

void CollectDasTiersCodes()
{
    QStringList codes;
    if (MainDbOpen()) {
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT * FROM CPT,ECR WHERE (AVANCE=0 OR AVANCE=NULL) AND CPT.NUM=ECR.NUMCPT AND (") +
                dastierscodesCondition() + QStringLiteral(") AND NOECR>1 ORDER BY LIBELLE,NOECR"),
            platform::db::dbOpenSnapshot);
        for (; !rs.Eof() && codes.size() < kDasTiersCodesMax; rs.MoveNext()) {
            const QString label = platform::CStr(GetField(rs, QStringLiteral("LIBELLE")));
            for (const QString& prefix : dastierscodesPrefixes()) {
                if (platform::InStr(label, prefix) == 0)
                    continue;
                const QString code = dastierscodesCode(label, prefix);
                // One label can hold several prefixes, so the limit is tested here as well as per
                // row.
                if (!code.isEmpty() && !codes.contains(code) && codes.size() < kDasTiersCodesMax)
                    codes.append(code);
            }
        }
    }
    // A "/" on both sides of a code lets "/A1/" be searched without matching "/A12/".
    dastierscodesList() = codes.isEmpty() ? QStringLiteral("/") : QLatin1Char('/') + codes.join(QLatin1Char('/')) + QLatin1Char('/');
}

QString DasTiersCodes()
{
    return dastierscodesList();
}

} // namespace kvb
