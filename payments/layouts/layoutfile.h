// The layout files of the office's pre-printed receipts and letter-cheques ("RC.TXT",
// "L" + journal code + ".TXT" in the data folder's "LCR\"): a few header directives, then a text
// picture of the form where each "$NAME$" marks a value and its width. Windows-1252, CR LF.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kvb {

// One "$NAME$" of a text line: where its opening "$" stands (0-based), its width (both dollars
// included), the exact text between the dollars and that text trimmed (the field's name).
struct LayoutField {
    qsizetype start = 0;
    qsizetype width = 0;
    QString text;
    QString name;
};

// The fields of a line from left to right; a "$" without a closing one on the line is text.
std::vector<LayoutField> FindLayoutFields(const QString& line);

// "GRAPHIC=FONT=Courier New,SIZE=10,TOP=20,LEFT=10,INTER=12": the piece printed in a font at
// positions in points instead of as text lines.
struct LayoutGraphic {
    QString font;
    double size = 0;
    double top = 0;
    double left = 0;
    double inter = 0;
    double width = 700; // read for old layouts; it changes nothing
    bool on() const { return !font.isEmpty() && size != 0 && inter != 0; }
};

struct LayoutFile {
    bool read = false;     // the file exists and could be read
    bool hasText = false;  // a "TXT" line opened the text part, or "FF" ended the file first
    int pageLength = 0;    // "NL="; 0: nothing added to the image
    bool euro = false;     // "EURO": narrow amounts and printed counter-values
    LayoutGraphic graphic;
    QStringList textLines; // the lines after "TXT", comments left out
    bool usable() const { return read && hasText; }
};

// Reads a layout (a path of the system, see MapPath). A missing or unreadable file gives a
// layout that is not read; one without any "TXT" line is not usable either.
LayoutFile ReadLayoutFile(const QString& path);

// What the payment-details dialog asks of a layout: whether it exists, has a salutation field,
// how many comment lines (REM1 to REM5) and which instrument fields it offers.
struct LayoutOffer {
    bool exists = false;
    bool civilite = false;
    int commentLines = 0;
    bool chequeNumber = false; // NUM
    bool chequeDate = false;   // DTIR
    bool chequeBank = false;   // TIRE
};
LayoutOffer ReadLayoutOffer(const QString& path);

// The layout folder's file of that name, as a path of the system.
QString LayoutPath(const QString& fileName);

// What stops the layout folder's file of that name from printing, said with the file and the
// folder it was looked for in; empty when the layout is there with its text part.
QString LayoutFault(const QString& fileName);

} // namespace kvb
