/*
 * Decides, from a class code and the kind of window, which captions, lists, frames, buttons and
 * tabs the account window gets. LayoutForClass starts from a layout with its options off and
 * leaves by one of three exits: general accounts, the rent window, or the ordinary client window.
 * What is set before an exit also holds for the exits after it, so the order of the assignments
 * matters. The other functions return fixed texts for captions and combos and share no state.
 */
#include "accounts/layout/classlayout.h"

#include "accounts/records/cptkinds.h"

#include <QStringList>

namespace kvb {

CptClassLayout LayoutForClass(const QString& classe, bool rentWindow)
{
    CptClassLayout layout;
    // An empty class wins over rentWindow: general accounts leave by the first exit whichever
    // window asks.
    const bool general = classe.isEmpty();
    const bool owners = classe == cptclass::RentOwners() || classe == cptclass::FarmOwners();
    const bool tenants = classe == cptclass::RentTenants() || classe == cptclass::FarmTenants();
    const bool rentClass = IsRentFarmClass(classe);
    layout.keepCaption = QStringLiteral("Garder en fin d'exercice si soldé");
    layout.consignmentReason = classe == cptclass::CdcClients;
    layout.countryMaxLength = classe == cptclass::CdcClients ? 14 : 20;
    if (general) {
        layout.listOrder = QStringLiteral("NCPT");
        layout.caption = QStringLiteral("Comptes généraux");
        layout.cardFrameCaption = QStringLiteral("Compte général");
        layout.typeFrame = true;
        // This replaces the default caption with its opposite: the box asks here for deletion at
        // year end, elsewhere for keeping, so code that reads the box must know the class.
        layout.keepCaption = QStringLiteral("Supprimer en fin d'exercice si soldé");
        layout.printerList = true;
        layout.dashboardButton = true;
        layout.deleteButton = true;
        for (int tab : {0, 1, 2, 7})
            layout.tabVisible[std::size_t(tab)] = true;
        return layout;
    }
    layout.listOrder = QStringLiteral("LIB");
    layout.caption = QStringLiteral("Comptes clients");
    layout.cardFrameCaption = QStringLiteral("Compte client");
    layout.oppoFrame = true;
    layout.titleList = true;
    layout.confidentialBox = true;
    layout.matter = true;
    // Rent and farm classes are taken out even when they count as client classes.
    layout.reminderList = (IsClientClass(classe) || IsConfidentialClass(classe)) && !rentClass;
    layout.cdcTypeList = classe == cptclass::IbanRequest && !rentWindow;
    layout.ibanRequestButton = layout.cdcTypeList;
    if (rentWindow) {
        layout.categoryList = true;
        layout.collectionFrame = tenants;
        layout.collectionNotices = classe == cptclass::RentTenants();
        layout.ownerFrames = owners;
        layout.passGrl = classe == cptclass::RentTenants();
        layout.allCollectionsRate = classe == cptclass::RentOwners();
        layout.farmRateCaptions = classe == cptclass::FarmOwners();
        layout.deleteButton = owners;
        for (int tab : {0, 1, 2, 3, 4, 7, 8})
            layout.tabVisible[std::size_t(tab)] = true;
        // Tab 5 follows rentClass, while 6 and 9 need an owner class, so a tenant account shows
        // neither 6 nor 9.
        layout.tabVisible[5] = rentClass;
        layout.tabVisible[6] = owners;
        layout.tabVisible[9] = owners;
        return layout;
    }
    layout.categoryList = IsClientClass(classe);
    layout.mailButton = true;
    layout.deleteButton = true;
    // Unlike in the rent window, tab 6 shows here whatever the class; 5, 8 and 9 stay hidden.
    for (int tab : {0, 1, 2, 3, 4, 6, 7})
        layout.tabVisible[std::size_t(tab)] = true;
    return layout;
}

std::array<QString, 4> RentRateCaptions(bool farmOwners)
{
    // The position decides which rate a caption names, and the two sets differ in order: VAT is at
    // index 1 for rents but at index 3 for farm leases.
    if (farmOwners)
        return {QStringLiteral("Sur fermage"), QStringLiteral("Sur taxes foncières"), QStringLiteral("Sur honoraires"),
                QStringLiteral("Sur TVA")};
    return {QStringLiteral("Sur loyer"), QStringLiteral("Sur TVA"), QStringLiteral("Sur CRL"), QStringLiteral("Sur charges")};
}

QStringList CdcAccountTypes()
{
    return {QStringLiteral("indéfini"), QStringLiteral("CAV"), QStringLiteral("DCN")};
}

QStringList DueNoticeLetters()
{
    // The first entry defers to the management settings; the four letters follow from index 1.
    return {QStringLiteral("Voir paramètres gestion"), QStringLiteral("Appel seul"), QStringLiteral("Appel avec coupon"),
            QStringLiteral("Appel et quittance"), QStringLiteral("Appel et quittance avec coupon")};
}

QStringList ManagementFeeChoices()
{
    return {QStringLiteral("Voir paramètres gestion"), QStringLiteral("spécifiques à ce prop.")};
}

QStringList YesNoChoices()
{
    return {QStringLiteral("Non"), QStringLiteral("Oui")};
}

QStringList RemittanceModes()
{
    // Not interchangeable with the tenants' list: index 2 is VIREMENT BANCAIRE here and VIREMENT
    // there.
    return {QStringLiteral("ESPECES"), QStringLiteral("CHEQUE"), QStringLiteral("VIREMENT BANCAIRE"),
            QStringLiteral("VIREMENT CLIENT")};
}

QStringList RemittancePeriods()
{
    return {QStringLiteral("Mensuelle"),    QStringLiteral("Bimestrielle"), QStringLiteral("Trimestrielle"),
            QStringLiteral("Semestrielle"), QStringLiteral("Annuelle"),     QStringLiteral("Jamais")};
}

QStringList TenantPaymentModes()
{
    return {QStringLiteral("ESPECES"),     QStringLiteral("CHEQUE"),         QStringLiteral("VIREMENT"),
            QStringLiteral("PRELEVEMENT"), QStringLiteral("CARTE BANCAIRE"), QStringLiteral("PRELEVEMENT SEPA")};
}

QStringList SepaSequenceTypes()
{
    return {QStringLiteral("FRST"), QStringLiteral("RCUR")};
}

QStringList ReminderLevels()
{
    // The index is the RELANCE level, 0 to 3, so an entry moved or inserted would change the level
    // a text stands for.
    return {QStringLiteral("Pas de relance"), QStringLiteral("Relance niveau 1"), QStringLiteral("Relance niveau 2"),
            QStringLiteral("Relance niveau 3")};
}

} // namespace kvb
