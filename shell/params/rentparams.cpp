#include "shell/params/rentparams.h"

#include "core/amounts/amounts.h"
#include "core/amounts/dates.h"
#include "core/bank/details/iban.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QRegularExpression>

namespace kvb {

namespace {

using L = ParamLoad;
using S = ParamSave;
using C = ParamControl;

// The parameters by number: each row's comment is the parameter's description.
const QList<ParamField> rentparamsFields{
    {C::Text, 0, Pref(69), L::Text, S::Text, "", 0},                 // "*** Loyers - Compte hon. encaissement"
    {C::Text, 1, Pref(70), L::Rate, S::Number, renttag::Rate, 0},    // "*** Loyers - Taux hon. sur 'loyer'"
    {C::Text, 2, Pref(71), L::Rate, S::Number, renttag::Rate, 0},    // "*** Loyers - Taux hon. sur 'tva'"
    {C::Text, 3, Pref(72), L::Rate, S::Number, renttag::Rate, 0},    // "*** Loyers - Taux hon. sur 'CRL'"
    {C::Text, 4, Pref(73), L::Rate, S::Number, renttag::Rate, 0},    // "*** Loyers - Taux hon. sur 'charges'"
    {C::Text, 20, Pref(182), L::Rate, S::Number, renttag::Rate, 0},  // "Taux TFL"
    {C::Text, 21, Pref(183), L::Rate, S::Number, renttag::Rate, 0},  // "Taux OM"
    {C::Text, 36, Pref(338), L::Rate, S::Number, renttag::Rate, 0},  // "Taux Honoraires SUR TOUT"
    {C::Text, 6, Pref(75), L::Rate, S::Number, renttag::Rate, 0},    // "*** Loyers - Taux Tx CRL"
    {C::Text, 15, Pref(101), L::Amount, S::Number, renttag::Amount, 0}, // "Base Minimum T.A."
    {C::Text, 5, Pref(74), L::Rate, S::Number, renttag::Rate, 0},    // "*** Loyers - Taux DB"
    {C::Text, 7, Pref(76), L::Amount, S::Number, renttag::Amount, 0}, // "*** Loyers - Base min DB"
    {C::Check, 0, Pref(77), L::Check, S::Check, "", 0},              // "*** Imputer d'abord loyer;0=non;1=oui"
    {C::Check, 5, Pref(138), L::Check, S::Check, "", 0},             // "Imprimer prop. sur reçu"
    {C::Check, 7, Pref(168), L::Check, S::Check, "", 0},             // "Afficher les 'Notes' des l'avis d'échéance PFX…"
    {C::Text, 14, Pref(96), L::Text, S::Text, renttag::Date, 0},     // "Date de démarrage"
    {C::Text, 8, Pref(78), L::Text, S::Text, "", 0},                 // "délai d'appel"
    {C::Combo, 0, Pref(79), L::Index, S::Index, "", 0},              // "Arrondi LO"
    {C::Combo, 1, Pref(80), L::Index, S::Index, "", 0},              // "Arrondi DB"
    {C::Combo, 2, Pref(81), L::Index, S::Index, "", 0},              // "Arrondi TA"
    {C::Combo, 3, Pref(82), L::Index, S::Index, "", 0},              // "Arrondi CH"
    {C::Combo, 4, Pref(83), L::Index, S::Index, "", 0},              // "Prorata mois"
    {C::Text, 9, Pref(84), L::Text, S::Text, "", 0},                 // "*** Loyers - Jl banque gérance"
    {C::Check, 8, Pref(171), L::Check, S::Check, "", 0},             // "Avis d'indexation au propriétaire"
    {C::Text, 16, Pref(172), L::Text, S::Text, "", 0},               // "Délai d'indexation"
    {C::Check, 10, Pref(337), L::Check, S::Check, "", 0},            // "Controle des impayés loyers au lancement du programme"
    {C::Text, 22, Pref(184), L::Amount, S::Number, "", 0},           // "Minimum de relance PFX"
    {C::Text, 26, Pref(188), L::Text, S::Text, "", 0},               // "délai de relance PFX"
    {C::Text, 31, Pref(226), L::Amount, S::Text, "", 0},             // "Frais de relance"
    {C::Text, 32, Pref(227), L::Text, S::Text, "", 0},               // "Libellé frais de relance"
    {C::Text, 37, Pref(377), L::Text, S::Trimmed, renttag::Ics, 0},  // "*** ICS_ID prélèv. SEPA"

    {C::Text, 35, Pref(336), L::Trimmed, S::Text, "", 0},            // "Délai de suppression des baux à la clôture annuelle"
    {C::Text, 10, Pref(86), L::Text, S::Text, "", 0},                // "*** Loyers - Compte d'assurances"
    {C::Text, 11, Pref(87), L::Text, S::Text, "", 0},                // "compte ASSU 2"
    {C::Text, 12, Pref(92), L::Text, S::Text, "", 0},                // "compte ASSU 3"
    {C::Check, 3, Pref(93), L::Check, S::Check, "", 0},              // "*** Calcul assurance sur encaissements;0=non;1=oui"
    {C::Text, 13, Pref(94), L::Text, S::Text, renttag::Date, 0},     // "Date dernier calcul d'assurance"
    {C::Combo, 5, Pref(89), L::Index, S::Index, "", 0},              // "type de lettre d'appel"
    {C::Check, 1, Pref(88), L::Check, S::Check, "", 0},              // "Menace 2ème relance"
    {C::Check, 2, Pref(90), L::Check, S::Check, "", 0},              // "Tenir compte du solde anterieur dans l'indexation"
    {C::Check, 4, Pref(95), L::Check, S::Check, "", 0},              // "Déduire PART CAF dans impayés"
    {C::Text, 19, Pref(103), L::Text, S::Text, "", 0},               // "Libelle T.A."
    {C::Text, 18, Pref(102), L::Text, S::Text, "", 0},               // "Libellé D.B."
    {C::Text, 17, Pref(133), L::Text, S::Text, "", 0},               // "Libellé reversement PFX"
    {C::Check, 6, Pref(164), L::Check, S::Check, "", 0},             // "Inclure mois '00' dans décl. rev. fonciers"
    {C::Check, 9, Pref(193), L::Check, S::Check, "", 0},             // "Inclure le libellé des charges dans le décompte de charges"

    {C::Text, 23, Pref(185), L::Text, S::Trimmed, "", 0},            // "Signature1 PFX"
    {C::Text, 24, Pref(186), L::Text, S::Trimmed, "", 0},            // "Signature2 PFX"
    {C::Text, 33, Pref(300), L::Text, S::Trimmed, "", 0},            // "Bas de page DECLRF - ligne 1bis"
    {C::Text, 34, Pref(301), L::Text, S::Trimmed, "", 0},            // "Bas de page DECLRF - ligne 2bis"
    {C::Text, 27, Pref(189), L::Text, S::Trimmed, "", 0},            // "Bas de page DECLRF - ligne 1" … "ligne 4" (189-192)
    {C::Text, 28, Pref(190), L::Text, S::Trimmed, "", 0},
    {C::Text, 29, Pref(191), L::Text, S::Trimmed, "", 0},
    {C::Text, 30, Pref(192), L::Text, S::Trimmed, "", 0},
};

} // namespace

const QList<ParamField>& RentParamFields()
{
    return rentparamsFields;
}

QString RentFieldLeft(const QString& tag, const QString& text)
{
    if (tag == QLatin1String(renttag::Rate))
        return ParamRateText(text);
    if (tag == QLatin1String(renttag::Amount))
        return ParamAmountText(text);
    if (tag == QLatin1String(renttag::Date)) {
        QString date = text;
        return CompleteDate(date, ReadPref(Pref::DateComptable)) ? date : QString();
    }
    if (tag == QLatin1String(renttag::Ics))
        return FormatGroups(QString(text).remove(QLatin1Char(' ')), QStringLiteral("2/2/3/6"));
    return text;
}

const QList<int>& RentSpecificRates()
{
    static const QList<int> rates{1, 2, 3, 4, 20, 21};
    return rates;
}

bool RentRateOnEverythingSet(const QString& text)
{
    return ParseMt(text) > 0;
}

QString RentLabelLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList kept;
    for (const QString& line : text.split(lineBreak)) {
        if (!line.trimmed().isEmpty() && kept.size() < 20)
            kept << line;
    }
    return kept.join(QStringLiteral("\r\n"));
}

