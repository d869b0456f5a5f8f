#include "core/settings/keyfrequency.h"

#include "core/ini/inikeys.h"
#include "core/settings/programini.h"

#include <QStringList>

namespace kvb {

namespace {

const QString kKeyFrequencySection = QStringLiteral("FREQUENCE");

} // namespace

void IncrementFrequence(const QString& key)
{
    const int count = ReadIniKeyNumber(kKeyFrequencySection, key, QStringLiteral("0"), ProgramIniPath());
    WriteIniKey(kKeyFrequencySection, key, QString::number(count + 1), ProgramIniPath());
}

QString GetLastFrequentKey(const QString& list)
{
    QString last;
    for (const QString& item : list.split(u'\t')) {
        const QString key = item.trimmed();
        if (!key.isEmpty() && ReadIniKeyNumber(kKeyFrequencySection, key, QStringLiteral("0"), ProgramIniPath()) > 0)
            last = key;
    }
    return last;
}

} // namespace kvb
