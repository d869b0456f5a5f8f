/*
 * Lets upgrade steps call routines of higher libraries through process-wide slots. An install
 * function moves a routine into its slot, replacing the former one; the matching Upgrade function
 * looks there at the moment of the call and either forwards arguments and result or throws. A
 * routine therefore has to be installed before the step runs, not before the step is added to its
 * table. The slots have no lock.
 */
#include "schema/upgrade/chain/upgradeservices.h"

#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

// Built at the first call rather than at program load, so a routine may be installed from another
// file's static initialiser; the slot starts empty. The other slots below work alike.
LastNoEcrRoutine& upgradeservicesLastNoEcr()
{
    static LastNoEcrRoutine routine;
    return routine;
}

TextFilePrinter& upgradeservicesTextFilePrinter()
{
    static TextFilePrinter printer;
    return printer;
}

TaxesReportHypoPrinter& upgradeservicesTaxesReportHypo()
{
    static TaxesReportHypoPrinter printer;
    return printer;
}

OpenArchDbRoutine& upgradeservicesOpenArchDb()
{
    static OpenArchDbRoutine routine;
    return routine;
}

std::function<void()>& upgradeservicesLeasesUpdate()
{
    static std::function<void()> routine;
    return routine;
}

LeaseRentTotalRoutine& upgradeservicesLeaseRentTotal()
{
    static LeaseRentTotalRoutine routine;
    return routine;
}

std::function<void()>& upgradeservicesCentraliser()
{
    static std::function<void()> routine;
    return routine;
}

} // namespace

void InstallLastNoEcr(LastNoEcrRoutine routine)
{
    // Installing an empty routine clears the slot: the next UpgradeLastNoEcr then throws.
    upgradeservicesLastNoEcr() = std::move(routine);
}

qint32 UpgradeLastNoEcr(bool edi, const QString& dateBound, bool repair, platform::db::Database db)
{
    // Held by reference, not copied: the routine must not install another in its own slot while it
    // runs, as that would destroy it in mid-call.
    const LastNoEcrRoutine& routine = upgradeservicesLastNoEcr();
    // Calling an empty std::function would throw bad_function_call, which the chain logs under
    // number 0; this test gives number 5 and a message naming what is lacking.
    if (!routine)
        throw platform::Error(5, QStringLiteral("Le dernier numéro d'écriture ne peut pas être lu : "
                                                "la numérotation des écritures n'est pas installée."));
    return routine(edi, dateBound, repair, db);
}

void InstallTextFilePrinter(TextFilePrinter printer)
{
    upgradeservicesTextFilePrinter() = std::move(printer);
}

void UpgradePrintTextFile(const QString& path)
{
    const TextFilePrinter& printer = upgradeservicesTextFilePrinter();
    if (!printer)
        throw platform::Error(5, QStringLiteral("Le fichier ") + path
                                     + QStringLiteral(" ne peut pas être imprimé : l'impression n'est pas installée."));
    printer(path);
}

void InstallOpenArchDb(OpenArchDbRoutine routine)
{
    upgradeservicesOpenArchDb() = std::move(routine);
}

platform::db::Database UpgradeOpenArchDb()
{
    const OpenArchDbRoutine& routine = upgradeservicesOpenArchDb();
    if (!routine)
        throw platform::Error(5, QStringLiteral("L'archive des exercices précédents ne peut pas être ouverte : "
                                                "son ouverture n'est pas installée."));
    // A Nothing result is passed on without an error, so the step has to test for it; the throw
    // above covers an empty slot alone.
    return routine();
}

void InstallCentraliser(std::function<void()> routine)
{
    upgradeservicesCentraliser() = std::move(routine);
}

void UpgradeCentraliser()
{
    const std::function<void()>& routine = upgradeservicesCentraliser();
    if (!routine)
        throw platform::Error(5, QStringLiteral("Les écritures ne peuvent pas être centralisées : "
                                                "la centralisation n'est pas installée."));
    routine();
}

void InstallTaxesReportHypoPrinter(TaxesReportHypoPrinter printer)
{
    upgradeservicesTaxesReportHypo() = std::move(printer);
}

void UpgradePrintTaxesReportHypo(const QString& list, int mode)
{
    const TaxesReportHypoPrinter& printer = upgradeservicesTaxesReportHypo();
    if (!printer)
        throw platform::Error(5, QStringLiteral("La liste des taxes présentant des reports dans les comptes hypothèques ne peut "
                                                "pas être imprimée : l'impression n'est pas installée."));
    printer(list, mode);
}

void InstallLeaseRentTotal(LeaseRentTotalRoutine routine)
{
    upgradeservicesLeaseRentTotal() = std::move(routine);
}

double UpgradeLeaseRentTotal(qint32 lease)
{
    const LeaseRentTotalRoutine& routine = upgradeservicesLeaseRentTotal();
    // Throwing keeps the step from taking 0 for a real rent when no calculation is installed.
    if (!routine)
        throw platform::Error(5, QStringLiteral("Le loyer des baux ne peut pas être calculé : "
                                                "le calcul des loyers n'est pas installé."));
    return routine(lease);
}

void InstallLeasesUpdate(std::function<void()> routine)
{
    upgradeservicesLeasesUpdate() = std::move(routine);
}

void UpgradeUpdateAllLeases()
{
    const std::function<void()>& routine = upgradeservicesLeasesUpdate();
    // A silent return could let the step record its version with the leases not updated.
    if (!routine)
        throw platform::Error(5, QStringLiteral("Les baux ne peuvent pas être mis à jour : "
                                                "leur mise à jour n'est pas installée."));
    routine();
}

} // namespace kvb
