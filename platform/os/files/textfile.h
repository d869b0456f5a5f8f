// Whole text files as the office's peers write them: Windows-1252 (exchange files, INI files,
// layouts) or UTF-8 where a format says so. Paths are any path text of the system (see MapPath;
// relative to the data folder). Failures raise 53, 70, 75 or 76 like the VB file statements.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

enum class TextEncoding { Windows1252, Utf8 };

// What ends each line written: CR LF where Windows peers read the file, LF elsewhere.
enum class LineEnd { CrLf, Lf };

// UTF-8: a byte order mark at the start is dropped.
QString DecodeText(QByteArrayView bytes, TextEncoding encoding);
QByteArray EncodeText(QStringView text, TextEncoding encoding);

// The whole text, line ends as they stand in the file.
QString ReadTextFile(const QString& path, TextEncoding encoding = TextEncoding::Windows1252);

// The lines, without their ends; CR LF, LF and a lone CR all end a line (see TextFileReader).
QStringList ReadTextLines(const QString& path, TextEncoding encoding = TextEncoding::Windows1252);

// Replaces the file by exactly the text (nothing added). Readers in other processes see the old
// or the new file whole, never a part.
void WriteTextFile(const QString& path, const QString& text,
                   TextEncoding encoding = TextEncoding::Windows1252);

// Replaces the file by the lines, each followed by the line end.
void WriteTextLines(const QString& path, const QStringList& lines,
                    TextEncoding encoding = TextEncoding::Windows1252, LineEnd end = LineEnd::CrLf);

// Adds the lines, each followed by the line end, at the end of the file, created when missing.
void AppendTextLines(const QString& path, const QStringList& lines,
                     TextEncoding encoding = TextEncoding::Windows1252, LineEnd end = LineEnd::CrLf);

} // namespace platform
