#include "print/pagelayout/pagelayoutwrite.h"

#include "platform/os/encodings/windows1252.h"

#include <QSaveFile>
#include <QtEndian>

#include <cstring>

namespace kvb {

namespace {

template <typename T>
void pagelayoutwritePut(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    out.append(bytes, sizeof(T));
}

void pagelayoutwriteString(QByteArray& out, const QString& text)
{
    const QByteArray bytes = platform::EncodeWindows1252(text);
    if (bytes.size() >= 0xFFFF) {
        pagelayoutwritePut<quint16>(out, 0xFFFF);
        pagelayoutwritePut<quint32>(out, quint32(bytes.size()));
    } else {
        pagelayoutwritePut<quint16>(out, quint16(bytes.size()));
    }
    out.append(bytes);
}

} // namespace

QByteArray EncodePageLayout(const PageLayoutFile& layout)
{
    QByteArray out;
    if (layout.LayoutVersion == 2)
        pagelayoutwriteString(out, QStringLiteral("Version 2.0"));
    const QList<LayoutItem>* sections[] = {&layout.Frames, &layout.Lines, &layout.Pictures, &layout.Texts};
    for (const QList<LayoutItem>* section : sections) {
        pagelayoutwritePut<qint16>(out, qint16(section->size()));
        for (const LayoutItem& item : *section) {
            for (const float value : {item.X, item.Y, item.Width, item.Height}) {
                quint32 bits = 0;
                std::memcpy(&bits, &value, sizeof bits);
                pagelayoutwritePut<quint32>(out, bits);
            }
            pagelayoutwritePut<qint16>(out, item.Kind);
            pagelayoutwriteString(out, item.FontName);
            for (const qint16 value : {item.FontSize, item.FontBold, item.FontItalic, item.FontUnderline})
                pagelayoutwritePut<qint16>(out, value);
            pagelayoutwriteString(out, item.Text);
            pagelayoutwritePut<qint32>(out, 0);
            if (layout.LayoutVersion == 2)
                pagelayoutwritePut<qint32>(out, 0);
            if (section == &layout.Pictures) {
                pagelayoutwritePut<qint32>(out, qint32(item.Picture.size()));
                out.append(item.Picture);
            }
        }
    }
    return out;
}

bool WritePageLayoutFile(const QString& path, const PageLayoutFile& layout)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = EncodePageLayout(layout);
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace kvb
