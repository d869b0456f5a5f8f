#include "payments/layouts/layoutfile.h"

#include "core/amounts/amounts.h"
#include "core/settings/knownfolders.h"
#include "platform/os/files/textfile.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFileInfo>

namespace kvb {

std::vector<LayoutField> FindLayoutFields(const QString& line)
{
    std::vector<LayoutField> fields;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = line.indexOf(u'$', from);
        if (open < 0)
            break;
        const qsizetype close = line.indexOf(u'$', open + 1);
        if (close < 0)
            break;
        LayoutField field;
        field.start = open;
        field.width = close - open + 1;
        field.text = line.mid(open + 1, close - open - 1);
        field.name = field.text.trimmed();
        fields.push_back(field);
        from = close + 1;
    }
    return fields;
}

namespace {

// Forms are a page long; a larger "NL=" is a typing error, not a reason to fill the disk.
constexpr int MaxPageLength = 999;

void readGraphic(const QString& settings, LayoutGraphic& graphic)
{
    const QStringList items = settings.trimmed().split(u',');
    for (qsizetype i = 0; i < items.size() && i < 6; ++i) {
        const qsizetype equal = items[i].indexOf(u'=');
        if (equal < 0)
            continue;
        const QString key = items[i].left(equal).toUpper();
        const QString value = items[i].mid(equal + 1);
        if (key == QLatin1String("FONT"))
            graphic.font = value;
        else if (key == QLatin1String("SIZE"))
            graphic.size = ParseMt(value);
        else if (key == QLatin1String("TOP"))
            graphic.top = ParseMt(value);
        else if (key == QLatin1String("LEFT"))
            graphic.left = ParseMt(value);
        else if (key == QLatin1String("INTER"))
            graphic.inter = ParseMt(value);
        else if (key == QLatin1String("WIDTH"))
            graphic.width = ParseMt(value);
    }
}

} // namespace

LayoutFile ReadLayoutFile(const QString& path)
{
    LayoutFile layout;
    QStringList lines;
    try {
        lines = platform::ReadTextLines(path);
    } catch (const platform::Error&) {
        return layout;
    }
    layout.read = true;
    bool inText = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("FF"))) {
            layout.hasText = true;
            break;
        }
        if (line.startsWith(u'\''))
            continue;
        if (inText) {
            layout.textLines << line;
        } else if (line.startsWith(QLatin1String("TXT"))) {
            inText = layout.hasText = true;
        } else if (line.startsWith(QLatin1String("NL="))) {
            layout.pageLength = qBound(0, line.mid(3).trimmed().toInt(), MaxPageLength);
        } else if (line.startsWith(QLatin1String("EURO"))) {
            layout.euro = true;
        } else if (line.startsWith(QLatin1String("GRAPHIC="))) {
            readGraphic(line.mid(8), layout.graphic);
        }
    }
    return layout;
}

LayoutOffer ReadLayoutOffer(const QString& path)
{
    LayoutOffer offer;
    const LayoutFile layout = ReadLayoutFile(path);
    offer.exists = layout.read;
    for (const QString& line : layout.textLines) {
        for (const LayoutField& field : FindLayoutFields(line)) {
            const QString& name = field.name;
            offer.civilite |= name == QLatin1String("CIVILITE");
            offer.chequeNumber |= name == QLatin1String("NUM");
            offer.chequeDate |= name == QLatin1String("DTIR");
            offer.chequeBank |= name == QLatin1String("TIRE");
            if (name.size() == 4 && name.startsWith(QLatin1String("REM")) && name.at(3) >= u'1' && name.at(3) <= u'5')
                offer.commentLines = qMax(offer.commentLines, name.at(3).digitValue());
        }
    }
    return offer;
}

QString LayoutPath(const QString& fileName)
{
    return GetDataFolder() + QStringLiteral("LCR\\") + fileName;
}

QString LayoutFault(const QString& fileName)
{
    const QString path = LayoutPath(fileName);
    const LayoutFile layout = ReadLayoutFile(path);
    if (layout.usable())
        return {};
    const QString folder = QDir::toNativeSeparators(platform::MapPath(LayoutPath(QString())));
    if (!layout.read)
        return QStringLiteral("Le fichier de mise en page ") + fileName + QStringLiteral(" est introuvable dans le dossier ") + folder
               + QStringLiteral(" : rien ne peut être imprimé sans lui.");
    return QStringLiteral("Le fichier ") + fileName + QStringLiteral(" du dossier ") + folder
           + QStringLiteral(" n'a pas de ligne \"TXT\" : ce n'est pas une mise en page de reçu ou de lettre-chèque.");
}

} // namespace kvb
