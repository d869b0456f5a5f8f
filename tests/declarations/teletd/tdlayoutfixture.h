// Layout files written from a table of zones: positions follow one another from column 1, each
// zone line "<label>;<length>;<start>-<end>;<type>;<remark>".
#pragma once

#include "platform/os/encodings/windows1252.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace kvbtest {

struct TdZoneRow {
    QString code;
    int length = 0;
    QString type;
    QString label = QString();
    bool placed = true; // false: position "0", never read back
};

struct TdSectionRows {
    QString record;
    QString label;
    std::vector<TdZoneRow> zones;
};

// How a layout names its sections and keys: the interest-levy layouts' names by default.
struct TdLayoutNames {
    QString sectionPrefix = QStringLiteral("RUB-");
    QString labelKey = QStringLiteral("LIB");
    QStringList listKeys{QStringLiteral("RUB"), QStringLiteral("RUB_SUITE1"), QStringLiteral("RUB_SUITE2")};
};

// One "[RUB-<record>]" section; a list longer than a key holds goes on in "RUB_SUITE1" and
// "RUB_SUITE2", cut after a ";".
inline QByteArray TdLayoutSection(const TdSectionRows& section, const TdLayoutNames& names = {})
{
    QStringList chunks{QString()};
    QString keys;
    int position = 1;
    for (const TdZoneRow& zone : section.zones) {
        if (chunks.last().size() + zone.code.size() + 1 > 200)
            chunks.append(QString());
        chunks.last() += zone.code + QLatin1Char(';');
        const QString positions = !zone.placed ? QStringLiteral("0")
                                  : zone.length <= 1 ? QString::number(position)
                                                     : QStringLiteral("%1-%2").arg(position).arg(position + zone.length - 1);
        if (zone.placed)
            position += zone.length;
        keys += QStringLiteral("%1=%2;%3;%4;%5;remarque %1\r\n")
                    .arg(zone.code, zone.label.isEmpty() ? QStringLiteral("Zone ") + zone.code : zone.label)
                    .arg(zone.length)
                    .arg(positions, zone.type);
    }
    QString text = QStringLiteral("[%1%2]\r\n%3=%4\r\n").arg(names.sectionPrefix, section.record, names.labelKey, section.label);
    const QStringList& listKeys = names.listKeys;
    for (qsizetype i = 0; i < chunks.size() && i < listKeys.size(); ++i)
        text += listKeys.at(i) + QLatin1Char('=') + chunks.at(i) + QStringLiteral("\r\n");
    return platform::EncodeWindows1252(text + keys);
}

inline QByteArray TdLayoutFileBytes(std::initializer_list<TdSectionRows> sections)
{
    QByteArray bytes;
    for (const TdSectionRows& section : sections)
        bytes += TdLayoutSection(section);
    return bytes;
}

} // namespace kvbtest
