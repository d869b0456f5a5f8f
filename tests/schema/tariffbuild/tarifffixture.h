// An accounting year and the CSV files of a tariff typed line by line in the test's tree.
#pragma once

#include "tests/schema/ledgerfixture.h"

#include <map>

namespace kvbtest {

class TariffCsvTest : public LedgerTest {
protected:
    // An articles line: column n set to each given text, the others empty, 25 columns in all.
    static QByteArray Line(const std::map<int, const char*>& columns, int width)
    {
        QList<QByteArray> fields(width);
        for (const auto& [column, text] : columns)
            fields[column - 1] = text; // bytes as given: the encoding is the test's
        return fields.join(';');
    }

    static QByteArray Article(int number, const char* account, const char* label, const char* category, const char* reference,
                              const char* tab5, const char* reduction = "", const char* capping = "")
    {
        return Line({{1, QByteArray::number(number).constData()}, {2, account}, {4, label}, {5, category}, {15, reference},
                     {20, reduction}, {21, capping}, {25, tab5}},
                    25);
    }

    static QByteArray Value(const std::map<int, const char*>& columns) { return Line(columns, 19); }

    // Writes the lines, "\r\n" ended, to the file of the tree; its full path.
    QString WriteCsv(const char* name, const QList<QByteArray>& lines)
    {
        const QString file = path(QString::fromLatin1(name));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        for (const QByteArray& line : lines)
            out.write(line + "\r\n");
        return file;
    }

    QString Text(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        return platform::CStr(Read(sql, QStringLiteral("V"), parameters));
    }
};

} // namespace kvbtest
