#include "platform/uiservices/filefilter.h"

namespace platform::ui {

QStringList NameFiltersFromVbFilter(const QString& vbFilter)
{
    QStringList filters;
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString& vbPatterns = parts[i + 1];
        // Qt reads the patterns from the last parentheses, separated by blanks; a description that
        // already shows the patterns keeps its words and gets them in Qt's form.
        const QString shown = QStringLiteral("(%1)").arg(vbPatterns);
        if (description.endsWith(shown))
            description.chop(shown.size());
        const QString patterns = vbPatterns.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        filters.append(QStringLiteral("%1 (%2)").arg(description.trimmed(), patterns).trimmed());
    }
    return filters;
}

} // namespace platform::ui
