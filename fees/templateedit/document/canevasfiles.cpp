#include "fees/templateedit/document/canevasfiles.h"

#include "core/files/folders/folderentries.h"
#include "core/records/recordset/auditrow.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffvintage.h"
#include "core/settings/globalsettings.h"
#include "fees/template/feetemplateload.h"
#include "fees/templateedit/document/canevasdocument.h"
#include "fees/templateedit/document/canevassave.h"
#include "platform/os/paths/paths.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace kvb {

namespace {

QDate canevasfilesDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QStringList ListCanevasNames(const QString& folder, const QString& mask)
{
    QStringList names;
    for (const FolderEntry& entry : MatchingFolderEntries(platform::MapPath(folder), mask))
        if (!entry.isFolder)
            names << entry.name.left(entry.name.size() - 4).toUpper();
    return names;
}

QString CanevasNameRefusal(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    const QString trimmed = name.trimmed();
    bool refused = trimmed.isEmpty() || trimmed.contains(QStringLiteral("..")) || trimmed.endsWith(u'.');
    for (const QChar c : trimmed)
        refused = refused || forbidden.contains(c) || c.unicode() < 0x20;
    return refused ? QStringLiteral("Ce nom n'est pas valide") : QString();
}

int DefaultCanevasDecree()
{
    constexpr Pref decreePref = Pref::DecretParDefautCanevas;
    if (ReadPref(decreePref).trimmed().isEmpty()) {
        const QDate date = canevasfilesDate(ReadPref(Pref::DateComptable));
        int option = 2;
        if (Settings().Tariff2020On && date.isValid() && date >= canevasfilesDate(Settings().Tariff2020Start))
            option = 3;
        else if (date.isValid() && date >= QDate(2016, 5, 1))
            option = 1;
        WritePref(decreePref, QString::number(option));
    }
    return ReadPref(decreePref).trimmed().toInt();
}

int MillesimeOfCanevasDecree(int option)
{
    return option == 3 ? 2 : option == 1 ? 1 : 0;
}

QString CanevasFolderOfDecree(int option)
{
    return FeeTemplateFolder(MillesimeOfCanevasDecree(option));
}

QString ReferenceCanevasAmong(const QStringList& names)
{
    for (int pref : {326, 327, 328}) {
        const QString reference = ReadPref(static_cast<Pref>(pref)).trimmed();
        for (const QString& name : names)
            if (!reference.isEmpty() && name.compare(reference, Qt::CaseInsensitive) == 0)
                return name;
    }
    return {};
}

QStringList DeleteCanevas(const QStringList& names, const QString& folder)
{
    const QString label = QStringLiteral("Canevas supprimé (%1)").arg(GetLibDecretSuivantMillesime(MillesimeOfCanevasFolder(folder), false));
    QStringList failed;
    for (const QString& name : names) {
        const QString path = platform::MapPath(folder + name + QStringLiteral(".can"));
        if (CanevasNameRefusal(name).isEmpty() && QFile::remove(path))
            AddModifParamRow(name.toUpper(), label, label, auditkind::CanevasDeleted);
        else
            failed << name;
    }
    return failed;
}

} // namespace kvb
