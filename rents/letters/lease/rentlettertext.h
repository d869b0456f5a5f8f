// What the rent letters put into their templates: values typed by users or read from the database
// merged as plain text (never as RTF, never as a field), the template names taken from data kept
// in their folder, template files found whatever the case of their names, and the check that a
// template can be merged at all.
#pragma once

#include <QString>

namespace kvb {

// The text as RTF that prints it as typed: "\", "{", "}", "[" and "]" and every character beyond
// ASCII written "\'xx" (Windows-1252; "?" for a character the code page lacks).
QString RtfMergeText(const QString& text);

// A template name taken from data (NOMAPPEL, a free template) that stays in its folder: not blank,
// without "\", "/", "..", nor a drive.
bool RentTemplateNameSafe(const QString& name);

// The native path of relative (components separated by "\") under the native folder base, each
// component matched without regard to case; "" when a component is missing.
QString FindFileNoCase(const QString& base, const QString& relative);

// "" when the file can be merged; otherwise the French message naming it: unreadable or empty,
// not an RTF document, unbalanced braces, or a field left unclosed.
QString RtfTemplateFault(const QString& nativePath);

} // namespace kvb
