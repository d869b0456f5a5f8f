// Writes small page-layout files for the tests and the benchmark: the items given, encoded by the
// program's own writer.
#pragma once

#include "print/pagelayout/pagelayoutfile.h"
#include "print/pagelayout/pagelayoutwrite.h"

#include <QByteArray>
#include <QFile>

namespace kvbtest {

using kvb::EncodePageLayout;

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
