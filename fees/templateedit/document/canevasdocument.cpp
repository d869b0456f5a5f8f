#include "fees/templateedit/document/canevasdocument.h"

#include "core/records/tariff/tariffvintage.h"
#include "core/settings/knownfolders.h"

namespace kvb {

const QStringList& ProjectHeaderKeys()
{
    static const QStringList keys = {
        QStringLiteral("REF"),         QStringLiteral("DATE"),          QStringLiteral("DECRET"),
        QStringLiteral("CANEVAS"),     QStringLiteral("HYPO"),          QStringLiteral("TVA"),
        QStringLiteral("TXTVA"),       QStringLiteral("OBJET"),         QStringLiteral("DESC"),
        QStringLiteral("ADR1"),        QStringLiteral("ADR2"),          QStringLiteral("ADR3"),
        QStringLiteral("ADR4"),        QStringLiteral("CP"),            QStringLiteral("LOC"),
        QStringLiteral("PROV"),        QStringLiteral("NOTES"),         QStringLiteral("ART4"),
        QStringLiteral("CHECK_NOTES"), QStringLiteral("NUMCLI"),        QStringLiteral("CHECK_EMOLREM"),
        QStringLiteral("CHECK_NOT2"),  QStringLiteral("TAXEREN"),
    };
    return keys;
}

int MillesimeOfCanevasFolder(const QString& folder)
{
    const QString upper = folder.toUpper();
    if (upper.endsWith(QStringLiteral("TARIF2016\\")))
        return 1;
    if (upper.endsWith(QStringLiteral("TARIF2020\\")))
        return 2;
    return 0;
}

QString ProjetsFolder()
{
    return GetDataFolder() + QStringLiteral("Projets\\");
}

QString CanevasDocument::HeaderValue(const QString& key) const
{
    for (const auto& [k, v] : header)
        if (k == key)
            return v;
    return {};
}

void CanevasDocument::SetHeaderValue(const QString& key, const QString& value)
{
    for (auto& [k, v] : header) {
        if (k == key) {
            v = value;
            return;
        }
    }
    header.append({key, value});
}

int CanevasDocument::Millesime() const
{
    if (kind == CanevasKind::Template)
        return MillesimeOfCanevasFolder(folder);
    return GetMillesimeSuivantDate(HeaderValue(QStringLiteral("DECRET")).toInt(), HeaderValue(QStringLiteral("DATE")));
}

} // namespace kvb
