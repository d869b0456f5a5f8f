#include "closing/advance/advancelabel.h"

#include "platform/vb/variant/conversions.h"

namespace kvb {

QString ShiftCancelledEntryLabel(const QString& label, qint32 shift)
{
    static const QString marker = QStringLiteral("ANNUL. ECR.");
    const qsizetype at = label.indexOf(marker);
    if (at < 0)
        return label;
    const qsizetype numberAt = at + marker.size();
    const qint64 reference = qint64(platform::Val(label.mid(numberAt)));
    if (reference <= 0)
        return label;
    const qsizetype du = label.indexOf(QLatin1String("DU"), numberAt);
    return label.left(numberAt + 1) + QString::number(reference + shift) + QLatin1Char(' ')
           + (du < 0 ? QString() : label.mid(du));
}

} // namespace kvb
