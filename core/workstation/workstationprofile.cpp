/*
 * Writes a fresh INI snapshot of the office, the machine and the program's options to a given
 * path. WriteWorkstationProfile fills PROFIL, SYSTEM, OPTIONS and MODULE in that order from
 * numbered parameters, the open main database, the files of the data folder and the installed
 * messages host. The two tables drive most of OPTIONS and MODULE, and the small helpers each
 * format one value. A last pass rereads the finished file to space out its sections.
 */
#include "core/workstation/workstationprofile.h"

#include "core/edi/ediidentity.h"
#include "core/files/filetext.h"
#include "core/settings/globalsettings.h"
#include "core/ini/inikeys.h"
#include "core/settings/knownfolders.h"
#include "core/records/maindb.h"
#include "core/workstation/makermessageshost.h"
#include "core/records/prefs.h"
#include "core/workstation/windowsversion.h"
#include "platform/os/paths.h"
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/format.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

namespace kvb {

namespace {

// One row of the tables below: an INI key and the number given to ReadPref. A new plain option
// needs only a row, as the loops walk the whole table.
struct ProfilePref {
    const char* key;
    int pref;
};

// [OPTIONS] and [MODULE] keys and the numbered parameter each carries.
constexpr ProfilePref profileOptions[] = {
    {"IMPRESSION_FACTURE", 23},        {"RACINE_CRPCEN", 31},
    {"CONSULTATION_DC", 41},           {"CONSULTATION_CHRONO_INVERSE", 57},
    {"TVA_PAIR_IMPAIR", 51},           {"MOT_DE_PASSE", 60},
    {"CLOJ_LISTE_DEBITEURS_JOUR", 85}, {"CLOJ_LISTE_CREDITEURS_JOUR", 246},
    {"CLOJ_ECRITURES_A_REPORTER", 104}, {"COLLECTIF_NOTAIRES", 143},
    {"TAXE_FREQUENCE_REPORT", 145},    {"AVERTIR_OUBLI_PIECE", 146},
    {"AFFICHE_JL_APRES_COMPTABILISATION", 147}, {"BAS_DE_PROJET_INUTILISE", 211},
    {"MENTION_DE_A", 213},             {"IMPRIMER_BUREAU_HYPO", 215},
    {"CONTREVALEUR_FRF", 242},         {"INTERDIRE_REMISE_HONO", 245},
    {"IMPRESSION_IMMEDIATE_LCR_PFX_TDM", 254},
};
constexpr ProfilePref profileModules[] = {
    {"CLIENT_WEX", 175},     {"DEPOT_CHQ", 59},   {"CALC_HONO", 100},
    {"SAISIE_AVANCE", 150},  {"VIREMENTS_ETEBAC", 162}, {"VLD", 173},
    {"KVBC_MASQUER_IMPRESSION", 221}, {"SAISIE_DC", 222},
};

// The day of last change of a file of the data folder, "" when it is absent.
QString profileFileDate(const QString& name)
{
    // The name is appended as it stands, so the folder must bring its own trailing separator.
    const QFileInfo file(platform::MapPath(GetDataFolder() + name));
    return file.exists() ? file.lastModified().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString profileScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the entry keeps its shape, 0x0. QScreen sizes are in device-independent
    // pixels, so a scaled display can read smaller than its panel.
    if (screen == nullptr)
        return QStringLiteral("0x0");
    return QString::number(screen->size().width()) + QLatin1Char('x') + QString::number(screen->size().height());
}

// One empty line before every section header but the first.
QString profileSpacedSections(const QString& text)
{
    QString spaced = text;
    // The lookahead leaves the bracket in place, and the greedy run takes every line end just
    // before it, so a header that is already spaced still ends up with one empty line. The first
    // header has no line end before it and does not move.
    spaced.replace(QRegularExpression(QStringLiteral("(?:\\r\\n)+(?=\\[)")), QStringLiteral("\r\n\r\n"));
    return spaced;
}

} // namespace

void WriteWorkstationProfile(const QString& path)
{
    // Keys are written one at a time into whatever file is there, so an old profile would leave
    // its stale keys behind.
    QFile::remove(platform::MapPath(path));
    const auto write = [&path](const QString& section, const QString& key, const QString& value) {
        WriteIniKey(section, key, value, path);
    };
    const QString profil = QStringLiteral("PROFIL");
    // Val then Format pads the code to five digits: "1234" gives "01234", and an empty parameter
    // gives "00000".
    write(profil, QStringLiteral("CRPCEN"), platform::Format(platform::Val(ReadPref(16)), QStringLiteral("00000")));
    write(profil, QStringLiteral("INTITULE"), ReadPref(1));
    write(profil, QStringLiteral("EXERCICE"), ReadPref(2));

    // The host may be absent; the version and the two folders it supplies are then written empty.
    MakerMessagesHost* host = InstalledMakerMessagesHost();
    const QString system = QStringLiteral("SYSTEM");
    // With no database open this holds no file name, which PATHDATA tests before adding its
    // backslash.
    const QFileInfo database(MainDbOpen() ? MainDb().Name() : QString());
    write(system, QStringLiteral("WINDOWS"), GetWindowsVersion());
    write(system, QStringLiteral("SCREEN"), profileScreen());
    // No CD burning folder of Windows' kind exists here.
    write(system, QStringLiteral("CD_RW"), QStringLiteral("0"));
    write(system, QStringLiteral("DBNAME"), database.fileName());
    // Counted in units of 1024 bytes and rounded: 1536000 bytes are 1500.
    write(system, QStringLiteral("DBSIZE"),
          platform::Format(double(qRound64(database.size() / 1024.0)), QStringLiteral("###,###,###")) + QStringLiteral(" Ko"));
    write(system, QStringLiteral("PATHDATA"),
          database.fileName().isEmpty() ? QString() : platform::ToWindowsPath(database.absolutePath()) + QLatin1Char('\\'));
    write(system, QStringLiteral("PATHAPP"), GetDataFolder());
    write(system, QStringLiteral("EXE_VERSION"), host != nullptr ? host->ProgramVersion() : QString());
    write(system, QStringLiteral("EXE_RELEASE"), ReleaseText());
    // These two entries are the day the program files last changed, not a version number.
    write(system, QStringLiteral("VERSION_KVB"), profileFileDate(QStringLiteral("KVB.EXE")));
    write(system, QStringLiteral("VERSION_KVBC"), profileFileDate(QStringLiteral("KVBC.EXE")));
    write(system, QStringLiteral("VERSION_KVB_DATE_COMPTABLE"), ReadPref(306));
    write(system, QStringLiteral("VERSION_KVB_DATE_SYSTEME"), ReadPref(307));
    write(system, QStringLiteral("VERSION_KVBC_DATE_COMPTABLE"), ReadPref(309));
    write(system, QStringLiteral("VERSION_KVBC_DATE_SYSTEME"), ReadPref(310));

    const QString options = QStringLiteral("OPTIONS");
    for (const ProfilePref& option : profileOptions)
        write(options, QLatin1String(option.key), ReadPref(option.pref));
    write(options, QStringLiteral("CHEMIN_AOP"), host != nullptr ? host->AopDir() : QString());
    write(options, QStringLiteral("CHEMIN_DEM"), host != nullptr ? host->DdvDir() : QString());

    const QString module = QStringLiteral("MODULE");
    for (const ProfilePref& option : profileModules)
        write(module, QLatin1String(option.key), ReadPref(option.pref));
    write(module, QStringLiteral("ABONNE_EDI"), ReadPref(241));
    write(module, QStringLiteral("VERSION_EDI"), MapEdiVersion(Settings().EdiVersion));
    write(module, QStringLiteral("VERSION_INTEROP"), ReadPref(316));

    // Done after the last key, since it works on the whole text: a section added later would miss
    // its empty line.
    try {
        if (ExistsFile(path))
            WriteFileText(profileSpacedSections(ReadFileText(path)), path);
    } catch (const platform::Error&) {
        // The keys are written; only the spacing of the sections is lost.
    }
}

} // namespace kvb
