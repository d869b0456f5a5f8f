#include "fees/lists/feelistselection.h"

#include "core/amounts/amounts.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/strings/likesearch.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

// LoadFeeList reads these by their place: a column added goes at the end.
const QString feelistColumns = QStringLiteral(
    "SELECT TAXE.NUM AS TNUM, NTAXE, TERMINE, TAXE.[DATE] AS DATEACTE, CLASSE, NCPT, LIB, OBJET, TAXE.[DESC] AS TDESC, "
    "CANEVAS, TAXE.REF AS TREF, TOTAL, INOT2, INOT2COUNT, IEMOLREM, IEMOLREMCOUNT");

void feelistDates(const FeeListSelection& selection, QString& where, QList<platform::Variant>& parameters, QString& caption)
{
    if (!selection.limited)
        return;
    if (const std::optional<QDate> from = FeeListDate(selection.from)) {
        where += QStringLiteral(" AND TAXE.[DATE]>=?");
        parameters << *from;
        caption += QStringLiteral(" - Depuis le ") + selection.from;
    }
    if (const std::optional<QDate> to = FeeListDate(selection.to)) {
        where += QStringLiteral(" AND TAXE.[DATE]<=?");
        parameters << *to;
        caption += QStringLiteral(" - Jusqu'au ") + selection.to;
    }
}

// A note misses its second-notary note when none numbered like it followed by P to T, with a
// total, sits on an account of the notaries' class.
void feelistMissingSecondNotary(const QString& notaries, QString& where, QList<platform::Variant>& parameters)
{
    where += QStringLiteral(" AND INOT2=1");
    for (const char letter : {'P', 'Q', 'R', 'S', 'T'}) {
        const QString l(QLatin1Char{letter});
        where += QStringLiteral(" AND NTAXE+'") + l
                 + QStringLiteral("' NOT IN (SELECT NTAXE FROM TAXE,CPT WHERE NUMKVB=CPT.NUM AND CLASSE=? AND NTAXE LIKE '*") + l
                 + QStringLiteral("' AND TOTAL<>0)");
        parameters << notaries;
    }
}

} // namespace

std::optional<QDate> FeeListDate(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> serial = platform::ParseDateText(text);
    if (!serial)
        return std::nullopt;
    return platform::DateOfSerial(*serial);
}

FeeListQuery FeeListNotesQuery(const FeeListSelection& selection, const QString& notaries)
{
    FeeListQuery query;
    QString where = QStringLiteral(" FROM CPT,TAXE WHERE CPT.NUM=TAXE.NUMKVB");
    QString& caption = query.caption;
    switch (selection.state) {
    case FeeListState::All:
        caption = QStringLiteral("Toutes");
        break;
    case FeeListState::Open:
        where += QStringLiteral(" AND TERMINE=0");
        caption = QStringLiteral("En cours");
        break;
    case FeeListState::Finished:
        where += QStringLiteral(" AND TERMINE=1");
        caption = QStringLiteral("Terminées");
        break;
    }
    if (selection.reference) {
        const QString text = selection.reference->trimmed();
        if (text.isEmpty()) {
            where += QStringLiteral(" AND TAXE.REF=''");
        } else {
            where += QStringLiteral(" AND TAXE.REF LIKE ?");
            query.parameters << platform::LikeTypedPattern(text);
        }
        caption += QStringLiteral(" - Réf. '") + text + u'\'';
    }
    feelistDates(selection, where, query.parameters, caption);
    static const struct {
        const char* order;
        const char* caption;
    } sorts[] = {
        {"ORDER BY NTAXE DESC,TAXE.NUM", " - Tri par n°"},
        {"ORDER BY LIB,NTAXE,TAXE.NUM", " - Tri par nom"},
        {"ORDER BY TAXE.REF,NTAXE,TAXE.NUM", " - Tri par réf."},
        {"ORDER BY TAXE.[DATE],NTAXE,TAXE.REF,TAXE.NUM", " - Triées par date"},
        {"ORDER BY TAXE.CANEVAS,TAXE.[DATE],NTAXE,TAXE.REF,TAXE.NUM", " - Triées par canevas"},
    };
    const auto& sort = sorts[int(selection.sort)];
    caption += QString::fromUtf8(sort.caption);
    if (selection.estatesOnly) {
        caption += QStringLiteral(" - DECL. SUCC.");
        where += QStringLiteral(" AND ITYPEACTE=1");
    }
    switch (selection.secondNotary) {
    case FeeListAnnex::Any:
        break;
    case FeeListAnnex::With:
        where += QStringLiteral(" AND INOT2=1");
        caption += QStringLiteral(" - Avec Not2");
        break;
    case FeeListAnnex::Without:
        where += QStringLiteral(" AND INOT2=0");
        caption += QStringLiteral(" - Sans Not2");
        break;
    case FeeListAnnex::Missing:
        caption += QStringLiteral(" - Avec Not2 manquant");
        feelistMissingSecondNotary(notaries, where, query.parameters);
        break;
    }
    switch (selection.reduction) {
    case FeeListAnnex::Any:
        break;
    case FeeListAnnex::With:
        where += QStringLiteral(" AND IEMOLREM=1");
        caption += QStringLiteral(" - Avec Remise");
        break;
    case FeeListAnnex::Without:
        where += QStringLiteral(" AND IEMOLREM=0");
        caption += QStringLiteral(" - Sans Remise");
        break;
    case FeeListAnnex::Missing:
        where += QStringLiteral(" AND IEMOLREM=1 AND IEMOLREMCOUNT=0");
        caption += QStringLiteral(" - Avec Remise manquante");
        break;
    }
    query.sql = feelistColumns + where + u' ' + QString::fromLatin1(sort.order);
    return query;
}

