#include "fees/template/feetemplatelist.h"

#include "fees/noteheader/feetemplatechoice.h"
#include "platform/os/paths/paths.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

QStringList OfferedTemplates(const QString& folder, bool notaryClient)
{
    QStringList offered;
    const QDir dir(platform::MapPath(folder));
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (!file.endsWith(QStringLiteral(".can"), Qt::CaseInsensitive))
            continue;
        const QString name = file.left(file.size() - 4).toUpper();
        const bool notaryTemplate = name == u"NOT2" || name == u"ACCNOT2";
        if (notaryTemplate == notaryClient)
            offered.append(name);
    }
    return offered;
}

int ChosenTemplate(const QStringList& offered, const QString& typed, const QString& folder)
{
    if (offered.isEmpty())
        return -1;
    const QString name = typed.trimmed();
    const bool exists = !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\')
                        && QFileInfo::exists(platform::MapPath(folder + name + QStringLiteral(".CAN")));
    const int chosen = ValidCan(exists ? name : QStringLiteral("TAXE"), offered);
    return chosen < 0 ? 0 : chosen;
}

} // namespace kvb
