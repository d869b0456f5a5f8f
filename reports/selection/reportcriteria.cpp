#include "reports/selection/reportcriteria.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

QStringList ReportRunReferences(const QString& references)
{
    if (references.isEmpty())
        return {QString()};
    return references.split(u'/');
}

QString ReportReferenceCondition(const QString& reference, bool ledger, const QString& notaryRefs,
                                 const QString& clerkRefs, QList<platform::Variant>& values)
{
    if (reference.trimmed().isEmpty())
        return QString();
    if (!notaryRefs.isEmpty() && !clerkRefs.isEmpty()) {
        // Notary references lead the stored pair "notary/clerk", clerk references end it.
        const bool notary = (u'/' + notaryRefs + u'/').contains(u'/' + reference + u'/');
        values.append(notary ? platform::LikeLiteral(reference) + QStringLiteral("/*") : QStringLiteral("*/") + platform::LikeLiteral(reference));
        return QStringLiteral(" AND REF LIKE ?");
    }
    values.append(ledger ? platform::LikeLiteral(reference) : reference);
    return ledger ? QStringLiteral(" AND REF LIKE ?") : QStringLiteral(" AND REF= ?");
}

QString ReportReferenceSuffix(const QString& reference)
{
    if (reference.trimmed().isEmpty())
        return QString();
    return QStringLiteral(" - Réf. '") + reference + u'\'';
}

} // namespace kvb
