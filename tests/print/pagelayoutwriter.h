// Writes small page-layout files for the tests and the benchmark: the items given, as the form
// designer of the office's layouts leaves them (version 2 with its header string and 4 more bytes
// after each item).
#pragma once

#include "platform/os/windows1252.h"
#include "print/pagelayout/pagelayoutfile.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <cstring>

namespace kvbtest {

template <typename T>
void PutLayoutNumber(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    out.append(bytes, sizeof(T));
}

inline void PutLayoutString(QByteArray& out, const QString& text)
{
    const QByteArray bytes = platform::EncodeWindows1252(text);
    if (bytes.size() >= 0xFFFF) {
        PutLayoutNumber<quint16>(out, 0xFFFF);
        PutLayoutNumber<quint32>(out, quint32(bytes.size()));
    } else {
        PutLayoutNumber<quint16>(out, quint16(bytes.size()));
    }
    out.append(bytes);
}

inline QByteArray EncodePageLayout(const kvb::PageLayoutFile& layout)
{
    QByteArray out;
    if (layout.LayoutVersion == 2)
        PutLayoutString(out, QStringLiteral("Version 2.0"));
    const QList<kvb::LayoutItem>* sections[] = {&layout.Frames, &layout.Lines, &layout.Pictures, &layout.Texts};
    for (const QList<kvb::LayoutItem>* section : sections) {
        PutLayoutNumber<qint16>(out, qint16(section->size()));
        for (const kvb::LayoutItem& item : *section) {
            for (const float value : {item.X, item.Y, item.Width, item.Height}) {
                quint32 bits = 0;
                std::memcpy(&bits, &value, sizeof bits);
                PutLayoutNumber<quint32>(out, bits);
            }
            PutLayoutNumber<qint16>(out, item.Kind);
            PutLayoutString(out, item.FontName);
            for (const qint16 value : {item.FontSize, item.FontBold, item.FontItalic, item.FontUnderline})
                PutLayoutNumber<qint16>(out, value);
            PutLayoutString(out, item.Text);
            PutLayoutNumber<qint32>(out, 0);
            if (layout.LayoutVersion == 2)
                PutLayoutNumber<qint32>(out, 0);
            if (section == &layout.Pictures) {
                PutLayoutNumber<qint32>(out, qint32(item.Picture.size()));
                out.append(item.Picture);
            }
        }
    }
    return out;
}

inline bool WritePageLayout(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline kvb::LayoutItem LayoutBox(float x, float y, float width, float height, qint16 kind = 0)
{
    kvb::LayoutItem item;
    item.X = x;
    item.Y = y;
    item.Width = width;
    item.Height = height;
    item.Kind = kind;
    return item;
}

inline kvb::LayoutItem LayoutText(float x, float y, float width, float height, const QString& text,
                                  qint16 size = 10, qint16 bold = 0)
{
    kvb::LayoutItem item = LayoutBox(x, y, width, height);
    item.FontName = QStringLiteral("Arial");
    item.FontSize = size;
    item.FontBold = bold;
    item.Text = text;
    return item;
}

} // namespace kvbtest
