#include "declarations/vat/taxformprint.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "declarations/vat/taxformtexts.h"
#include "platform/os/paths/paths.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"

#include <QFileInfo>
#include <QImageReader>
#include <tuple>

namespace kvb::declarations {

namespace {

void taxformFont(const QString& name, int size, bool bold)
{
    PrintJobFont(name, qint16(size), bold, false, false);
}

void taxformText(qint32 left, qint32 top, qint32 right, const QString& text, qint32 align, qint32 height = 13)
{
    PrintJobText({left, top, right, top + height}, text, align);
}

// The scanned page stretched over the width of 740 units from the top given.
void taxformPicture(const QString& path, qint32 top)
{
    const QSize size = QImageReader(path).size();
    if (!size.isValid() || size.width() <= 0)
        return;
    PrintJobPictureScaled({0, top, 740, top + qint32(qint64(740) * size.height() / size.width())}, path, false);
}

QString taxformOfficeLine(int pref)
{
    return ReadPref(Pref(pref));
}

void ca3Page1(const Ca3PrintData& data, const QString& picture)
{
    NewPrintPage();
    taxformPicture(picture, 0);
    taxformFont(QStringLiteral("Courier New"), 9, true);
    taxformText(185, 87, 385, TaxFormMonthYear(data.month, data.accountingDate), PrintJobAlign::Left);
    for (int i = 0; i < 3; ++i)
        taxformText(330, 140 + 13 * i, 670, data.boxes.value(QString::number(81 + i)), PrintJobAlign::Left);
    taxformFont(QStringLiteral("Courier New"), 8, true);
    PrintJobText({160, 166, 230, 196}, data.dueDate, PrintJobAlign::Centre);
    taxformFont(QStringLiteral("Courier New"), 9, true);
    const QString office[] = {taxformOfficeLine(1), taxformOfficeLine(9), taxformOfficeLine(10), taxformOfficeLine(11),
                              (taxformOfficeLine(12) + u' ' + taxformOfficeLine(13)).trimmed()};
    for (int i = 0; i < 5; ++i)
        taxformText(330, 210 + 13 * i, 670, office[i], PrintJobAlign::Left);
    const struct {
        int code;
        qint32 left, right;
    } header[] = {{91, 20, 130}, {92, 135, 229}, {93, 231, 259}, {94, 261, 341}, {95, 343, 378}, {96, 383, 433}, {97, 443, 493}};
    for (const auto& box : header)
        taxformText(box.left, 360, box.right, data.boxes.value(QString::number(box.code)), PrintJobAlign::Centre);
    qint32 left = 57;
    for (const QChar c : data.vatNumber.left(18)) {
        taxformText(left, 375, left + 18, QString(c), PrintJobAlign::Centre);
        left += 19;
    }
    taxformText(30, 515, 230, data.boxes.value(QStringLiteral("DATE")), PrintJobAlign::Left);
    taxformText(70, 540, 270, taxformOfficeLine(14), PrintJobAlign::Left);
    if (data.transfer)
        taxformText(142, 588, 153, QStringLiteral("X"), PrintJobAlign::Centre);
    PrintJobText({30, 640, 710, 1004}, data.correspondence + QStringLiteral("\r\n"), PrintJobAlign::Left + PrintJobAlign::WordWrap);
    EndPrintPage();
}

void ca3Page2(const Ca3PrintData& data, const QString& picture)
{
    NewPrintPage();
    taxformPicture(picture, 0);
    taxformFont(QStringLiteral("Courier New"), 9, true);
    const auto box = [&data](int code, qint32 left, qint32 top, qint32 right) {
        taxformText(left, top, right, data.boxes.value(QString::number(code)), PrintJobAlign::Right);
    };
    const qint32 firstTops[] = {65, 82, 99};
    for (int i = 0; i < 3; ++i) {
        box(1 + i, 270, firstTops[i], 370);
        box(5 + i, 620, firstTops[i], 720);
    }
    box(4, 270, 174, 370);
    const qint32 pairTops[] = {252, 275, 335, 358, 435};
    for (int i = 0; i < 5; ++i) {
        box(8 + 2 * i, 515, pairTops[i], 615);
        box(9 + 2 * i, 620, pairTops[i], 720);
    }
    const qint32 grossTops[] = {509, 535, 564};
    for (int i = 0; i < 3; ++i)
        box(18 + i, 620, grossTops[i], 720);
    const qint32 deductibleTops[] = {616, 638, 661, 704, 763};
    for (int i = 0; i < 5; ++i)
        box(21 + i, 620, deductibleTops[i], 720);
    const qint32 creditTops[] = {840, 880, 908};
    const qint32 netTops[] = {840, 910, 940};
    for (int i = 0; i < 3; ++i) {
        box(26 + i, 260, creditTops[i], 360);
        box(29 + i, 620, netTops[i], 720);
    }
    box(32, 610, 990, 710);
    taxformFont(QStringLiteral("Arial"), 7, false);
    PrintJobColor(0xFF0000);
    PrintJobText({100, 258, 200, 266}, data.normalRate + QStringLiteral(" %"), PrintJobAlign::Left);
    PrintJobColor(0);
    EndPrintPage();
}

} // namespace

QString TaxFormPage(const QString& file)
{
    const QString path = platform::MapPath(GetDataFolder() + QStringLiteral("Anx\\") + file);
    return QFileInfo::exists(path) ? path : QString();
}

void DrawCa3Pages(const Ca3PrintData& data)
{
    const QString first = TaxFormPage(QStringLiteral("CA3-1.gif"));
    if (!first.isEmpty())
        ca3Page1(data, first);
    const QString second = TaxFormPage(QStringLiteral("CA3-2.gif"));
    if (!second.isEmpty())
        ca3Page2(data, second);
}

bool DrawTim2646Page(const Tim2646PrintData& data)
{
    const QString picture = TaxFormPage(QStringLiteral("2646-2018.GIF"));
    if (picture.isEmpty())
        return false;
    NewPrintPage();
    taxformPicture(picture, 6);
    taxformFont(QStringLiteral("Arial"), 9, true);
    taxformText(350, 141, 550, TaxFormMonthYear(data.month, data.accountingDate), PrintJobAlign::Left);
    taxformFont(QStringLiteral("Arial"), 8, true);
    PrintJobText({105, 258, 360, 286}, taxformOfficeLine(1) + QStringLiteral("\r\n"), PrintJobAlign::Left + PrintJobAlign::WordWrap);
    taxformFont(QStringLiteral("Arial"), 9, false);
    const QString office[] = {taxformOfficeLine(9), taxformOfficeLine(10), taxformOfficeLine(11),
                              taxformOfficeLine(12) + u' ' + taxformOfficeLine(13)};
    for (int i = 0; i < 4; ++i)
        taxformText(105, 289 + 11 * i, 360, office[i], PrintJobAlign::Left, 11);
    taxformFont(QStringLiteral("Arial"), 9, true);
    const auto box = [&data](int index, qint32 left, qint32 top, qint32 right, qint32 align = PrintJobAlign::Right) {
        taxformText(left, top, right, data.boxes.value(index), align);
    };
    // Boxes 1, 2, 3, 4, 5, 55, 6 (normal column) and 91, 955, 92 (reduced column).
    const int normalCounts[] = {0, 1, 2, 3, 4, 19, 5};
    for (int i = 0; i < 7; ++i)
        box(normalCounts[i], 650, 486 + 22 * i, 680);
    box(13, 570, 486, 600);
    box(14, 570, 596, 600);
    box(18, 570, 618, 600);
    box(10, 650, 646, 680);
    box(7, 570, 646, 600);
    // The sub-totals take the smaller font above 9 999.
    for (const auto& [index, left, right] : {std::tuple{12, 620, 695}, {9, 525, 600}}) {
        taxformFont(QStringLiteral("Arial"), ParseMt(data.boxes.value(index)) > 9999 ? 8 : 9, true);
        box(index, left, 691, right);
    }
    taxformFont(QStringLiteral("Arial"), 9, true);
    box(20, 620, 713, 695);
    box(21, 620, 735, 695);
    box(15, 200, 811, 290);
    box(16, 510, 811, 690, PrintJobAlign::Left);
    box(17, 510, 841, 600, PrintJobAlign::Left);
    if (data.paymentMode >= 0 && data.paymentMode <= 3) {
        taxformFont(QStringLiteral("Arial"), 8, true);
        taxformText(25, 846 + 18 * data.paymentMode, 45, QStringLiteral("X"), PrintJobAlign::Centre);
    }
    EndPrintPage();
    return true;
}

} // namespace kvb::declarations
