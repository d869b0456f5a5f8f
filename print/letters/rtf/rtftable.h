// The RTF tables the letters of the RTF editor insert in place of a field: the account's history
// and a participation's detail. A table has one font, columns of given widths in centimetres and
// rows of cells; its text is a whole RTF document whose body comes after "\viewkind4\uc1" and
// whose last 7 characters ("\par", CR LF, "}") close it, so that tables can be spliced one after
// the other into one fragment.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

// Cell borders, added up: 1 left, 2 top, 4 bottom, 8 left and right.
struct RtfCell {
    QString Value;
    int TextAlign = 1; // 1 left, 2 right, 3 centred
    bool FontBold = false;
    int verticalAlignment = 0; // 1 centred, otherwise top
    int border = 0;
    double spaceBefore = 0; // centimetres
    double spaceAfter = 0;
};

struct RtfRow {
    double cmHeight = 0; // 0: as high as its text
    QList<RtfCell> cells;
    // The cell as its settings are now.
    void AddCell(const RtfCell& cell) { cells << cell; }
};

class RtfTable {
public:
    // cellMargin: the space between a cell's border and its text, in hundredths of a centimetre.
    RtfTable(const QString& fontName, int fontSize, int cellMargin);

    void AddColumn(double cmWidth) { columns_ << cmWidth; }
    RtfRow& AddRow(double cmHeight = 0);
    QString Rtf() const;

private:
    QString font_;
    int size_;
    int margin_;
    QList<double> columns_;
    QList<RtfRow> rows_;
};

// What the letters splice: the text after the first "viewkind4\uc1" (the whole text without it).
QString RtfTableBody(const QString& rtf);
// The text less its 7 closing characters.
QString RtfTableOpen(const QString& rtf);

} // namespace kvb
