#include "declarations/crpcen/crpcenfields.h"

namespace kvb {

namespace {

using K = CrpcenKind;
using P = CrpcenPage;
using A = CrpcenAlign;

const QString crpcenRate = QStringLiteral("Taux (%)");
const QString crpcenContribution = QStringLiteral("Cotisation");

QList<CrpcenField> crpcenCatalogue()
{
    const QString persons = QStringLiteral("Nombre de personnes concernées par cette déclaration");
    const QString allowances = QStringLiteral("Indemnités journalières à déduire");
    const QString base = QStringLiteral("Assiette");
    const QString fees = QStringLiteral("MONTANT des EMOLUMENTS et HONORAIRES");
    const QString salariesTotal = QStringLiteral("Total des salaires");
    const QString byCheque = QStringLiteral("Versement par chèque joint");
    const QString byTransfer = QStringLiteral("Versement par virement");
    return {
        // Monthly first page.
        {"0", K::Selector, P::Monthly, QStringLiteral("- PÉRIODE -"), {}, A::Left},
        {"1", K::Text, P::Monthly, persons, {}, A::Centre},
        {"2", K::Text, P::Monthly, QStringLiteral("- SALAIRES sans exonération"), {}},
        {"3", K::Text, P::Monthly, allowances, {}},
        {"4", K::Text, P::Monthly, base, QStringLiteral("T2-T3")},
        {"5", K::Text, P::Monthly, crpcenRate, {}},
        {"6", K::Text, P::Monthly, crpcenContribution, QStringLiteral("T4*T5/100")},
        {"7", K::Text, P::Monthly, QStringLiteral("Report des cotisations dues (Cadre 1 de la page 2)"), QStringLiteral("T22")},
        {"9", K::Text, P::Monthly, fees, {}},
        {"10", K::Text, P::Monthly, crpcenRate, {}},
        {"11", K::Text, P::Monthly, crpcenContribution, QStringLiteral("T9*T10/100")},
        {"12", K::Text, P::Monthly, QStringLiteral("Réduction \"FILLON\" pour les entreprises de plus de 19 salariés"), {}},
        {"13", K::Text, P::Monthly, QStringLiteral("Réduction \"FILLON\" pour les entreprises de 19 salariés et moins"), {}},
        {"37", K::Text, P::Monthly, QStringLiteral("Déduction forfaitaire Patronale TEPA"), {}},
        {"38", K::Text, P::Monthly, QStringLiteral("Réduction Salariale TEPA"), {}},
        {"15", K::Text, P::Monthly, QStringLiteral("Total des réductions"), QStringLiteral("T12+T13+T37+T38")},
        {"16", K::Text, P::Monthly, QStringLiteral("- MONTANT DES COTISATIONS DUES   ( 0 + 1 + 2 - 3 )  -"), QStringLiteral("T6+T7+T8+T11-T15")},
        {"17", K::Text, P::Monthly, QStringLiteral("Date"), {}, A::Centre},
        {"CHEQUE1", K::Check, P::Monthly, byCheque, {}, A::Left, true},
        {"VIREMENT1", K::Check, P::Monthly, byTransfer, {}, A::Left, true},
        // Quarterly first page (Alsace-Moselle).
        {"0", K::Selector, P::Quarterly, QStringLiteral("- PÉRIODE -"), {}, A::Left},
        {"101", K::Text, P::Quarterly, persons, {}, A::Centre},
        {"102", K::Text, P::Quarterly, QStringLiteral("- Montant des salaires du trimestre"), {}},
        {"103", K::Text, P::Quarterly, allowances, {}},
        {"104", K::Text, P::Quarterly, base, QStringLiteral("T102-T103")},
        {"105", K::Text, P::Quarterly, crpcenRate, {}},
        {"106", K::Text, P::Quarterly, crpcenContribution, QStringLiteral("T104*T105/100")},
        {"109", K::Text, P::Quarterly, fees + QStringLiteral(" (y compris ceux ayant fait l'objet d'une remise totale ou partielle)"), {}},
        {"110", K::Text, P::Quarterly, crpcenRate, {}},
        {"111", K::Text, P::Quarterly, crpcenContribution, QStringLiteral("T109*T110/100")},
        {"112", K::Text, P::Quarterly, QStringLiteral("TOTAL"), QStringLiteral("T106+T111")},
        {"113", K::Text, P::Quarterly, QStringLiteral("- Salaires en totalité (moins I.J. perçues)"), {}},
        {"114", K::Text, P::Quarterly, crpcenRate, {}},
        {"115", K::Text, P::Quarterly, crpcenContribution, QStringLiteral("T113*T114/100")},
        {"116", K::Text, P::Quarterly, QStringLiteral("- Salaires plafonnés"), {}},
        {"117", K::Text, P::Quarterly, crpcenRate, {}},
        {"118", K::Text, P::Quarterly, crpcenContribution, QStringLiteral("T116*T117/100")},
        {"119", K::Text, P::Quarterly, QStringLiteral("Total du régime général"), QStringLiteral("T115+T118")},
        {"120", K::Text, P::Quarterly, QStringLiteral("- MONTANT DES COTISATIONS DUES -"), QStringLiteral("T112-T119")},
        {"121", K::Text, P::Quarterly, QStringLiteral("Date"), {}, A::Centre},
        {"CHEQUE2", K::Check, P::Quarterly, byCheque, {}, A::Left, true},
        {"VIREMENT2", K::Check, P::Quarterly, byTransfer, {}, A::Left, true},
        // Salaries with exemption or allowance.
        {"18", K::Text, P::Salaries, salariesTotal, {}},
        {"19", K::Text, P::Salaries, allowances, {}},
        {"20", K::Text, P::Salaries, base, QStringLiteral("T18-T19")},
        {"21", K::Text, P::Salaries, crpcenRate, {}},
        {"22", K::Text, P::Salaries, crpcenContribution, QStringLiteral("T20*T21/100")},
        {"23", K::Text, P::Salaries, salariesTotal, {}},
        {"24", K::Text, P::Salaries, allowances, {}},
        {"25", K::Text, P::Salaries, base, QStringLiteral("T23-T24")},
        {"26", K::Text, P::Salaries, crpcenRate, {}, A::Right, true},
        {"27", K::Text, P::Salaries, crpcenContribution, QStringLiteral("T25*T26/100")},
    };
}

} // namespace

const QList<CrpcenField>& CrpcenFields()
{
    static const QList<CrpcenField> fields = crpcenCatalogue();
    return fields;
}

const CrpcenField* FindCrpcenTextField(const QString& code)
{
    for (const CrpcenField& field : CrpcenFields())
        if (field.code == code && field.kind == CrpcenKind::Text)
            return &field;
    return nullptr;
}

bool IsCrpcenRate(const QString& code)
{
    static const QStringList rates{"5", "10", "21", "26", "105", "110", "114", "117"};
    return rates.contains(code);
}

bool IsCrpcenHeadcount(const QString& code)
{
    return code == QLatin1String("1") || code == QLatin1String("101");
}

bool IsCrpcenDate(const QString& code)
{
    return code == QLatin1String("17") || code == QLatin1String("121");
}

int CrpcenFieldType(const CrpcenField& field)
{
    switch (field.kind) {
    case CrpcenKind::Selector:
        return 0;
    case CrpcenKind::Check:
        return 1;
    case CrpcenKind::Text:
        break;
    }
    return int(field.align);
}

} // namespace kvb
