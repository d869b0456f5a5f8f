// The lines of a tariff CSV file: ANSI text, one record a line, fields cut at every ";".
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace kvb {

struct TariffCsvLine {
    QByteArray raw; // as found in the file, for the reject file
    QString text;
};

// The lines of the file at path, without their line ends. A file that cannot be read or holds
// binary data (a NUL byte) gives no line and a French message in error. Text that reads as
// UTF-8 is taken as such, any other as Latin-1, so that no byte is ever lost.
std::vector<TariffCsvLine> ReadTariffCsv(const QString& path, QString& error);

// Column n (from 1) of the line; "" when the line has fewer columns.
QString CsvColumn(const QString& line, int n);

// Writes the lines unchanged, one per line, to path (rewritten). False when it cannot be written.
bool WriteTariffRejects(const QString& path, const std::vector<QByteArray>& lines);

} // namespace kvb
