/*
 * Holds the option tables of the page and turns stored parameter values into option indexes,
 * captions, paths and messages. The two lookups share one search, so an option's place in its
 * table is the index the window works with. Most functions only work on text; CheckInteropFolder
 * touches the disk, and the standard-path functions read an ini file. There, a value listed by
 * StandardPathEntries is in turn the section name that StandardPathsOf reads.
 */
#include "shell/params/edipageparams.h"

#include "core/edi/edititle.h"
#include "core/files/operations/dirpath.h"
#include "core/files/operations/pathtounc.h"
#include "core/ini/inikeys.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"

#include <QDir>
#include <QFile>

namespace kvb {

namespace {

// The row whose stored value is the parameter's, -1 for none.
template <class Row>
int edipageparamsIndexOf(const QList<Row>& rows, const QString& stored)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (stored == QLatin1String(rows[i].stored))
            return i;
    }
    return -1;
}

} // namespace

const QList<InteropVersion>& InteropVersions()
{
    // The order counts: a row's position is the index InteropOptionOf returns, so "V4" gives 3.
    // The stored values also sort as text in version order, digits before letters, which
    // CheckInteropFolder relies on.
    static const QList<InteropVersion> versions{
        {"Compatibilité T@ V2005", "2005", "Télé@ctes 2005", "", ""},
        {"Compatibilité T@ V2007", "2007", "Télé@ctes 2007", "redaok.txt", "cptok.txt"},
        {"Compatibilité T@ V2008 - Interop V3", "2008", "Télé@ctes 2008", "redaV3ok.txt", "cptV3ok.txt"},
        {"Compatibilité T@ V2009 - Interop V4", "V4", "Télé@ctes V4", "redaV4ok.txt", "cptV4ok.txt"},
    };
    return versions;
}

const QList<EdiVersionOption>& EdiVersionOptions()
{
    // Caption and stored value often differ: the option "10" is stored as "9.1".
    // NewDepositButtonShown tests positions 3 and 4, so a row inserted before them would move the
    // button to other versions.
    static const QList<EdiVersionOption> options{
        {"8.1", "8.2", true}, {"8.3", "8.3", true}, {"8.5", "8.5", false}, {"9", "9.0", false},
        {"10", "9.1", false}, {"11", "9.2", false}, {"11.5", "9.25", false},
    };
    return options;
}

int InteropOptionOf(const QString& stored)
{
    return edipageparamsIndexOf(InteropVersions(), stored);
}

int EdiOptionOf(const QString& stored)
{
    return edipageparamsIndexOf(EdiVersionOptions(), stored);
}

QString InteropWaitingText(const QString& waiting)
{
    QString name;
    if (waiting == QLatin1String("2007"))
        name = QStringLiteral("Télé@ctes V2007");
    else if (waiting == QLatin1String("2008"))
        name = QStringLiteral("Télé@ctes V2008");
    else if (waiting == QLatin1String("V4"))
        name = QStringLiteral("Télé@ctes V4");
    else
        return QString();
    return QStringLiteral("En attente de l'activation de la version ") + name
        + QStringLiteral(" par le logiciel de rédaction d'actes.");
}

bool InteropShareIsDrive(const QString& share)
{
    // Blanks are removed inside the text as well as around it, so "x : \" counts as a drive.
    const QString plain = QString(share).remove(u' ').toUpper();
    return plain == QLatin1String("X:") || plain == QLatin1String("X:\\");
}

bool InteropShareIsNetworkName(const QString& share)
{
    return share.startsWith(QLatin1String("\\\\")) && share.size() > 2;
}

QStringList InteropSharePaths(const QString& share)
{
    // The drive letter keeps the case typed: "x:\" gives "x:\DDV\". A share that is not a drive, a
    // network name included, gives "..\DDV\".
    const QString prefix = InteropShareIsDrive(share) ? QString(share).remove(u' ').left(1) + u':' : QStringLiteral("..");
    QStringList paths;
    for (const char* folder : {"\\DDV\\", "\\AO\\", "\\ERR\\", "\\FAC\\"})
        paths << prefix + QLatin1String(folder);
    return paths;
}

QString NewDepositButtonCaption(const QString& period, const QString& current)
{
    // Empty text has the value 0 and so gets the activation caption.
    const double value = platform::Val(period);
    if (value == 0)
        return QStringLiteral("Activation du nouveau DO");
    if (value == 1)
        return QStringLiteral("Désactivation VORELI");
    return current;
}

