// The pieces of Format, each in its own file: sections and format kinds (format.cpp), number
// sections (format_number.cpp), dates (format_date.cpp), texts (format_text.cpp).
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform::formatting {

// The ";"-separated sections, quotes and backslash escapes respected (kept in the sections).
QStringList Sections(const QString& format);

// What the placeholders of a format ask for, outside quotes and escapes.
struct Kinds {
    bool number = false; // "0" or "#"
    bool date = false;   // d m y h n s w q c t
    bool text = false;   // @ &
    bool textCase = false; // < > !, which apply to texts only
};
Kinds KindsOf(QStringView format);

// The literal text of a section (quotes and escapes resolved, placeholders left out): what the
// zero and Null sections print when they hold no placeholder.
QString LiteralText(QStringView section);

// A number through its sections (positive; negative; zero).
QString FormatNumber(double value, const QStringList& sections);
// A date serial through a date format.
QString FormatDate(double serial, QStringView format);
// VB's General Date: the date and/or the time, "00:00:00" for day zero at midnight.
QString GeneralDate(double serial);
// A text through its sections (text; empty text).
QString FormatText(const QString& text, const QStringList& sections);

} // namespace platform::formatting
