// The rows of LIBAUTO, the automatic labels of the open accounting-year database: a code
// (CODELIB) and the text it stands for (LIB). Codes are compared as the database compares text,
// without regard to case; they are unique only as far as the window's creation checks it.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace kvb {

struct LibAutoRow {
    qint32 num = 0;
    QString code;
    QString lib;
};

// The text of the first row with that code; nothing without a row or without an open database.
std::optional<QString> FindLibAuto(const QString& code);

// Every row, by code.
std::vector<LibAutoRow> LibAutoRows();

// A row has that code.
bool LibAutoCodeExists(const QString& code);

// Writes the row num (0: a new row) with the code and the text, each cut to its field's size;
// answers the row's NUM.
qint32 SaveLibAuto(qint32 num, const QString& code, const QString& lib);

void DeleteLibAuto(qint32 num);

} // namespace kvb
