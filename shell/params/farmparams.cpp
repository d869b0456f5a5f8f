/*
 * Describes the farm-lease fields as one table, checks a field's text when it is left, and handles
 * the leases' revision periods and the letter templates. A period read from BAILFERM is handed
 * back to list its leases or to change their date, with its code and date together acting as the
 * key. The template functions build on one folder text, which is turned into a native path only
 * once it is complete.
 */
#include "shell/params/farmparams.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/knownfolders.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "rents/records/leasetemplates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kvb {

namespace {

using L = ParamLoad;
using S = ParamSave;
using C = ParamControl;

// The parameters by number: each row's comment is the parameter's description.
const QList<ParamField> farmparamsFields{
    {C::Text, 0, Pref(105), L::Text, S::Text, "CPT", 8},        // "Compte honoraires fermages"
    {C::Text, 1, Pref(106), L::Amount, S::Number, "TXFE", 6},   // "Taux sur fermages"
    {C::Text, 2, Pref(107), L::Amount, S::Number, "TXFEDB", 6}, // "Taux sur DB"
    {C::Text, 3, Pref(108), L::Amount, S::Number, "TXIMP", 6},  // "Taux sur Impots"
    {C::Text, 4, Pref(109), L::Amount, S::Number, "TXHON", 6},  // "Taux sur honoraires"
    {C::Text, 5, Pref(74), L::Amount, S::Number, "TXDB", 6},    // "*** Loyers - Taux DB"
    {C::Text, 6, Pref(76), L::Amount, S::Number, "MINDB", 9},   // "*** Loyers - Base min DB"
    {C::Text, 7, Pref(110), L::Text, S::Text, "JL", 0},         // "journal financier fermage"
    {C::Check, 0, Pref(111), L::Check, S::Check, "", 0},        // "Imputer d'abord en fermage"
    {C::Check, 7, Pref(194), L::Check, S::Check, "", 0},        // "Afficher les 'Notes' des l'avis d'échéance TDM…"
    {C::Check, 1, Pref(166), L::Check, S::Check, "", 0},        // "Calculer la facture de solde comme une facture d'acompte"
    {C::Check, 2, Pref(176), L::Check, S::Check, "", 0},        // "Facture fermage avec coupon"
    {C::Check, 3, Pref::FacturationFermageAuJour, L::Check, S::Check, "", 0},
    {C::Text, 8, Pref(112), L::Text, S::Text, "DTFACT", 0},     // "Date dernière facturation"
    {C::Combo, 0, Pref(113), L::Index, S::Index, "", 0},        // "indiquer les impayés dans les factures"
    {C::Combo, 1, Pref::AnterieurMac4dClientsSeuls, L::Index, S::Index, "", 0},
    {C::Combo, 2, Pref(115), L::Index, S::Index, "", 0},        // "frais role sur impot loc ou totalite"
    {C::Combo, 3, Pref(224), L::Index, S::Index, "", 0},        // "Arrondi remembrement"
    {C::Combo, 4, Pref(225), L::Index, S::Index, "", 0},        // "Arrondi assainissement"
    {C::Text, 9, Pref(116), L::Amount, S::Number, "TXCOM", 0},  // "FR - Taux commune"
    {C::Text, 10, Pref(117), L::Amount, S::Number, "TXDEP", 0}, // "FR - Taux departement"
    {C::Text, 11, Pref(118), L::Amount, S::Number, "TXREG", 0}, // "FR - Taux region"
    {C::Text, 12, Pref(119), L::Amount, S::Number, "TXCHA", 0}, // "FR - Taux chambre"
    {C::Text, 13, Pref(120), L::Amount, S::Number, "TXPSA", 0}, // "FR - Taux GEMAPI"
    {C::Text, 37, Pref(350), L::Amount, S::Number, "TXOM", 0},  // "FR - Taux ordures ménagères"
    {C::Text, 38, Pref(351), L::Amount, S::Number, "TXADD", 0}, // "FR - Taux additionnel"
    {C::Text, 39, Pref(352), L::Text, S::Trimmed, "", 0},       // "*** Option impression libellé dans rapp. bancaire"
    {C::Text, 14, Pref(121), L::TwoDigits, S::Text, "J01", 2},  // "Jour de facturation JANV." … "DEC." (121-132)
    {C::Text, 15, Pref(122), L::TwoDigits, S::Text, "J02", 2},
    {C::Text, 16, Pref(123), L::TwoDigits, S::Text, "J03", 2},
    {C::Text, 17, Pref(124), L::TwoDigits, S::Text, "J04", 2},
    {C::Text, 18, Pref(125), L::TwoDigits, S::Text, "J05", 2},
    {C::Text, 19, Pref(126), L::TwoDigits, S::Text, "J06", 2},
    {C::Text, 20, Pref(127), L::TwoDigits, S::Text, "J07", 2},
    {C::Text, 21, Pref(128), L::TwoDigits, S::Text, "J08", 2},
    {C::Text, 22, Pref(129), L::TwoDigits, S::Text, "J09", 2},
    {C::Text, 23, Pref(130), L::TwoDigits, S::Text, "J10", 2},
    {C::Text, 24, Pref(131), L::TwoDigits, S::Text, "J11", 2},
    {C::Text, 25, Pref(132), L::TwoDigits, S::Text, "J12", 2},
    {C::Text, 26, Pref(134), L::Text, S::Text, "", 40},         // "Libellé reversement produit supplémentaire"
    {C::Text, 32, Pref(197), L::Text, S::Trimmed, "MINREL", 0}, // "Minimum de relance TDM"
    {C::Text, 31, Pref(198), L::Text, S::Trimmed, "", 0},       // "délai de relance TDM"
    {C::Text, 27, Pref(189), L::Text, S::Trimmed, "", 0},       // "Bas de page DECLRF - ligne 1" … "ligne 4" (189-192)
    {C::Text, 28, Pref(190), L::Text, S::Trimmed, "", 0},
    {C::Text, 29, Pref(191), L::Text, S::Trimmed, "", 0},
    {C::Text, 30, Pref(192), L::Text, S::Trimmed, "", 0},
    {C::Text, 35, Pref(300), L::Text, S::Trimmed, "", 0},       // "Bas de page DECLRF - ligne 1bis"
    {C::Text, 36, Pref(301), L::Text, S::Trimmed, "", 0},       // "Bas de page DECLRF - ligne 2bis"
    {C::Text, 33, Pref(201), L::Text, S::Trimmed, "", 0},       // "Signature1 TDM"
    {C::Text, 34, Pref(202), L::Text, S::Trimmed, "", 0},       // "Signature2 TDM"
};

// Tags whose text ValidFarmParamField puts in the amount format. They must match the tags of the
// field table to the letter, since the search is case-sensitive. MINREL is here although the table
// loads and saves it as text.
const QStringList farmparamsAmountTags{QStringLiteral("TXFE"),  QStringLiteral("TXFEDB"), QStringLiteral("TXIMP"),
                                       QStringLiteral("TXHON"), QStringLiteral("TXDB"),   QStringLiteral("TXCOM"),
                                       QStringLiteral("TXDEP"), QStringLiteral("TXREG"),  QStringLiteral("TXCHA"),
                                       QStringLiteral("TXPSA"), QStringLiteral("MINDB"),  QStringLiteral("MINREL")};

// The last day a default invoicing day may take in the month (February without leap days).
int farmparamsLastDay(int month)
{
    // The caller's tag pattern lets through only months 1 to 12, so the default case stands for
    // the seven months of 31 days.
    switch (month) {
    case 2:
        return 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

} // namespace

// Returns a reference to a list built at program start. It must not be read while another source
// file's static objects are being initialised, as the list may not exist yet.
const QList<ParamField>& FarmParamFields()
{
    return farmparamsFields;
}

bool ValidFarmParamField(const QString& tag, QString& text, QString& message)
{
    // Cleared first, so a caller reusing the same string does not show an earlier field's message
    // after a valid entry.
    message.clear();
    // An amount field is never refused here: its text is rewritten in place and the check passes.
    if (farmparamsAmountTags.contains(tag)) {
        text = ParamAmountText(text);
        return true;
    }
    // Only J01 to J12 match, and the captured digits are the month. Other tags, such as JL, CPT or
    // an empty one, pass with their text unchanged.
    static const QRegularExpression dayTag(QStringLiteral("^J(0[1-9]|1[0-2])$"));
    const QRegularExpressionMatch day = dayTag.match(tag);
    if (!day.hasMatch())
        return true;
    const double typed = platform::Val(text.trimmed());
    // For J04, "31" is refused because April ends on the 30th, and "2.5" because it is not a whole
    // day. Empty text counts as 0 and is refused too. The range is tested before the conversion to
    // int, so that conversion only meets small values.
    if (typed < 1 || typed > farmparamsLastDay(day.captured(1).toInt()) || typed != int(typed)) {
        message = QStringLiteral("Ce jour n'est pas valide !");
        return false;
    }
    // The accepted day is written back on two digits, so "7" becomes "07".
    text = platform::Format(typed, QStringLiteral("00"));
    return true;
}

QString FarmRevisionPeriod::listText() const
{
    // Padding does not shorten: a code longer than 12 characters stays whole and pushes the tab
    // along. Without a date the text ends with the tab.
    return moisFact.leftJustified(12, QLatin1Char(' ')) + QLatin1Char('\t')
           + (dtIndex.isNull() || dtIndex.isEmpty() ? QString() : platform::Format(dtIndex, QStringLiteral("dd/mm/yyyy")));
}

QList<FarmRevisionPeriod> ReadFarmRevisionPeriods()
{
    QList<FarmRevisionPeriod> periods;
    // Grouping on both columns gives one row per pair: a code used with two dates makes two
    // periods, and its leases without a date make another. Only the code is sorted, so the order
    // of the dates within a code is not fixed.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT MOISFACT,DTINDEX FROM BAILFERM GROUP BY MOISFACT,DTINDEX ORDER BY MOISFACT"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        periods.append({platform::CStr(GetField(rs, QStringLiteral("MOISFACT"))), rs.Value(QStringLiteral("DTINDEX"))});
    return periods;
}

QList<FarmPeriodLease> ReadFarmPeriodLeases(const FarmRevisionPeriod& period)
{
    // The join goes through the tenant's account, so a lease whose NUMLOC matches no CPT row is
    // not listed.
    QString sql = QStringLiteral("SELECT BAILFERM.NOBAIL, CPT.LIB FROM CPT,BAILFERM WHERE CPT.NUM=BAILFERM.NUMLOC AND MOISFACT=? ");
    QList<platform::Variant> parameters{platform::Variant(period.moisFact.trimmed())};
    // In SQL a comparison with Null is never true, so a period without a date needs IS NULL and
    // has one parameter fewer. The parameters must stay in the order of the question marks.
    if (period.dtIndex.isNull() || period.dtIndex.isEmpty()) {
        sql += QStringLiteral("AND DTINDEX IS NULL");
    } else {
        sql += QStringLiteral("AND DTINDEX=?");
        parameters << period.dtIndex;
    }
    sql += QStringLiteral(" ORDER BY BAILFERM.NOBAIL");
    QList<FarmPeriodLease> leases;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext())
        leases.append({platform::CStr(GetField(rs, QStringLiteral("NOBAIL"))), platform::CStr(GetField(rs, QStringLiteral("LIB")))});
    return leases;
}

void SetFarmRevisionDate(const FarmRevisionPeriod& period, const platform::Variant& date)
{
    const bool undated = period.dtIndex.isNull() || period.dtIndex.isEmpty();
    // The new date comes first because its question mark is in the SET part; the old date, when
    // there is one, comes last.
    QList<platform::Variant> parameters{date, platform::Variant(period.moisFact)};
    if (!undated)
        parameters << period.dtIndex;
    // The period passed in keeps its old date, so it no longer finds these leases and the list has
    // to be read again. If the code already had a period with the new date, the two become one on
    // that reading.
    MainDb().Execute(undated ? QStringLiteral("UPDATE BAILFERM SET DTINDEX=? WHERE MOISFACT=? AND DTINDEX IS NULL")
                             : QStringLiteral("UPDATE BAILFERM SET DTINDEX=? WHERE MOISFACT=? AND DTINDEX=?"),
                     parameters);
}

QString FarmTemplateFolderName(int kind)
{
    // Kinds other than 0 and 1 fall to the third-party folder, so no number is refused.
    switch (kind) {
    case 0:
        return QStringLiteral("Modèles propriétaires");
    case 1:
        return QStringLiteral("Modèles locataires");
    default:
        return QStringLiteral("Modèles tiers");
    }
}

namespace {

QString farmparamsTemplateFolderText(int kind)
{
    // Ends with a backslash so that a file name can be appended directly. It is still the unmapped
    // form; callers map the whole text once.
    return GetDataFolder() + QStringLiteral("Gestion\\Modèles loyers\\") + FarmTemplateFolderName(kind) + QLatin1Char('\\');
}

} // namespace

QString FarmTemplateFolder(int kind)
{
    return platform::MapPath(farmparamsTemplateFolderText(kind));
}

QStringList ListFarmTemplates(int kind)
{
    QStringList names;
    // A folder that does not exist gives no entries, so the result is then an empty list and not
    // an error.
    const QDir folder(FarmTemplateFolder(kind));
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // The extension is compared in any case and then cut off by its four characters, so
        // "Bail.RTF" is listed as "Bail".
        if (!file.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
            continue;
        const QString name = file.left(file.size() - 4);
        // "Lettre vierge" is the source NewFarmTemplate copies from, so it is not offered among
        // the templates.
        if (name.compare(QStringLiteral("Lettre vierge"), Qt::CaseInsensitive) != 0)
            names << name;
    }
    return names;
}

QString FarmTemplatePath(int kind, const QString& name)
{
    // The name goes into the path as it stands and must come without its extension. A typed name
    // has to pass LeaseTemplateNameValid first, as NewFarmTemplate does.
    return platform::MapPath(farmparamsTemplateFolderText(kind) + name + QStringLiteral(".rtf"));
}

bool NewFarmTemplate(int kind, const QString& name)
{
    // Checked before any path is built, because the name becomes part of the target path.
    if (!LeaseTemplateNameValid(name))
        return false;
    const QString target = FarmTemplatePath(kind, name);
    // A template already there under this name is kept and the result is false. It is also false
    // when the kind's folder has no "Lettre vierge.rtf" to copy.
    return !QFileInfo::exists(target) && QFile::copy(FarmTemplatePath(kind, QStringLiteral("Lettre vierge")), target);
}

QString FarmTemplateDeleteQuestion(int kind, const QString& name)
{
    // Only builds the text; the deletion itself is left to the caller.
    return QStringLiteral("Voulez-vous vraiment supprimer \"") + name + QStringLiteral("\" des \"") + FarmTemplateFolderName(kind)
           + QStringLiteral("\"?");
}

} // namespace kvb
