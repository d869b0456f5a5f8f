// VB's string functions over QString. Lengths and positions count characters (UTF-16 code
// units; the system's texts are Windows-1252, so one unit per character), positions are 1-based
// as in VB. Asc/Chr speak Windows-1252 codes. A bad argument (negative length, start below 1,
// code out of range) raises error 5 as the VB runtime does.
//
// Also the text folding behind Jet's collation: FoldForCompare/CompareFolded, shared with the
// database layer for =, <, LIKE, ORDER BY and indexes.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {

// VB's compare argument. vbDatabaseCompare stands for Jet's collation here: case and accents
// folded (see FoldForCompare). vbTextCompare is VB's Option Compare Text: case ignored, accents
// kept.
enum VbCompareMethod : int {
    vbBinaryCompare = 0,
    vbTextCompare = 1,
    vbDatabaseCompare = 2,
};

QString Left(const QString& text, int length);
QString Right(const QString& text, int length);
QString Mid(const QString& text, int start);
QString Mid(const QString& text, int start, int length);
int Len(const QString& text);

// 0 when not found; an empty find gives start (0 past the end of text).
int InStr(const QString& text, const QString& find);
int InStr(int start, const QString& text, const QString& find, int compare = vbBinaryCompare);
// As VB, the result starts at start (the text before it is dropped); count -1 replaces all.
QString Replace(const QString& text, const QString& find, const QString& replacement, int start = 1,
                int count = -1, int compare = vbBinaryCompare);

// Trim only blanks (character 32), as VB.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);
QString UCase(const QString& text);
QString LCase(const QString& text);
QString Space(int count);
// VB's String(number, character): the first character of character repeated (named String:
// nothing in the namespace clashes with it).
QString String(int count, const QString& character);
QString String(int count, int cp1252Code);

// Windows-1252 codes: Chr(128) is "€", Asc("€") is 128; a character outside the code page gives
// 63 ("?") as Windows' conversion does. Asc("") and Chr outside 0-255 raise 5.
int Asc(const QString& text);
QString Chr(int cp1252Code);

// -1, 0 or 1.
int StrComp(const QString& a, const QString& b, int compare = vbBinaryCompare);

// VB's Like operator: * any run, ? one character, # one digit, [a-z] [!a-z] one character of
// (or not of) a list of characters and ranges. An unclosed "[" raises 93.
bool Like(const QString& text, const QString& pattern, int compare = vbBinaryCompare);
// A typed text as a Like pattern that matches only itself: each of "*", "?", "#" and "[" goes
// in brackets ("[[]"), so the user's "[" or "[!" is a character, never a broken pattern.
QString LikeLiteral(const QString& text);

// An empty text gives an empty list; an empty delimiter gives the whole text as one item.
QStringList Split(const QString& text, const QString& delimiter = QStringLiteral(" "), int limit = -1,
                  int compare = vbBinaryCompare);
QString Join(const QStringList& items, const QString& delimiter = QStringLiteral(" "));

// Jet's text collation. The fold is upper case without accents: "é" -> "E", "ç" -> "C",
// ligatures spelled out ("œ" -> "OE", "æ" -> "AE", "ß" -> "SS"), so "cœur" equals "COEUR".
// Characters outside Latin scripts are only upper-cased.
QString FoldForCompare(QStringView text);
// Folded order only: 0 when the folds are equal (Jet's = and Seek).
int CompareFolded(QStringView a, QStringView b);

} // namespace platform
