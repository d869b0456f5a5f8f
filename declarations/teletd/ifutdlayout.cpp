#include "declarations/teletd/ifutdlayout.h"

#include "core/ini/inikeys.h"
#include "core/settings/knownfolders.h"

namespace kvb {

namespace {

QString withoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

} // namespace

QString IfuTdLayoutFile(const QString& layoutName)
{
    return GetDataFolder() + QStringLiteral("ANX\\IFU\\") + layoutName + QStringLiteral(".txt");
}

const TdLayoutKeys& IfuTdLayoutKeys()
{
    static const TdLayoutKeys keys{QStringLiteral("RUB-"), QStringLiteral("LIB"),
                                   {QStringLiteral("RUB"), QStringLiteral("RUB_SUITE1"), QStringLiteral("RUB_SUITE2")}, true};
    return keys;
}

TdRecord LoadIfuTdLayout(const QString& layoutName, const QString& recordCode, const QString& year)
{
    return LoadTdLayoutRecord(IfuTdLayoutFile(layoutName), IfuTdLayoutKeys(), recordCode, year);
}

void SetIfuTdRubric(TdRecord& record, const QString& code, const QString& value)
{
    if (TdRubric* rubric = FindTdRubric(record, code))
        rubric->value = QString(value).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

QString GetIfuTdRubric(const TdRecord& record, const QString& code)
{
    const TdRubric* rubric = FindTdRubric(record, code);
    return rubric ? rubric->value : QString();
}

QString GetIfuTdRubricType(const TdRecord& record, const QString& code)
{
    const TdRubric* rubric = FindTdRubric(record, code);
    return rubric ? rubric->type : QString();
}

void SetIfuTdRubricType(TdRecord& record, const QString& code, const QString& type)
{
    if (TdRubric* rubric = FindTdRubric(record, code))
        rubric->type = type;
}

QString FormatIfuTdRecord(const TdRecord& record, const QString& layoutName)
{
    QString line;
    for (const TdRubric& source : record.rubrics) {
        TdRubric rubric = source;
        rubric.value = withoutLineBreaks(rubric.value);
        QString zone;
        if (rubric.code == QLatin1String("R122") && rubric.type.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0
            && (rubric.value == QLatin1String("2A") || rubric.value == QLatin1String("2B")))
            zone = rubric.value; // Corsica's two codes are not numbers
        else
            zone = FormatTdZone(rubric, layoutName, record.code);
        for (const QChar c : zone)
            if (c.unicode() < 32)
                throw TdLayoutError(QStringLiteral("La télédéclaration « %1 » ne peut être écrite : la rubrique %2 de "
                                                   "l'enregistrement %3 contient un caractère de contrôle.")
                                        .arg(layoutName, rubric.code, record.code));
        line += zone;
    }
    return withoutLineBreaks(line);
}

QString IfuTdLineCode(const QString& layoutName, const QString& line)
{
    if (layoutName == QLatin1String("TD-RCM"))
        return line.size() >= 51 ? line.mid(49, 2) : QString();
    return line.size() >= 20 ? line.mid(19, 1) : QString();
}

namespace {

// The record code of a line, refused when there is none a section could be named after.
QString ifutdlayoutLineCode(const QString& layoutName, const QString& line)
{
    const QString code = IfuTdLineCode(layoutName, line);
    if (code.trimmed().isEmpty() || code.contains(QLatin1Char(']')) || code.contains(QLatin1Char('=')))
        throw TdLayoutError(QStringLiteral("La ligne lue n'est pas un enregistrement de télédéclaration « %1 » : aucun code "
                                           "d'enregistrement à sa place.")
                                .arg(layoutName));
    return code;
}

TdRecord ifutdlayoutCut(TdRecord record, const QString& line, qint32 key1, qint32 key2)
{
    CutTdRecordLine(record, line);
    record.key1 = key1;
    record.key2 = key2;
    return record;
}

} // namespace

TdRecord ParseIfuTdRecord(const QString& layoutName, const QString& line, const QString& year, qint32 key1, qint32 key2)
{
    return ifutdlayoutCut(LoadIfuTdLayout(layoutName, ifutdlayoutLineCode(layoutName, line), year), line, key1, key2);
}

IfuTdLineReader::IfuTdLineReader(QString layoutName, QString year) : layoutName_(std::move(layoutName)), year_(std::move(year)) {}

TdRecord IfuTdLineReader::Parse(const QString& line, qint32 key1, qint32 key2)
{
    const QString code = ifutdlayoutLineCode(layoutName_, line);
    auto found = layouts_.find(code);
    if (found == layouts_.end())
        found = layouts_.insert(code, LoadIfuTdLayout(layoutName_, code, year_));
    return ifutdlayoutCut(found.value(), line, key1, key2);
}

QString BuildIfuRubricText(const TdRecord& record, const QString& section, const QString& key, const QString& iniFile)
{
    QString text;
    const QStringList items = ReadIniKey(section, key, QString(), iniFile).split(QLatin1Char(';'));
    for (const QString& raw : items) {
        const QString item = raw.trimmed();
        if (item.isEmpty())
            continue;
        if (item.startsWith(QLatin1Char('<'))) {
            QString literal = item.mid(1);
            if (literal.endsWith(QLatin1Char('>')))
                literal.chop(1);
            text += literal;
        } else {
            text += GetIfuTdRubric(record, item).trimmed();
        }
    }
    return text.trimmed();
}

} // namespace kvb
