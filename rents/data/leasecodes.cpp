#include "rents/data/leasecodes.h"

namespace kvb {

QList<CodeCaption> TypeBailCodes()
{
    return {{0, QStringLiteral("3 ans")},
            {1, QStringLiteral("9 ans rev. annuelle")},
            {2, QStringLiteral("9 ans rev. triennalle")},
            {3, QStringLiteral("Autre")}};
}

QList<CodeCaption> PeriodiciteCodes()
{
    return {{0, QStringLiteral("Mensuelle")},
            {1, QStringLiteral("Trimestrielle")},
            {2, QStringLiteral("Annuelle")},
            {3, QStringLiteral("Semestrielle")}};
}

QList<CodeCaption> TermeCodes()
{
    return {{0, QStringLiteral("Echu")}, {1, QStringLiteral("Avance")}};
}

QList<CodeCaption> AvisDecaleCodes()
{
    return {{0, QStringLiteral("Première échéance proratisée")},
            {2, QStringLiteral("Deuxième échéance proratisée")},
            {1, QStringLiteral("Périodicité décalée")}};
}

QList<CodeCaption> TypeDbCodes()
{
    return {{0, QStringLiteral("Droit de bail")}, {1, QStringLiteral("TVA")}, {2, QStringLiteral("Sans taxe")}};
}

QList<CodeCaption> TypeIndiceCodes()
{
    return {{0, QStringLiteral("I.C.C.")},
            {1, QStringLiteral("I.R.L.")},
            {2, QStringLiteral("I.L.C.")},
            {3, QStringLiteral("I.L.A.T.")}};
}

QList<CodeCaption> JustifCodes()
{
    return {{0, QStringLiteral("A fournir")}, {1, QStringLiteral("Fourni")}, {2, QStringLiteral("Non")}};
}

QList<CodeCaption> OuiNonCodes()
{
    return {{0, QStringLiteral("Oui")}, {1, QStringLiteral("Non")}};
}

QList<CodeCaption> LibCafCodes()
{
    return {{0, QStringLiteral("Part C.A.F.")}, {1, QStringLiteral("Part M.S.A.")}};
}

QString CaptionOf(const QList<CodeCaption>& codes, int code)
{
    for (const CodeCaption& entry : codes) {
        if (entry.code == code)
            return entry.caption;
    }
    return {};
}

QString AligneCivilCaption(int periodicite)
{
    switch (periodicite) {
    case 1:
        return QStringLiteral("Trimestres civils");
    case 3:
        return QStringLiteral("Semestres civils");
    case 2:
        return QStringLiteral("Année civile");
    default:
        return {};
    }
}

int DureeOfTypeBail(int typeBail)
{
    switch (typeBail) {
    case 0:
        return 3;
    case 1:
    case 2:
        return 9;
    default:
        return 0;
    }
}

QString TypeIndiceTooltip()
{
    return QStringLiteral(" I.R.L. = Indice de Révision des Loyers (Habitations)\r"
                          " / I.C.C. = Indice du Coût de la Construction (Commerciaux)\r"
                          " / I.L.C. = Indice des Loyers Commerciaux (Commerciaux)\r"
                          " / I.L.A.T. = Indice des loyers des activités tertiaires");
}

int PeriodsPerYear(int periodicite)
{
    switch (periodicite) {
    case 0:
        return 12;
    case 1:
        return 4;
    case 2:
        return 1;
    default:
        return 2;
    }
}

} // namespace kvb
