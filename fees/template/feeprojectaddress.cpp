#include "fees/template/feeprojectaddress.h"

#include "platform/vb/variant/conversions.h"

namespace kvb {

FeeProjectAddress ReadProjectAddress(const FeeTemplateFile& file)
{
    FeeProjectAddress address;
    for (const auto& [key, value] : file.header) {
        if (key.size() == 4 && key.startsWith(u"ADR") && key.at(3) >= u'1' && key.at(3) <= u'4')
            address.lines[key.at(3).unicode() - u'1'] = value;
        else if (key == u"CP")
            address.postcode = value;
        else if (key == u"LOC")
            address.town = value;
        else if (key == u"TXTVA")
            address.vatRateIndex = static_cast<int>(platform::Val(value));
        else
            continue;
        if (key != u"TXTVA" && !value.trimmed().isEmpty())
            address.any = true;
    }
    return address;
}

QString ProjectAddressQuestion(const QString& projectAddress)
{
    return QStringLiteral("Ce projet présente l'adresse ci-dessous :\r\n\r\n") + projectAddress
           + QStringLiteral("\r\n\r\nVoulez-vous utiliser cette adresse  ?");
}

QString ProjectDateQuestion(const QString& deedDate)
{
    return QStringLiteral("La date de l'acte indiquée dans le projet est : ") + deedDate
           + QStringLiteral("\r\n\r\nVoulez-vous conserver cette date ?");
}

} // namespace kvb
