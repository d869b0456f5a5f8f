#include "transfers/validation/validatorcombination.h"

namespace kvb {

Combination JudgeValidators(const ValidatorList& validators, const CombinationFacts& facts, const QString& ediVersion)
{
    if (facts.closing && ediVersion.toDouble() >= 9.2)
        return Combination::Sufficient;
    if (validators.SignaturesEnough())
        return Combination::Sufficient;
    int semis = 0;
    for (const Habilitation& who : validators.Records())
        semis += who.IsSemi() ? 1 : 0;
    if (semis != 1)
        return Combination::Refused;
    const auto& records = validators.Records();
    if (!facts.closing && validators.Count() == 1 && facts.firstAmount < records.front().derogationThreshold)
        return Combination::Derogation;
    if (facts.typeKvb == 444)
        return Combination::Stop;
    if (facts.alreadySigned)
        return validators.Count() == 2 ? Combination::SignedGoOn : Combination::AskSecond;
    return Combination::Sign;
}

QString SignedNotValidatedMessage()
{
    return QStringLiteral("Un virement ne peut pas être validé par un seul semi-valideur.\n\n"
                          "Ce virement restera dans le SAS, avec la signature du premier semi-valideur, jusqu'à validation par un "
                          "second semi-valideur ou par un valideur.\n"
                          "(ou suppression manuelle ou automatique après plus de 96h00) !");
}

} // namespace kvb
