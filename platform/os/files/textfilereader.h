// Reads a text file line by line without loading it whole (bank statement files can be large).
#pragma once

#include "platform/os/files/textfile.h"

#include <QFile>

namespace platform {

class TextFileReader {
public:
    // Opens the file (any path text of the system); raises 53, 70, 75 or 76 like ReadTextFile.
    explicit TextFileReader(const QString& path, TextEncoding encoding = TextEncoding::Windows1252);

    // The next line without its end; false once the file is exhausted. CR LF, LF and a lone CR
    // end a line; a last line without an end still counts; a DOS end-of-file mark (Ctrl-Z) as the
    // very last byte is not text.
    bool readLine(QString& line);

    // How many lines readLine has given so far (the number of the last one).
    qint64 lineNumber() const { return lineNumber_; }

private:
    bool fill();

    QFile file_;
    TextEncoding encoding_;
    QByteArray buffer_;
    qsizetype position_ = 0;
    bool atEnd_ = false;
    qint64 lineNumber_ = 0;
};

} // namespace platform
