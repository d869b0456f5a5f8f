#include "fees/noteheader/feetemplatechoice.h"

namespace kvb {

int ValidCan(const QString& typed, const QStringList& offered)
{
    const QString name = typed.trimmed().toUpper();
    for (int i = 0; i < offered.size(); ++i)
        if (offered.at(i).toUpper() == name)
            return i;
    return -1;
}

} // namespace kvb
