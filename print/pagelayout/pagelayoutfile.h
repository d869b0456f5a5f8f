// A page-layout file as it lies on disk: an optional header string holding "Version" (version 2),
// then four sections (frames, lines, pictures, texts), each a 16-bit count and its items. An item
// is four floats in millimetres, a kind, a font (name, size, three flags), a text and 4 unused
// bytes; version 2 adds 4 more unused bytes; a picture item then holds its bitmap's bytes.
// Numbers are little-endian, strings a 16-bit length and Windows-1252 bytes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kvb {

// The error a missing or damaged layout file raises.
inline constexpr int PageLayoutDamagedError = 321;

struct LayoutItem {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    qint16 Kind = 0;
    QString FontName;
    qint16 FontSize = 0;
    qint16 FontBold = 0;
    qint16 FontItalic = 0;
    qint16 FontUnderline = 0;
    QString Text;
    QByteArray Picture; // picture items only: the bitmap file's bytes
};

struct PageLayoutFile {
    int LayoutVersion = 1;
    QList<LayoutItem> Frames;
    QList<LayoutItem> Lines;
    QList<LayoutItem> Pictures;
    QList<LayoutItem> Texts;
};

// Reads and checks the whole file. A missing file, a negative count, an item or a picture that
// runs past the end of the file raise PageLayoutDamagedError with a French text naming the file;
// no length read from the file is allocated before it is checked against what is left.
PageLayoutFile ReadPageLayoutFile(const QString& path);

} // namespace kvb
