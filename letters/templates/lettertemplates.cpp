#include "letters/templates/lettertemplates.h"

#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"

#include <QDir>

namespace kvb {

namespace {

constexpr LetterTemplateFolder lettertemplatesFolders[] = {
    {"", "Lettres-types\\", "MenuLettresTypes"},
    {"AR", "Participations à recevoir\\", "MenuLettresPartAR"},
    {"AP", "Participations dues\\", "MenuLettresPartAP"},
    {"CHEQUE", "Chèques non débités\\", "MenuLettresRBQ"},
};

constexpr const char* lettertemplatesFields[] = {
    "[]",         "[DATE]",       "[DATEC]",     "[ANNEEC]",     "[ADR1]",       "[ADR2]",       "[ADR3]",
    "[ADR4]",     "[ADR5]",       "[SLD]",       "[HIS]",        "[MTDAS2]",     "[AFFAIRE]",    "[ETUDE-ADR1]",
    "[ETUDE-LOC]", "[RIB]",       "[RIB5]",      "[RIB6]",       "[IBAN]",       "[BIC]",        "[SLDDEB]",
    "[SIGNATURE1]", "[SIGNATURE2]", "[TITRE]",   "[OBJET]",      "[DESCRIPTIF]", "[REF-CLIENT]",
};

} // namespace

std::span<const LetterTemplateFolder> LetterTemplateFolders()
{
    return lettertemplatesFolders;
}

const LetterTemplateFolder& LetterTemplateFolderOf(const QString& kindCode)
{
    for (const LetterTemplateFolder& folder : lettertemplatesFolders) {
        if (*folder.kindCode != '\0' && kindCode == QLatin1String(folder.kindCode))
            return folder;
    }
    return lettertemplatesFolders[0];
}

QString LettersFolderPath()
{
    QString folder = platform::MapPath(GetDataFolder() + QStringLiteral("Courriers\\"));
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString LetterTemplateFolderPath(const LetterTemplateFolder& folder)
{
    return LettersFolderPath() + QString::fromUtf8(folder.folder).chopped(1) + u'/';
}

QStringList LetterTemplateNames(const QString& folderPath)
{
    QStringList names;
    const QDir directory(folderPath);
    for (const QString& file : directory.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        names << file.left(file.size() - 4);
    return names;
}

std::span<const char* const> LetterInsertedFields()
{
    return lettertemplatesFields;
}

int NextTypingMarker(const QString& text, int from)
{
    return int(text.indexOf(QStringLiteral("[]"), from));
}

} // namespace kvb