bool NewDepositButtonEnabled(const QString& period)
{
    return platform::Val(period) < 1;
}

bool NewDepositButtonShown(bool ediPage, int ediOption)
{
    return ediPage && (ediOption == 3 || ediOption == 4);
}

QString NextDepositPeriod(const QString& period)
{
    // Only 1 goes back to "0". Other values lose their fraction and gain one: "2" gives "3", and
    // empty text gives "1".
    const double value = platform::Val(period);
    return value == 1 ? QStringLiteral("0") : QString::number(qint64(value) + 1);
}

QString DailyUnmovedClients(const QString& count)
{
    // Empty text or "5" gives "20", while "35" comes back exactly as it was typed.
    return platform::Val(count) < 20 ? QStringLiteral("20") : count;
}

QString NewDepositQuestion(const QString& caption)
{
    return QStringLiteral("Voulez-vous vraiment réaliser l'opération '") + caption + QStringLiteral("' ?");
}

QString EdiV11ActivationNotice(const QString& programTitle)
{
    return programTitle + QStringLiteral(" va tenter d'activer la version 11 de ") + EdiTitle
        + QStringLiteral(".\nVeuillez confirmer en cliquant dans 'Ok' dans la fenêtre ci-dessous.");
}

QString CheckInteropFolder(const QString& path, const QString& interopVersion)
{
    // This is a text comparison: "2005" and an empty version come before "2007" and take the
    // folder branch, while "2008" and "V4" go on to the file test.
    if (interopVersion.compare(QLatin1String("2007")) < 0) {
        MakeDirPath(path);
        const QDir folder(platform::MapPath(path));
        return folder.exists() && folder.isReadable() ? QString() : QStringLiteral("Chemin d'accès introuvable");
    }
    QString folder = path;
    if (!folder.endsWith(u'\\'))
        folder += u'\\';
    // Creating, reading and deleting are tried in turn, and the first that fails gives its system
    // error text. Opening for writing empties a file already there under this name, and the test
    // ends by deleting it.
    QFile probe(platform::MapPath(folder + QStringLiteral("TESTDROITS.TMP")));
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    probe.close();
    if (!probe.open(QIODevice::ReadOnly))
        return probe.errorString();
    probe.close();
    return probe.remove() ? QString() : probe.errorString();
}

QString InteropFolderErrorMessage(const QString& path, const QString& description)
{
    return QStringLiteral("Le chemin ") + path + QStringLiteral(" n'existe pas ou n'est pas accessible !\n(") + description
        + QStringLiteral(").");
}

QString StandardPathsIni()
{
    return GetDataFolder() + QStringLiteral("Anx\\Teleactes.ini");
}

QStringList StandardPathEntries(const QString& ini)
{
    QStringList entries;
    for (int i = 1; i <= 10; ++i) {
        // A missing key does not end the loop: with only 1TT and 3TT set, the list has two
        // entries, so a position in it is not a key number.
        const QString value = ReadIniKey(QStringLiteral("PARAM"), QString::number(i) + QStringLiteral("TT"), QString(), ini);
        if (!value.isEmpty())
            entries << value;
    }
    return entries;
}

StandardPaths StandardPathsOf(const QString& entry, const QString& ini, const QString& dataFolder)
{
    StandardPaths paths;
    // The word may stand anywhere in the entry and in any case. This branch does not read the ini
    // file and leaves info empty.
    if (entry.toUpper().contains(QLatin1String("TALVO"))) {
        paths.notices = dataFolder + QStringLiteral("EDI-AO\\");
        paths.requests = dataFolder + QStringLiteral("EDI-VRTDDE\\");
        return paths;
    }
    // The marker is replaced together with its backslash, so the separator before the rest of the
    // path has to come from the replacement text.
    paths.notices = ReadIniKey(entry, QStringLiteral("AOP"), QString(), ini).replace(QLatin1String("@KVB\\"), PathToUnc(dataFolder));
    paths.requests = ReadIniKey(entry, QStringLiteral("DEM"), QString(), ini);
    paths.info = ReadIniKey(entry, QStringLiteral("INFO"), QString(), ini).replace(u'§', u'\n');
    return paths;
}

} // namespace kvb
