/*
 * Converts the breakdown text to five label and amount pairs and back, pairing labels and amounts
 * by index.
 */
#include "core/text/accounts/ventiltext.h"

#include <QStringList>

namespace kvb {

VentilLines ParseVentil(const QString& text)
{
    VentilLines lines;
    const QStringList read = text.split(u'\r');
    for (qsizetype i = 0; i < qsizetype(lines.labels.size()) && i < read.size(); ++i) {
        lines.labels[i] = read[i].section(u'\t', 0, 0);
        // Taking the sections from 1 on keeps further TABs in the amount; a line without a TAB is
        // all label.
        lines.amounts[i] = read[i].contains(u'\t') ? read[i].section(u'\t', 1) : QString();
    }
    return lines;
}

QString WriteVentil(const VentilLines& lines)
{
    QStringList written;
    for (size_t i = 0; i < lines.labels.size(); ++i)
        written << lines.labels[i] + u'\t' + lines.amounts[i];
    return written.join(u'\r');
}

} // namespace kvb
