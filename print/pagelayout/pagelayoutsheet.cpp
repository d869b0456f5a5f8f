#include "print/pagelayout/pagelayoutsheet.h"

#include "platform/vb/variant/error.h"

#include <QStringList>

#include <cmath>

namespace kvb {

namespace {

// Millimetres. The printer shifts a value's comparison columns by the box's width plus 10 page
// units (3.78 to the millimetre), so the headings follow the same step.
constexpr float sheetLeft = 12;
constexpr float sheetRight = 195;
constexpr float sheetValueWidth = 28;
constexpr float sheetColumnStep = sheetValueWidth + 10 / 3.78f;
constexpr float sheetFirstRow = 42;
constexpr float sheetRowHeight = 4.6f;
// A cell of a typed form ("L" codes) takes the right half of the row: names and addresses.
constexpr float sheetFormCellLeft = 95;
constexpr float sheetTextHeight = 4.5f;

LayoutItem sheetText(float x, float y, float width, float height, const QString& text, qint16 size, bool bold)
{
    LayoutItem item;
    item.X = x;
    item.Y = y;
    item.Width = width;
    item.Height = height;
    item.FontName = QStringLiteral("Arial");
    item.FontSize = size;
    item.FontBold = bold ? -1 : 0;
    item.Text = text;
    return item;
}

class SheetBuilder {
public:
    explicit SheetBuilder(const QString& name) : name_(name) { layout_.LayoutVersion = 2; }

    void line(const QStringList& f, int number)
    {
        const QString kind = f.at(0).trimmed();
        auto field = [&](int i) {
            if (i >= f.size())
                platform::Raise(PageLayoutDamagedError, QStringLiteral("La feuille de mise en page \"%1\" est incomplète à la ligne %2.")
                                                            .arg(name_)
                                                            .arg(number));
            return f.at(i).trimmed();
        };
        if (kind == QLatin1String("titre")) {
            layout_.Texts.append(sheetText(sheetLeft, 10, 120, sheetTextHeight, QStringLiteral("[1001"), 9, true));
            layout_.Texts.append(sheetText(165, 10, 30, sheetTextHeight, QStringLiteral("[1002"), 9, true));
            // The daily closing's title, printed only while a closing prints its documents.
            layout_.Texts.append(sheetText(sheetLeft, 15, sheetRight - sheetLeft, sheetTextHeight, QStringLiteral("[1009"), 8, false));
            layout_.Texts.append(sheetText(sheetLeft, 20, sheetRight - sheetLeft, 7, field(1), 13, true));
            layout_.Lines.append(rule(sheetLeft, 28, sheetRight));
        } else if (kind == QLatin1String("sous-titre")) {
            layout_.Texts.append(sheetText(sheetLeft, 30, sheetRight - sheetLeft, sheetTextHeight, field(1), 9, false));
        } else if (kind == QLatin1String("colonnes")) {
            columns_ = int(f.size()) - 1;
            for (int c = 0; c < columns_; ++c)
                layout_.Texts.append(sheetText(columnLeft(c), 38, sheetValueWidth, sheetTextHeight, field(c + 1), 8, true));
        } else if (kind == QLatin1String("section")) {
            layout_.Texts.append(sheetText(sheetLeft, row(), sheetRight - sheetLeft, sheetTextHeight, field(1), 9, true));
        } else if (kind == QLatin1String("ligne") || kind == QLatin1String("total")) {
            const bool total = kind == QLatin1String("total");
            const QString code = field(2);
            const bool formCell = code.startsWith(u'L');
            const float valueLeft = formCell ? sheetFormCellLeft : columnLeft(0);
            const float y = row();
            layout_.Texts.append(sheetText(sheetLeft + (total ? 0 : 3), y, valueLeft - sheetLeft - 4, sheetTextHeight, field(1), 8, total));
            layout_.Texts.append(sheetText(valueLeft, y, formCell ? sheetRight - valueLeft : sheetValueWidth, sheetTextHeight,
                                           QStringLiteral("[") + code, 8, total));
            if (total)
                layout_.Lines.append(rule(valueLeft, y - 0.5f, sheetRight));
        } else if (kind == QLatin1String("texte")) {
            layout_.Texts.append(sheetText(sheetLeft, row(), sheetRight - sheetLeft, sheetTextHeight, field(1), 8, false));
        } else if (kind == QLatin1String("blanc")) {
            row();
        } else if (kind == QLatin1String("libre")) {
            const float size = field(5).toFloat();
            layout_.Texts.append(sheetText(field(1).toFloat(), field(2).toFloat(), field(3).toFloat(), field(4).toFloat(), field(6),
                                           qint16(std::fabs(size)), size < 0));
        } else {
            platform::Raise(PageLayoutDamagedError, QStringLiteral("La feuille de mise en page \"%1\" a une ligne inconnue (%2) : %3.")
                                                        .arg(name_)
                                                        .arg(number)
                                                        .arg(kind));
        }
    }

    PageLayoutFile result() const { return layout_; }

private:
    float columnLeft(int column) const
    {
        const float first = sheetRight - sheetValueWidth - float(std::max(columns_, 1) - 1) * sheetColumnStep;
        return first + float(column) * sheetColumnStep;
    }
    float row() { return sheetFirstRow + float(rows_++) * sheetRowHeight; }
    static LayoutItem rule(float x, float y, float right)
    {
        LayoutItem item;
        item.X = x;
        item.Y = y;
        item.Width = right;
        item.Height = y;
        return item;
    }

    QString name_;
    PageLayoutFile layout_;
    int columns_ = 1;
    int rows_ = 0;
};

} // namespace

PageLayoutFile PageLayoutFromSheet(const QString& sheet, const QString& name)
{
    SheetBuilder builder(name);
    const QStringList lines = sheet.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        builder.line(line.split(u'|'), i + 1);
    }
    return builder.result();
}

} // namespace kvb
