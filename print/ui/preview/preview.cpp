#include "print/ui/preview/preview.h"

#include "core/amounts/amounts.h"
#include "core/ui/forms/windows/formlook.h"
#include "platform/os/paths/programfolders.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/hourglass.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/output/printoutputrequests.h"
#include "print/output/printoutput.h"
#include "print/render/renderpage.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace kvb {

namespace {

// The page picture's place in the page area and the slack of the scroll bars: 200 and 400 twips.
constexpr int previewImageMargin = 13;
constexpr int previewScrollSlack = 27;

const char* const previewButtonCaptions[] = {"Imprimer",      "Page suivante", "Page précédente",
                                             "Dernière page", "Première page", "Fermer"};

enum PreviewButton { PreviewPrint = 0, PreviewNext, PreviewPrevious, PreviewLast, PreviewFirst, PreviewClose };

// The print dialog's answers, by the index of the button pressed.
enum PreviewDialogCode { PreviewDialogPrint = 0, PreviewDialogDefer = 3, PreviewDialogPdf = 4, PreviewDialogMail = 5 };

void previewSetScrollRange(QScrollBar& bar, int imageSize, int areaSize)
{
    const int range = imageSize - areaSize + previewScrollSlack;
    if (range > 0) {
        bar.setRange(0, range);
        bar.setSingleStep(std::max(1, range / 10));
        bar.setPageStep(std::max(1, range / 3));
    } else {
        bar.setRange(0, 0);
        bar.setSingleStep(1);
        bar.setPageStep(1);
    }
}

// "Page <a> à <b>" read from an index entry; false when the entry does not have that form.
bool previewEntryRange(const QString& entry, int& first, int& last)
{
    const QStringList words = entry.section(u':', 0, 0).split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 4)
        return false;
    bool firstOk = false;
    bool lastOk = false;
    first = words.at(1).toInt(&firstOk);
    last = words.at(3).toInt(&lastOk);
    return firstOk && lastOk;
}

} // namespace

