#include "schema/newyear/newyearprefs.h"

#include "core/records/prefs/prefnames.h"

namespace kvb {

const QList<std::pair<qint32, QString>>& NewYearAccountPrefs()
{
    // Numbers of the new year's own chart: the chain writes the six-character numbers of the
    // offices it came from ("706430", "671800"), which no account of this chart carries.
    static const QList<std::pair<qint32, QString>> prefs{
        {29, QStringLiteral("43520000")},  // "*** Compte CRPCEN en classe 4"
        {30, QStringLiteral("64520000")},  // "*** Compte CRPCEN en classe 6"
        {37, QStringLiteral("44230000")},  // "*** Compte TIMBRES"
        {qint32(Pref::CompteTvaDeductible), QStringLiteral("44566000")},
        {qint32(Pref::CompteTvaCollectee), QStringLiteral("44571000")},
        {qint32(Pref::CompteTvaSurImmo), QStringLiteral("44562000")},
        {53, QStringLiteral("67180000")},  // "*** Pertes exceptionnelles"
        {qint32(Pref::ProfitsExceptionnels), QStringLiteral("77180000")},
        {69, QStringLiteral("70643000")},  // "*** Loyers - Compte hon. encaissement"
        {97, QStringLiteral("70643000")},  // "*** Gestion - Compte d'honoraires d'encaissement"
        {105, QStringLiteral("70643000")}, // "Compte honoraires fermages"
    };
    return prefs;
}

const QList<std::pair<qint32, QString>>& NewYearJournalPrefs()
{
    // Client and tenant funds go through the CDC deposit account (journal 03) and the clients'
    // cheques (06), as the chain names them; the office's own cheques and current account have
    // journals of their own, which the chain leaves unnamed.
    static const QList<std::pair<qint32, QString>> prefs{
        {qint32(Pref::JlCdcDcn), QStringLiteral("03")},
        {qint32(Pref::JlChequesEnPortefeuille), QStringLiteral("06")},
        {84, QStringLiteral("03")},  // "*** Loyers - Jl banque gérance"
        {110, QStringLiteral("03")}, // "journal financier fermage"
        {qint32(Pref::JlChequesOfficeAEncaisser), QStringLiteral("07")},
        {qint32(Pref::JlCompteOffice), QStringLiteral("12")},
    };
    return prefs;
}

QList<std::pair<qint32, QString>> NewYearPrefs(const NewYearFacts& facts)
{
    const QString date = facts.accountingDate.toString(QStringLiteral("dd/MM/yyyy"));
    QList<std::pair<qint32, QString>> prefs;
    prefs += {
        {qint32(Pref::IntituleEtude), facts.office},
        {qint32(Pref::DateComptable), date},
        {qint32(Pref::DateReouvertureExercice), NewYearReopening(facts).toString(QStringLiteral("dd/MM/yyyy"))},
        {qint32(Pref::ExerciceClotureSousWindows), QStringLiteral("1")},
        // A new office asks for its passwords until it chooses otherwise in its parameters.
        {qint32(Pref::SansMotsDePasse), QStringLiteral("0")},
        {qint32(Pref::EtatBasculementEuro), QStringLiteral("2")},
        {qint32(Pref::DateBasculementEuro), QStringLiteral("01/01/2002")},
        // An office that never kept francs prints no counter-value in them.
        {qint32(Pref::ContrevaleurEnFrf), QStringLiteral("0")},
        // The CRPCEN contribution is levied on the office's emoluments and fees, all under 706.
        {qint32(Pref::RacinesSoumisesCrpcen), QStringLiteral("706")},
    };
    prefs += NewYearAccountPrefs();
    prefs += NewYearJournalPrefs();
    return prefs;
}

} // namespace kvb
