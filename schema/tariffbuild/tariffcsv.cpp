/*
 * Reads a tariff CSV file whole into lines that hold both raw bytes and decoded text, cuts columns
 * out of the text and writes raw lines back as rejects. One encoding is chosen for the whole file,
 * so its lines are all decoded alike.
 */
#include "schema/tariffbuild/tariffcsv.h"

#include "core/text/strings/textitems.h"

#include <QFile>
#include <QStringDecoder>

namespace kvb {

std::vector<TariffCsvLine> ReadTariffCsv(const QString& path, QString& error)
{
    error.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Impossible de lire le fichier ") + path + QStringLiteral(".");
        return {};
    }
    const QByteArray data = file.readAll();
    if (data.contains('\0')) {
        error = QStringLiteral("Le fichier ") + path + QStringLiteral(" n'est pas un fichier texte.");
        return {};
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString whole = utf8(data); // decoded once to learn whether the file is UTF-8
    const bool isUtf8 = !utf8.hasError() && !whole.isNull();
    std::vector<TariffCsvLine> lines;
    // Cutting the bytes before decoding them is sound in both encodings: no UTF-8 sequence holds a
    // line feed byte.
    for (QByteArray raw : data.split('\n')) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        lines.push_back({raw, isUtf8 ? QString::fromUtf8(raw) : QString::fromLatin1(raw)});
    }
    // A final line end leaves one empty piece, dropped here; blank lines further up stay.
    if (!lines.empty() && lines.back().raw.isEmpty())
        lines.pop_back();
    // A byte order mark would otherwise stick to the first column; raw is left as read.
    if (!lines.empty() && lines.front().text.startsWith(QChar(0xFEFF)))
        lines.front().text.remove(0, 1);
    return lines;
}

QString CsvColumn(const QString& line, int n)
{
    return GetNthItem(line, QStringLiteral(";"), n);
}

bool WriteTariffRejects(const QString& path, const std::vector<QByteArray>& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QByteArray& line : lines)
        file.write(line + "\r\n");
    return file.error() == QFileDevice::NoError;
}

} // namespace kvb
