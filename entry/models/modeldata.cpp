#include "entry/models/modeldata.h"

#include <QStringList>

namespace kvb {

bool ModelLine::Blank() const
{
    return journal.trimmed().isEmpty() && account.trimmed().isEmpty() && amount.trimmed().isEmpty() &&
           label.trimmed().isEmpty();
}

QString ModelAmountText(const QString& stored)
{
    if (stored.size() <= 3)
        return stored;
    const QChar decimal = stored.at(stored.size() - 3);
    QString converted = stored;
    if (decimal == QLatin1Char('.')) {
        converted.replace(QLatin1Char(','), QLatin1Char(' '));
        converted.replace(QLatin1Char('.'), QLatin1Char(','));
    } else if (decimal == QLatin1Char(',')) {
        // A decimal comma: the dots between thousands become blanks.
        converted.replace(QLatin1Char('.'), QLatin1Char(' '));
    }
    return converted;
}

std::vector<ModelLine> ParseModelData(const QString& data)
{
    std::vector<ModelLine> lines;
    for (const QString& text : data.split(QLatin1Char('\r'))) {
        if (text.isEmpty() || text.count(QLatin1Char('\t')) < 3)
            continue;
        const QStringList fields = text.split(QLatin1Char('\t'));
        lines.push_back({fields.at(0), fields.at(1), ModelAmountText(fields.at(2)), fields.at(3)});
    }
    return lines;
}

QString BuildModelData(const std::vector<ModelLine>& rows)
{
    QString data;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            data += QLatin1Char('\r');
        const ModelLine& row = rows[i];
        if (!row.Blank())
            data += row.journal + QLatin1Char('\t') + row.account + QLatin1Char('\t') + row.amount + QLatin1Char('\t') +
                    row.label;
    }
    return data;
}

} // namespace kvb