QString DefaultRemittanceLabel()
{
    return QStringLiteral("REVERSEMENT SUIVANTE DECOMPTE");
}

QList<BuildingType> ReadBuildingTypes()
{
    QList<BuildingType> types;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, LIB FROM CB_TYPEIMMEUBLE ORDER BY ORDRE"),
                                                        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        types.append({int(platform::Val(platform::CStr(GetField(rs, QStringLiteral("NUM"))))), platform::CStr(GetField(rs, QStringLiteral("LIB")))});
    return types;
}

void SaveBuildingTypes(const QList<BuildingType>& types)
{
    QList<int> listed;
    for (const BuildingType& type : types) {
        if (type.num > 0)
            listed << type.num;
    }
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        platform::db::Recordset rows = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CB_TYPEIMMEUBLE"), platform::db::dbOpenSnapshot);
        QList<int> gone;
        for (; !rows.Eof(); rows.MoveNext()) {
            const int num = int(platform::Val(platform::CStr(GetField(rows, QStringLiteral("NUM")))));
            if (!listed.contains(num))
                gone << num;
        }
        rows.Close();
        for (const int num : gone)
            MainDb().Execute(QStringLiteral("DELETE * FROM CB_TYPEIMMEUBLE WHERE NUM=?"), {platform::Variant(num)});
        for (int k = 0; k < types.size(); ++k) {
            const QList<platform::Variant> values{platform::Variant(types[k].lib), platform::Variant(k + 1)};
            if (types[k].num > 0)
                MainDb().Execute(QStringLiteral("UPDATE CB_TYPEIMMEUBLE SET LIB=?, ORDRE=? WHERE NUM=?"),
                                 values + QList<platform::Variant>{platform::Variant(types[k].num)});
            else
                MainDb().Execute(QStringLiteral("INSERT INTO CB_TYPEIMMEUBLE (LIB, ORDRE) VALUES (?, ?)"), values);
        }
        workspace.CommitTrans();
    } catch (const platform::Error&) {
        workspace.Rollback();
        throw;
    }
}

bool BuildingTypeInUse(int num)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM LOT WHERE TYPE=?"),
                                                        platform::db::dbOpenSnapshot, {platform::Variant(num)});
    return !rs.Eof();
}

} // namespace kvb