FeeListQuery FeeListCappingQuery(const FeeListSelection& selection, int workstation)
{
    FeeListQuery query;
    query.caption = QStringLiteral("Emoluments proportionnels");
    QString where = QStringLiteral(" FROM SELTAXE,CPT,TAXE WHERE CPT.NUM=TAXE.NUMKVB AND NUMIN=TAXE.NUM AND SELTAXE.[USER]=?");
    query.parameters << workstation;
    feelistDates(selection, where, query.parameters, query.caption);
    if (!selection.object.isEmpty()) {
        // An empty description does not contain the text: "ne contenant pas" keeps its note.
        const QString pattern = u'*' + platform::LikeLiteral(selection.object) + u'*';
        where += QStringLiteral(" AND ") + (selection.objectExcluded ? QStringLiteral("NOT ") : QString())
                 + QStringLiteral("((OBJET & '') LIKE ? OR (TAXE.[DESC] & '') LIKE ?)");
        query.parameters << pattern << pattern;
        query.caption += QStringLiteral(" - ")
                         + (selection.objectExcluded ? QStringLiteral("Ne contenant pas ") : QStringLiteral("Contenant"))
                         + QStringLiteral(" '") + selection.object + u'\'';
    }
    if (!selection.tariff.isEmpty()) {
        where += QStringLiteral(" AND SELTAXE.STAT ") + (selection.tariffExcluded ? QStringLiteral("NOT ") : QString())
                 + QStringLiteral("LIKE ?");
        query.parameters << u'*' + platform::LikeLiteral(selection.tariff) + u'*';
        query.caption += QStringLiteral(" - Tarif ")
                         + (selection.tariffExcluded ? QStringLiteral("différent de ") : QStringLiteral("Egal à"))
                         + QStringLiteral(" '") + selection.tariff + u'\'';
    }
    const double base = ParseMt(selection.base);
    if (!selection.base.isEmpty() && base != 0) {
        where += selection.baseAbove ? QStringLiteral(" AND NOT (ASSIETTE<=?)") : QStringLiteral(" AND ASSIETTE<=?");
        query.parameters << base;
        query.caption += QStringLiteral(" - Assiette ") + (selection.baseAbove ? QStringLiteral(">") : QStringLiteral("<="))
                         + selection.base;
    }
    query.sql = feelistColumns
                + QStringLiteral(", ASSIETTE, SELTAXE.STAT AS TARIF, PRORATA, MT7062, SUM70611, SUM70612") + where;
    return query;
}

} // namespace kvb
