#include "core/workstation/posts/workstationprofile.h"

#include "core/edi/component/ediidentity.h"
#include "core/files/operations/filetext.h"
#include "core/settings/globalsettings.h"
#include "core/ini/inikeys.h"
#include "core/settings/knownfolders.h"
#include "core/records/year/maindb.h"
#include "core/workstation/messages/makermessageshost.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/machine/cdwriter.h"
#include "core/workstation/machine/windowsversion.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

namespace kvb {

namespace {

struct ProfilePref {
    const char* key;
    Pref pref;
};

// [OPTIONS] and [MODULE] keys and the numbered parameter each carries.
constexpr ProfilePref profileOptions[] = {
    {"IMPRESSION_FACTURE", Pref::EditionDesFactures},
    {"RACINE_CRPCEN", Pref::RacinesSoumisesCrpcen},
    {"CONSULTATION_DC", Pref::ConsultationDebitCredit},
    {"CONSULTATION_CHRONO_INVERSE", Pref::ChronologieInversee},
    {"TVA_PAIR_IMPAIR", Pref::TaxeUtilisationComptesTvaTimbres},
    {"MOT_DE_PASSE", Pref::SansMotsDePasse},
    {"CLOJ_LISTE_DEBITEURS_JOUR", Pref::ListeClientsDebiteursEnCloture},
    {"CLOJ_LISTE_CREDITEURS_JOUR", Pref::ListeComptesCrediteurs},
    {"CLOJ_ECRITURES_A_REPORTER", Pref::ImprimerEcritureAReporter},
    {"COLLECTIF_NOTAIRES", Pref::CollectifNotaires},
    {"TAXE_FREQUENCE_REPORT", Pref::TaxeFrequenceReportTaxes},
    {"AVERTIR_OUBLI_PIECE", Pref::AvertirSiOubliPiece},
    {"AFFICHE_JL_APRES_COMPTABILISATION", Pref::AfficheNoEcrApresComptabilisation},
    {"BAS_DE_PROJET_INUTILISE", Pref::NePasUtiliserBasDeProjet},
    {"MENTION_DE_A", Pref::MentionDeOuA},
    {"IMPRIMER_BUREAU_HYPO", Pref::ImprimerBureauHypo},
    {"CONTREVALEUR_FRF", Pref::ContrevaleurEnFrf},
    {"INTERDIRE_REMISE_HONO", Pref::TaxeInterdireRemiseHonoraires},
    {"IMPRESSION_IMMEDIATE_LCR_PFX_TDM", Pref::ImpressionImmediateRecuPfxTdm},
};
constexpr ProfilePref profileModules[] = {
    {"CLIENT_WEX", Pref::LienLogicielGerance},
    {"DEPOT_CHQ", Pref::UtiliseDepotCheque},
    {"CALC_HONO", Pref::UtilisationCalculHonorairesGestion},
    {"SAISIE_AVANCE", Pref::UtilisationSaisieDAvance},
    {"VIREMENTS_ETEBAC", Pref::BordereauxVirementsEtebac},
    {"VLD", Pref::CheminTalvoPaie},
    {"KVBC_MASQUER_IMPRESSION", Pref::MasquerMenuImpressionsKvbc},
    {"SAISIE_DC", Pref::SaisieDc},
};

// The day of last change of a file of the data folder, "" when it is absent.
QString profileFileDate(const QString& name)
{
    const QFileInfo file(platform::MapPath(GetDataFolder() + name));
    return file.exists() ? file.lastModified().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString profileScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return QStringLiteral("0x0");
    return QString::number(screen->size().width()) + QLatin1Char('x') + QString::number(screen->size().height());
}

// One empty line before every section header but the first.
QString profileSpacedSections(const QString& text)
{
    QString spaced = text;
    spaced.replace(QRegularExpression(QStringLiteral("(?:\\r\\n)+(?=\\[)")), QStringLiteral("\r\n\r\n"));
    return spaced;
}

} // namespace

void WriteWorkstationProfile(const QString& path)
{
    QFile::remove(platform::MapPath(path));
    const auto write = [&path](const QString& section, const QString& key, const QString& value) {
        WriteIniKey(section, key, value, path);
    };
    const QString profil = QStringLiteral("PROFIL");
    write(profil, QStringLiteral("CRPCEN"),
          platform::Format(platform::Val(ReadPref(Pref::Crpcen)), QStringLiteral("00000")));
    write(profil, QStringLiteral("INTITULE"), ReadPref(Pref::IntituleEtude));
    write(profil, QStringLiteral("EXERCICE"), ReadPref(Pref::DateComptable));

    MakerMessagesHost* host = InstalledMakerMessagesHost();
    const QString system = QStringLiteral("SYSTEM");
    const QFileInfo database(MainDbOpen() ? MainDb().Name() : QString());
    write(system, QStringLiteral("WINDOWS"), GetWindowsVersion());
    write(system, QStringLiteral("SCREEN"), profileScreen());
    write(system, QStringLiteral("CD_RW"), HasCdWriter() ? QStringLiteral("1") : QStringLiteral("0"));
    write(system, QStringLiteral("DBNAME"), database.fileName());
    write(system, QStringLiteral("DBSIZE"),
          platform::Format(double(qRound64(database.size() / 1024.0)), QStringLiteral("###,###,###")) + QStringLiteral(" Ko"));
    write(system, QStringLiteral("PATHDATA"),
          database.fileName().isEmpty() ? QString() : platform::ToWindowsPath(database.absolutePath()) + QLatin1Char('\\'));
    write(system, QStringLiteral("PATHAPP"), GetDataFolder());
    write(system, QStringLiteral("EXE_VERSION"), host != nullptr ? host->ProgramVersion() : QString());
    write(system, QStringLiteral("EXE_RELEASE"), ReleaseText());
    write(system, QStringLiteral("VERSION_KVB"), profileFileDate(QStringLiteral("KVB.EXE")));
    write(system, QStringLiteral("VERSION_KVBC"), profileFileDate(QStringLiteral("KVBC.EXE")));
    // The opener records the accounting date in the parameter described as the system date, and
    // the reverse (openerfiles.cpp).
    write(system, QStringLiteral("VERSION_KVB_DATE_COMPTABLE"), ReadPref(Pref::DateSystemeInstallationKvb));
    write(system, QStringLiteral("VERSION_KVB_DATE_SYSTEME"), ReadPref(Pref::DateComptableInstallationKvb));
    write(system, QStringLiteral("VERSION_KVBC_DATE_COMPTABLE"), ReadPref(Pref::DateSystemeInstallationKvbc));
    write(system, QStringLiteral("VERSION_KVBC_DATE_SYSTEME"), ReadPref(Pref::DateComptableInstallationKvbc));

    const QString options = QStringLiteral("OPTIONS");
    for (const ProfilePref& option : profileOptions)
        write(options, QLatin1String(option.key), ReadPref(option.pref));
    write(options, QStringLiteral("CHEMIN_AOP"), host != nullptr ? host->AopDir() : QString());
    write(options, QStringLiteral("CHEMIN_DEM"), host != nullptr ? host->DdvDir() : QString());

    const QString module = QStringLiteral("MODULE");
    for (const ProfilePref& option : profileModules)
        write(module, QLatin1String(option.key), ReadPref(option.pref));
    write(module, QStringLiteral("ABONNE_EDI"), ReadPref(Pref::AbonneCdcnetEdi));
    write(module, QStringLiteral("VERSION_EDI"), MapEdiVersion(Settings().EdiVersion));
    write(module, QStringLiteral("VERSION_INTEROP"), ReadPref(Pref::VersionInteropActes));

    try {
        if (ExistsFile(path))
            WriteFileText(profileSpacedSections(ReadFileText(path)), path);
    } catch (const platform::Error&) {
        // The keys are written; only the spacing of the sections is lost.
    }
}

} // namespace kvb
