#include "core/edi/transfers/cdcvrtlabels.h"

namespace kvb {

namespace {

QString cdcvrtlabelsNonBreaking(QString label)
{
    return label.replace(u' ', QChar(0xA0));
}

} // namespace

const CdcVrtLabels& InitCdcVrtLabels()
{
    static const CdcVrtLabels labels{cdcvrtlabelsNonBreaking(QStringLiteral("TRANSFERT ANC. DO VERS DCN")),
                                     cdcvrtlabelsNonBreaking(QStringLiteral("TRANSFERT DCN VERS NV. DO")),
                                     QStringLiteral("DEMANDE DE CLOTURE D'AFFAIRE")};
    return labels;
}

} // namespace kvb
