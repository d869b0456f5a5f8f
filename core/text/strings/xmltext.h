// The small UTF-8 XML files of the deed-drafting software, the EDI component's notices and the
// land-registry e-invoices, read as text without an XML parser: the file is read one character per
// byte, an element is found by its start and end tags, and its content is decoded.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kvb {

// Decodes a text read one character per byte: the UTF-8 sequences of two bytes led by 195 to 198
// and of three bytes led by 225; the decimal references "&#233;"; the entities "&apos;", "&quot;",
// "&amp;", "&lt;" and "&gt;" (any case). Any other entity, up to its ";", is removed; an "&"
// followed by no ";" is removed alone. Other characters are kept as they stand.
QString DecodeXmlText(const QString& text);

// The code point of a UTF-8 sequence of one, two or three bytes (one character per byte); 0 for
// any other length.
qint32 Utf8ToCodePoint(const QString& bytes);

// The decoded content of the first element named tag (any case, written without attributes or
// blanks); "" when its start or its end tag is missing. The tags are found before decoding, so
// that a "&lt;" of the content never ends the element.
QString GetXmlTagText(const QString& xml, const QString& tag);

// The line (from 1) where GetXmlTagText finds the tag's text; 0 when it finds none.
qsizetype XmlTagLine(const QString& xml, const QString& tag);
// GetXmlTagText on the whole file (ReadFileText); "" when the file does not exist.
QString GetXmlFileTagText(const QString& path, const QString& tag);

// The text with "&", "<" and ">" written as "&amp;", "&lt;" and "&gt;": what any XML content
// this program writes goes through, so that DecodeXmlText gives the text back.
QString EscapeXmlText(const QString& text);

} // namespace kvb
