#include "print/pagelayout/pagelayoutfile.h"

#include "platform/os/paths/paths.h"
#include "platform/os/encodings/windows1252.h"
#include "platform/vb/variant/error.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace kvb {

namespace {

constexpr quint16 pagelayoutLongMark = 0xFFFF;

// Reads the file's bytes front to back; every take is checked against what is left.
class PageLayoutReader {
public:
    PageLayoutReader(const QByteArray& bytes, const QString& path) : bytes_(bytes), path_(path) {}

    [[noreturn]] void raise(const QString& detail) const
    {
        platform::Raise(PageLayoutDamagedError,
                        QStringLiteral("Le fichier de mise en page \"%1\" est endommagé ou incomplet : %2.")
                            .arg(path_, detail));
    }

    QByteArray take(qint64 count)
    {
        if (count < 0 || count > bytes_.size() - pos_)
            raise(QStringLiteral("il s'arrête au milieu d'un élément"));
        const QByteArray part = bytes_.mid(pos_, count);
        pos_ += count;
        return part;
    }
    qint16 int16() { return qFromLittleEndian<qint16>(take(2).constData()); }
    qint32 int32() { return qFromLittleEndian<qint32>(take(4).constData()); }
    float float32()
    {
        const quint32 bits = qFromLittleEndian<quint32>(take(4).constData());
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    QString string()
    {
        qint64 length = quint16(int16());
        if (length == pagelayoutLongMark)
            length = quint32(int32());
        return platform::DecodeWindows1252(take(length));
    }
    qint64 pos() const { return pos_; }
    void seek(qint64 pos) { pos_ = pos; }

private:
    const QByteArray& bytes_;
    QString path_;
    qint64 pos_ = 0;
};

LayoutItem pagelayoutReadItem(PageLayoutReader& reader, int version)
{
    LayoutItem item;
    item.X = reader.float32();
    item.Y = reader.float32();
    item.Width = reader.float32();
    item.Height = reader.float32();
    item.Kind = reader.int16();
    item.FontName = reader.string();
    item.FontSize = reader.int16();
    item.FontBold = reader.int16();
    item.FontItalic = reader.int16();
    item.FontUnderline = reader.int16();
    item.Text = reader.string();
    reader.take(4);
    if (version == 2)
        reader.take(4);
    return item;
}

QList<LayoutItem> pagelayoutReadSection(PageLayoutReader& reader, int version, bool pictures)
{
    const qint16 count = reader.int16();
    if (count < 0)
        reader.raise(QStringLiteral("un nombre d'éléments est négatif"));
    QList<LayoutItem> items;
    for (qint16 i = 0; i < count; ++i) {
        LayoutItem item = pagelayoutReadItem(reader, version);
        if (pictures) {
            const qint32 size = reader.int32();
            if (size < 0)
                reader.raise(QStringLiteral("la taille d'une image est négative"));
            item.Picture = reader.take(size);
        }
        items.append(item);
    }
    return items;
}

// The header string is optional: a file without one starts with its frame count, which read as a
// string length may run past the end; either way that file is of version 1.
int pagelayoutVersion(PageLayoutReader& reader)
{
    try {
        if (reader.string().contains(QLatin1String("Version")))
            return 2;
    } catch (const platform::Error&) {
    }
    reader.seek(0);
    return 1;
}

} // namespace

PageLayoutFile ReadPageLayoutFile(const QString& path)
{
    QFile file(platform::MapPath(path));
    if (!file.open(QIODevice::ReadOnly))
        platform::Raise(PageLayoutDamagedError,
                        QStringLiteral("Le fichier de mise en page \"%1\" est introuvable ou illisible.").arg(path));
    const QByteArray bytes = file.readAll();
    file.close();
    PageLayoutReader reader(bytes, path);
    PageLayoutFile layout;
    layout.LayoutVersion = pagelayoutVersion(reader);
    layout.Frames = pagelayoutReadSection(reader, layout.LayoutVersion, false);
    layout.Lines = pagelayoutReadSection(reader, layout.LayoutVersion, false);
    layout.Pictures = pagelayoutReadSection(reader, layout.LayoutVersion, true);
    layout.Texts = pagelayoutReadSection(reader, layout.LayoutVersion, false);
    return layout;
}

} // namespace kvb
