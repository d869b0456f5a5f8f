#include "declarations/teletd/das2tdlayout.h"

#include "core/settings/knownfolders.h"
#include "core/files/shippedfiles.h"

namespace kvb {

QString Das2TdLayoutFile()
{
    return GetDataFolder() + QStringLiteral("ANX\\DAS2\\TD-DAS2.txt");
}

bool InstallDas2LayoutFile(const QString& dataFolder)
{
    return InstallShippedFiles(dataFolder, QStringLiteral("ANX/DAS2"), QStringLiteral(":/das2/DAS2/"), {QStringLiteral("TD-DAS2.txt")});
}

const TdLayoutKeys& Das2TdLayoutKeys()
{
    static const TdLayoutKeys keys{QStringLiteral("ENREG-"), QStringLiteral("ENREG-LIB"),
                                   {QStringLiteral("ENREG-RUB"), QStringLiteral("ENREG-RUB-SUITE")}, false};
    return keys;
}

TdRecord LoadTdDas2Layout(const QString& recordCode, const QString& year)
{
    return LoadTdLayoutRecord(Das2TdLayoutFile(), Das2TdLayoutKeys(), recordCode, year);
}

void SetTdDas2Rubric(TdRecord& record, const QString& code, const QString& value)
{
    TdRubric* rubric = FindTdRubric(record, code);
    if (rubric == nullptr)
        throw TdLayoutError(QStringLiteral("Le modèle de télédéclaration « TD-DAS2.txt » est défectueux (enregistrement %1) : "
                                           "la rubrique %2 n'y est pas décrite")
                                .arg(record.code, code));
    QString cleaned = value;
    for (const QChar c : {QChar(u'\t'), QChar(u'\r'), QChar(u'\n')})
        cleaned.replace(c, QLatin1Char(' '));
    rubric->value = cleaned;
}

QString GetTdDas2Rubric(const TdRecord& record, const QString& code)
{
    const TdRubric* rubric = FindTdRubric(record, code);
    return rubric ? rubric->value : QString();
}

QString FormatTdDas2Record(const TdRecord& record)
{
    QString line;
    for (const TdRubric& rubric : record.rubrics)
        if (rubric.length > 0)
            line += FormatTdZone(rubric, QStringLiteral("TD-DAS2.txt"), record.code);
    line.remove(QLatin1Char('\r'));
    line.remove(QLatin1Char('\n'));
    return line;
}

TdRecord ParseTdDas2Record(const QString& line, qint32 key1, qint32 key2, const QString& year)
{
    TdRecord record = LoadTdDas2Layout(line.mid(21, 3), year);
    CutTdRecordLine(record, line);
    record.key1 = key1;
    record.key2 = key2;
    return record;
}

} // namespace kvb
