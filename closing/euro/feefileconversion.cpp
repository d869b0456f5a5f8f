#include "closing/euro/feefileconversion.h"

#include "closing/euro/euroamounts.h"
#include "core/files/progress/scopedprogress.h"
#include "core/amounts/amounts.h"
#include "core/files/operations/filetext.h"
#include "core/records/feenotes/feeformula.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QRegularExpression>
#include <cmath>

namespace kvb {

namespace {

bool feefilePlain(const QString& text, const QString& evalDate, double& value)
{
    value = ParseMt(text);
    return std::fabs(EvalTaxeFormula(text, nullptr, evalDate) - value) < 0.005;
}

// A number written plainly ("1500", "1500.50", "1500,5") of at least 10.
bool feefilePlainDecimal(const QString& text, double& value)
{
    static const QRegularExpression decimal(QStringLiteral("^\\s*\\d+([.,]\\d+)?\\s*$"));
    if (!decimal.match(text).hasMatch())
        return false;
    value = ParseMt(text);
    return value >= 10;
}

QString feefileWholeEuros(double francs)
{
    return FormatNum(platform::Variant(francs / EuroSwitchRate()), QStringLiteral("### ### ###")).trimmed();
}

QString feefileEuros(const QString& field)
{
    return EuroText(ParseMt(field) / EuroSwitchRate());
}

} // namespace

QString ConvertFeeFileLine(const QString& line, bool templateFile, const QString& evalDate)
{
    if (line.startsWith(u'\'') || line.startsWith(QLatin1String("EXIT")))
        return line;
    const qsizetype dot = line.indexOf(u'.');
    if (dot < 0)
        return line;
    const QString account = line.left(dot);
    const QString rest = line.mid(dot + 1);
    QStringList fields = rest.split(u';');
    // Fewer than five fields: no field can be told for sure, the line stays as written.
    if (fields.size() < 5)
        return line;
    QString tail;
    if (fields.size() > 6) {
        tail = QStringLiteral(";") + fields.mid(6).join(u';');
        fields = fields.mid(0, 6);
    }
    while (fields.size() < 6)
        fields.append(QString());
    QString& f2 = fields[1];
    const QString& f4 = fields[3];
    QString& f5 = fields[4];
    QString& f6 = fields[5];

    if (!f2.isEmpty() && !account.startsWith(QLatin1String("4423"))) {
        if (account.startsWith(QLatin1String("7062")) || f4 == QLatin1String("SPB"))
            f2 = feefileWholeEuros(ParseMt(f2));
        else if (f5.isEmpty())
            f2 = feefileEuros(f2);
    }
    if (!f5.isEmpty() && f4.isEmpty() && !f2.startsWith(QLatin1String("TOT"))) {
        QString x = f5;
        QString y;
        const qsizetype plus = f5.indexOf(u'+');
        if (plus >= 0) {
            x = f5.left(plus);
            y = f5.mid(plus + 1).trimmed();
        }
        double v = 0;
        const bool plain = feefilePlainDecimal(x, v) || feefilePlain(x, evalDate, v);
        if (plain && v != 0) {
            if (v >= 10)
                x = EuroText(v / EuroSwitchRate());
            else if (!account.startsWith(QLatin1String("7062")) && account.startsWith(QLatin1String("442"))
                     && !f2.isEmpty())
                f2 = feefileEuros(f2);
        }
        f5 = plus >= 0 ? x.trimmed() + QLatin1Char('+') + feefileEuros(y) : x;
    }
    double v = 0;
    if (templateFile && !f6.isEmpty() && feefilePlain(f6, evalDate, v)) {
        if (const int n = ValueUnits(v, 21.5); n > 0)
            f6 = QString::number(n) + QStringLiteral(" UV");
        else if (const int m = ValueUnits(v, 17.5); m > 0)
            f6 = QString::number(m) + QStringLiteral(" UV");
        else
            f6 = EuroText(v / EuroSwitchRate());
    }
    return account + QLatin1Char('.') + fields.join(u';') + tail;
}

QString ConvertFeeFileText(const QString& text, bool templateFile, const QString& evalDate)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        const bool cr = line.endsWith(u'\r');
        const QString body = cr ? line.chopped(1) : line;
        line = ConvertFeeFileLine(body, templateFile, evalDate) + (cr ? QStringLiteral("\r") : QString());
    }
    return lines.join(u'\n');
}

QList<FeeFileRewrite> PrepareFeeFiles(ScopedProgress& progress, const QString& folder, const QString& pattern,
                                      bool templateFile, const QString& evalDate)
{
    QList<FeeFileRewrite> prepared;
    const QDir dir(platform::MapPath(folder));
    const QStringList names = dir.entryList({pattern}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        progress.SetText((templateFile ? QStringLiteral("Canevas de taxe : ") : QStringLiteral("Projet de taxe : "))
                         + name.toUpper());
        try {
            prepared.append({path, ConvertFeeFileText(ReadFileText(path), templateFile, evalDate)});
        } catch (const platform::Error&) {
            // A file that cannot be read is left as it is.
        }
    }
    return prepared;
}

void SwapFeeFiles(const QList<FeeFileRewrite>& files)
{
    for (const FeeFileRewrite& file : files) {
        try {
            WriteFileText(file.converted, file.path);
        } catch (const platform::Error&) {
            // The old file stays whole; its copy in francs is kept beside the templates anyway.
        }
    }
}

} // namespace kvb
