#include "core/workstation/machine/cdwriter.h"

#include <QFile>
#include <QRegularExpression>

namespace kvb {

bool HasCdWriter()
{
    QFile report(QStringLiteral("/proc/sys/dev/cdrom/info"));
    if (!report.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    return CdWriterListed(QString::fromLatin1(report.readAll()));
}

bool CdWriterListed(const QString& report)
{
    static const QRegularExpression writeLine(QStringLiteral("^Can write CD-R:(.*)$"),
                                              QRegularExpression::MultilineOption);
    const QRegularExpressionMatch line = writeLine.match(report);
    if (!line.hasMatch())
        return false;
    const QStringList flags = line.captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return flags.contains(QStringLiteral("1"));
}

} // namespace kvb
