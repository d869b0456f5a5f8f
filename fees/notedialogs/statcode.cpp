#include "fees/notedialogs/statcode.h"

#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

const QStringList statTypeCodes = {QStringLiteral("M"), QStringLiteral("AP"), QStringLiteral("L"),
                                   QStringLiteral("AG"), QStringLiteral("T"), QStringLiteral("X")};

} // namespace

const QStringList& StatTariffItems()
{
    static const QStringList items = {
        QStringLiteral("8 - Attestation immobilière"),
        QStringLiteral("10.1 - Bail à construction"),
        QStringLiteral("10.X - Autre bail"),
        QStringLiteral("30 - Crédit bail"),
        QStringLiteral("36 - Déclaration de succession"),
        QStringLiteral("43 - Donation"),
        QStringLiteral("44II - Ouverture de donation entre époux"),
        QStringLiteral("58I - Négociation immobilière"),
        QStringLiteral("63 - Partage"),
        QStringLiteral("64 - Partage anticipé"),
        QStringLiteral("68 - Prêt tarif normal"),
        QStringLiteral("69 - Prêt tarif réduit"),
        QStringLiteral("85B - Ouverture de testament"),
        QStringLiteral("86B - Ouverture de testament olographe"),
        QStringLiteral("87B - Testament partage"),
        QStringLiteral("92 - Vente (sauf fonds de commerce)"),
        QStringLiteral("XX - Autre"),
    };
    return items;
}

QString StatItemNumber(const QString& item)
{
    return item.section(u'-', 0, 0).trimmed();
}

bool StatItemIsSale(int index)
{
    return index >= 0 && index < StatTariffItems().size() && platform::Val(StatItemNumber(StatTariffItems()[index])) == 92;
}

StatPreselection PreselectStatItem(const QString& tarif)
{
    const QString number = tarif.trimmed().toUpper().remove(QStringLiteral("TI/"));
    StatPreselection preselection;
    for (int i = 0; i < StatTariffItems().size(); ++i) {
        if (StatItemNumber(StatTariffItems()[i]) == number) {
            preselection.index = i;
            return preselection;
        }
    }
    if (platform::Val(number) > 0)
        preselection.codeText = number;
    return preselection;
}

bool IsStatCodeAccepted(const QString& text)
{
    return text.trimmed() == QStringLiteral("XX") || platform::Val(text) > 0;
}

QString StatCodeNumber(const QString& text)
{
    return text.trimmed().section(u'-', 0, 0).trimmed();
}

int StatNeufIndex(const QString& code)
{
    return code.isEmpty() || code == QStringLiteral("N") ? 0 : 1;
}

int StatNegoIndex(const QString& code)
{
    if (code.isEmpty() || code == QStringLiteral("N"))
        return 0;
    return code == QStringLiteral("O") ? 1 : 2;
}

int StatTypeIndex(const QString& code)
{
    return code.isEmpty() ? 0 : int(statTypeCodes.indexOf(code));
}

StatSaleCodes StatCodesFromIndexes(int neuf, int nego, int type)
{
    StatSaleCodes codes;
    codes.neuf = neuf == 0 ? QStringLiteral("N") : QStringLiteral("A");
    codes.nego = nego == 0 ? QStringLiteral("N") : nego == 1 ? QStringLiteral("O") : QStringLiteral("A");
    codes.type = type >= 0 && type <= 4 ? statTypeCodes[type] : QStringLiteral("X");
    return codes;
}

void SyncStatCombos(bool toCombos, QString& type, int& typeCombo, QString& neuf, int& neufCombo, QString& nego,
                    int& negoCombo)
{
    if (toCombos) {
        const int typeIndex = int(statTypeCodes.indexOf(type));
        typeCombo = typeIndex < 0 ? 5 : typeIndex;
        neufCombo = neuf == QStringLiteral("N") ? 0 : 1;
        negoCombo = nego == QStringLiteral("O") ? 1 : nego == QStringLiteral("A") ? 2 : 0;
        return;
    }
    type = typeCombo >= 0 && typeCombo <= 5 ? statTypeCodes[typeCombo] : QStringLiteral("M");
    neuf = neufCombo == 0 ? QStringLiteral("N") : QStringLiteral("A");
    nego = negoCombo == 1 ? QStringLiteral("O") : negoCombo == 2 ? QStringLiteral("A") : QStringLiteral("N");
}

const QStringList& StatNeufItems()
{
    static const QStringList items = {QStringLiteral("Neuf"), QStringLiteral("Ancien")};
    return items;
}

const QStringList& StatNegoItems()
{
    static const QStringList items = {QStringLiteral("Non"), QStringLiteral("Oui - Notariat"), QStringLiteral("Oui - Autre")};
    return items;
}

const QStringList& StatTypeItems()
{
    static const QStringList items = {QStringLiteral("Maison"),           QStringLiteral("Appartement"),
                                      QStringLiteral("Local professionnel"), QStringLiteral("Terrain agricole"),
                                      QStringLiteral("Terrain"),          QStringLiteral("Autre")};
    return items;
}

const QStringList& SaleComboNeufItems()
{
    return StatNeufItems();
}

const QStringList& SaleComboNegoItems()
{
    static const QStringList items = {QStringLiteral("Sans intermédiaire"), QStringLiteral("Négo. notariat"),
                                      QStringLiteral("Négo. autre")};
    return items;
}

const QStringList& SaleComboTypeItems()
{
    static const QStringList items = {QStringLiteral("Maison individuelle"),        QStringLiteral("Appartement"),
                                      QStringLiteral("Local indus. prof. ccial"),   QStringLiteral("Agricole (bâti + non bâti)"),
                                      QStringLiteral("Terrain à bâtir"),            QStringLiteral("Autre")};
    return items;
}

} // namespace kvb
