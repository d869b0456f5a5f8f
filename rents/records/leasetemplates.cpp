#include "rents/records/leasetemplates.h"

#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

QString leasetemplatesModels(LetterFamily family)
{
    return family == LetterFamily::Farm ? QStringLiteral("Modèles fermages\\") : QStringLiteral("Modèles loyers\\");
}

const QString leasetemplatesBlank = QStringLiteral("Lettre vierge");
const QString leasetemplatesLetterhead = QStringLiteral("Entête vierge");

QString leasetemplatesNative(const QString& path)
{
    return platform::MapPath(path);
}

QStringList leasetemplatesNames(const QString& folder)
{
    QStringList names;
    for (const QString& file : QDir(leasetemplatesNative(folder)).entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        names << file.chopped(4);
    return names;
}

} // namespace

QString RentLettersFolder()
{
    return GetDataFolder() + QStringLiteral("Gestion\\");
}

QString LeaseTemplateFolder(LeaseTemplateKind kind, LetterFamily family)
{
    static const char* const kinds[] = {"Modèles propriétaires\\", "Modèles locataires\\", "Modèles tiers\\"};
    const QString models = RentLettersFolder() + leasetemplatesModels(family);
    return kind == LeaseTemplateKind::Other ? models : models + QString::fromUtf8(kinds[int(kind)]);
}

QStringList LeaseTemplates(LeaseTemplateKind kind, bool forModels, LetterFamily family)
{
    QStringList names;
    if (kind == LeaseTemplateKind::Other) {
        if (QFileInfo(leasetemplatesNative(RentLettersFolder() + leasetemplatesLetterhead + QStringLiteral(".rtf"))).isFile())
            names << leasetemplatesLetterhead;
        for (const QString& name : leasetemplatesNames(LeaseTemplateFolder(kind, family)))
            names << leasetemplatesModels(family) + name;
    } else {
        names = leasetemplatesNames(LeaseTemplateFolder(kind, family));
    }
    if (forModels)
        names.removeIf([](const QString& name) { return name.endsWith(leasetemplatesBlank, Qt::CaseInsensitive); });
    return names;
}

QString LeaseTemplatePath(LeaseTemplateKind kind, const QString& name, LetterFamily family)
{
    return (kind == LeaseTemplateKind::Other ? RentLettersFolder() : LeaseTemplateFolder(kind, family)) + name + QStringLiteral(".rtf");
}

bool LeaseTemplateNameValid(const QString& name)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|+");
    if (name.trimmed().isEmpty() || name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name) {
        if (refused.contains(c) || c.unicode() < 32)
            return false;
    }
    return true;
}

bool NewLeaseTemplate(LeaseTemplateKind kind, const QString& name, LetterFamily family)
{
    if (kind == LeaseTemplateKind::Other || !LeaseTemplateNameValid(name) || name.compare(leasetemplatesBlank, Qt::CaseInsensitive) == 0)
        return false;
    const QString target = leasetemplatesNative(LeaseTemplatePath(kind, name, family));
    const QString blank = leasetemplatesNative(LeaseTemplatePath(kind, leasetemplatesBlank, family));
    if (family == LetterFamily::Farm && QFileInfo::exists(blank) && QFileInfo::exists(target))
        QFile::remove(target);
    return !QFileInfo::exists(target) && QFile::copy(blank, target);
}

void DeleteLeaseTemplate(LeaseTemplateKind kind, const QString& name, LetterFamily family)
{
    if (kind != LeaseTemplateKind::Other && LeaseTemplateNameValid(name))
        QFile::remove(leasetemplatesNative(LeaseTemplatePath(kind, name, family)));
}

bool RenameLeaseTemplate(LeaseTemplateKind kind, const QString& name, const QString& newName, LetterFamily family)
{
    if (kind == LeaseTemplateKind::Other || !LeaseTemplateNameValid(name) || !LeaseTemplateNameValid(newName))
        return false;
    const QString target = leasetemplatesNative(LeaseTemplatePath(kind, newName, family));
    return !QFileInfo::exists(target) && QFile::rename(leasetemplatesNative(LeaseTemplatePath(kind, name, family)), target);
}

} // namespace kvb