PrPreview::PrPreview() : platform::ui::Window(QStringLiteral("PrPreview"))
{
    setWindowTitle(QStringLiteral("Prévisualisation"));
    auto* bar = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(previewButtonCaptions[i]), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1.Add(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        if (i == PreviewNext) {
            Text1 = new QLineEdit(this);
            Text1->setObjectName(QStringLiteral("Text1"));
            Text1->setFixedWidth(90);
            Text1->setAlignment(Qt::AlignCenter);
            bar->addWidget(Text1);
        }
        bar->addWidget(button);
    }
    PictIndex = new QWidget(this);
    PictIndex->setObjectName(QStringLiteral("PictIndex"));
    ComboIndex = new QComboBox(PictIndex);
    ComboIndex->setObjectName(QStringLiteral("ComboIndex"));
    ComboIndex->setMinimumWidth(260);
    auto* indexLayout = new QHBoxLayout(PictIndex);
    indexLayout->setContentsMargins(0, 0, 0, 0);
    indexLayout->addWidget(new QLabel(QStringLiteral("Index"), PictIndex));
    indexLayout->addWidget(ComboIndex, 1);
    bar->addWidget(PictIndex, 1);
    bar->addStretch();

    PictAff = new QWidget(this);
    PictAff->setObjectName(QStringLiteral("PictAff"));
    PictAff->setFocusPolicy(Qt::StrongFocus);
    PictAff->setAutoFillBackground(true);
    Image1 = new QLabel(PictAff);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->installEventFilter(this);
    lblRect = new QFrame(PictAff);
    lblRect->setObjectName(QStringLiteral("lblRect"));
    lblRect->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblRect->setStyleSheet(QStringLiteral("QFrame#lblRect { border: 1px solid red; }"));
    lblRect->setGeometry(40, 40, 100, 40);
    lblRect->hide();
    lblRect->installEventFilter(this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    auto* area = new QGridLayout;
    area->setSpacing(0);
    area->addWidget(PictAff, 0, 0);
    area->addWidget(VScroll1, 0, 1);
    area->addWidget(HScroll1, 1, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(area, 1);
    resize(900, 700);

    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { placeImage(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { placeImage(); });
    connect(Text1, &QLineEdit::editingFinished, this, [this] { Text1_Validate(); });
    connect(ComboIndex, &QComboBox::activated, this, [this](int index) { ComboIndex_Click(index); });
}

void PrPreview::OnLoad()
{
    ApplyFormLook(*this);
    header_ = OpenPrintJobForRead();
    currentPage_ = 1;
}

void PrPreview::Unloaded()
{
    ClosePrintJob();
}

void PrPreview::OnActivate()
{
    platform::ui::SetHourglass(false);
    if (!lblRect->isHidden())
        PictAff->setFocus();
}

void PrPreview::OnCommand(const QString& name, const QString& argument)
{
    Q_UNUSED(argument)
    if (name == QLatin1String("INIT")) {
        zoom_ = 1;
        const QString printer = CurrentPrinterDeviceName();
        if (!printer.isEmpty())
            SetCaption(printer);
        PontrelWindow();
    } else if (name == QLatin1String("PRINT")) {
        printPages();
    } else if (name == QLatin1String("PRINT2PDF")) {
        printPagesToPdf();
    }
}

void PrPreview::PontrelWindow()
{
    const int count = header_.PageCount;
    const QSignalBlocker blocker(ComboIndex);
    ComboIndex->clear();
    ComboIndex->addItem(QStringLiteral("Page 1 à %1 : Edition complète").arg(count), 1);
    const QList<PrintJobSection> sections = ReadPrintJobSections(PrintJobEngine().JobPath);
    for (int i = 0; i < sections.size(); ++i) {
        const int first = sections.at(i).Page;
        const int last = i + 1 < sections.size() ? sections.at(i + 1).Page - 1 : count;
        ComboIndex->addItem(QStringLiteral("Page %1 à %2 : %3").arg(first).arg(last).arg(sections.at(i).Title), first);
    }
    ComboIndex->setCurrentIndex(0);
    ComboIndex->setEnabled(!sections.isEmpty());
    PictIndex->setVisible(!sections.isEmpty());
    CurrentPageDisplay();
}

void PrPreview::CurrentPageDisplay()
{
    const qint16 orientation = PrintJobEngine().PageOrientation;
    Picture1 = NewPagePicture(zoom_, orientation);
    if (currentPage_ >= 1 && currentPage_ <= header_.PageCount)
        Picture1 = RenderPrintJobPageImage(currentPage_, zoom_);
    ShowPageNumber();
    Picture1.save(QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("PREVIEW.BMP")), "BMP");
    Image1->setPixmap(QPixmap::fromImage(Picture1));
    Image1->resize(Picture1.size());
    previewSetScrollRange(*VScroll1, Picture1.height(), PictAff->height());
    previewSetScrollRange(*HScroll1, Picture1.width(), PictAff->width());
    placeImage();
    Command1[PreviewNext].setEnabled(currentPage_ < header_.PageCount);
    Command1[PreviewLast].setEnabled(currentPage_ < header_.PageCount);
    Command1[PreviewPrevious].setEnabled(currentPage_ > 1);
    Command1[PreviewFirst].setEnabled(currentPage_ > 1);
}

void PrPreview::ShowPageNumber()
{
    Text1->setText(QStringLiteral("%1 sur %2").arg(currentPage_).arg(header_.PageCount));
}

void PrPreview::SelectIndex()
{
    const QSignalBlocker blocker(ComboIndex);
    for (int i = 1; i < ComboIndex->count(); ++i) {
        int first = 0;
        int last = 0;
        if (previewEntryRange(ComboIndex->itemText(i), first, last) && first <= currentPage_ && currentPage_ <= last)
            ComboIndex->setCurrentIndex(i);
    }
}

void PrPreview::doMouseWheel(int delta)
{
    // Towards the user (a negative delta) goes down the page.
    const int step = delta < 0 ? VScroll1->pageStep() : -VScroll1->pageStep();
    VScroll1->setValue(std::clamp(VScroll1->value() + step, VScroll1->minimum(), VScroll1->maximum()));
}

void PrPreview::goToPage(int page)
{
    const platform::ui::Hourglass hourglass;
    VScroll1->setValue(0);
    HScroll1->setValue(0);
    currentPage_ = page;
    CurrentPageDisplay();
    SelectIndex();
}

void PrPreview::Command1_Click(int index)
{
    switch (index) {
    case PreviewPrint:
        printFromDialog();
        break;
    case PreviewNext:
        goToPage(currentPage_ + 1);
        break;
    case PreviewPrevious:
        goToPage(currentPage_ - 1);
        break;
    case PreviewLast:
        goToPage(header_.PageCount);
        break;
    case PreviewFirst:
        goToPage(1);
        break;
    case PreviewClose:
        Unload();
        break;
    default:
        break;
    }
}

void PrPreview::Text1_Validate()
{
    const double typed = ParseMt(Text1->text());
    if (typed >= 1 && typed < header_.PageCount + 1) {
        const int page = int(typed);
        currentPage_ = page;
        CurrentPageDisplay();
        SelectIndex();
    } else {
        ShowPageNumber();
    }
    PictAff->setFocus();
}

void PrPreview::ComboIndex_Click(int index)
{
    if (!ComboIndex->isEnabled() || index < 0)
        return;
    const int page = ComboIndex->itemData(index).toInt();
    currentPage_ = std::clamp(page <= 0 ? 1 : page, 1, std::max(1, int(header_.PageCount)));
    CurrentPageDisplay();
    PictAff->setFocus();
}

void PrPreview::resizeEvent(QResizeEvent* event)
{
    platform::ui::Window::resizeEvent(event);
    if (!Picture1.isNull()) {
        previewSetScrollRange(*VScroll1, Picture1.height(), PictAff->height());
        previewSetScrollRange(*HScroll1, Picture1.width(), PictAff->width());
        placeImage();
    }
}

void PrPreview::wheelEvent(QWheelEvent* event)
{
    doMouseWheel(event->angleDelta().y());
    event->accept();
}

void PrPreview::placeImage()
{
    const int top = previewImageMargin - VScroll1->value();
    // The measuring rectangle stays on the same place of the page.
    lblRect->move(lblRect->x(), lblRect->y() + top - Image1->y());
    Image1->move(previewImageMargin - HScroll1->value(), top);
}

void PrPreview::printFromDialog()
{
    auto& dialog = platform::ui::DefaultForm<PrInit>();
    dialog.Frame1->setTitle(QStringLiteral("Impression \"%1\"").arg(header_.Title));
    dialog.InitCpt(0);
    dialog.Command1[1].hide();
    dialog.Show(platform::ui::ShowMode::Modal);
    bool known = false;
    const int code = dialog.res->text().toInt(&known);
    const bool chosen =
        known && (code == PreviewDialogPrint || code == PreviewDialogDefer || code == PreviewDialogPdf
                  || code == PreviewDialogMail);
    if (chosen) {
        nCopies = dialog.Text1[0].text();
        const bool all = dialog.Option1[0].isChecked();
        allPages = all ? QStringLiteral("1") : QStringLiteral("0");
        if (!all) {
            startPage = dialog.Text1[1].text();
            endPage = dialog.Text1[2].text();
        }
        OutputRequests().PdfRequested = code == PreviewDialogPdf;
        OutputRequests().MailRequested = code == PreviewDialogMail;
        OutputRequests().DeferRequested = code == PreviewDialogDefer;
    }
    dialog.Unload();
    if (!chosen)
        return;
    const int copies = labelNumber(nCopies);
    const bool all = allPages == QLatin1String("1");
    const int from = labelNumber(startPage);
    const int to = labelNumber(endPage);
    switch (code) {
    case PreviewDialogPrint:
        Hide();
        res = QStringLiteral("1");
        command(QStringLiteral("PRINT"));
        break;
    case PreviewDialogDefer:
        // The queue takes the closed job; the preview goes on reading it.
        ClosePrintJob();
        OutputPrintJob(copies, all, from, to);
        header_ = OpenPrintJobForRead();
        break;
    default:
        Hide();
        OutputPrintJob(copies, all, from, to);
        break;
    }
}

bool ShowPrintPreview()
{
    // "Fermer" unloads, and so deletes, the window while it is shown.
    QPointer<PrPreview> preview = &platform::ui::DefaultForm<PrPreview>();
    preview->command(QStringLiteral("INIT"));
    preview->Show(platform::ui::ShowMode::Modal);
    if (preview.isNull())
        return false;
    const bool printed = preview->res == QLatin1String("1");
    preview->Unload();
    return printed;
}

} // namespace kvb
