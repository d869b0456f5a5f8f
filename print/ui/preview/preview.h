// La fenêtre « Prévisualisation » : le travail en cours page par page.
// PrPreview, "Prévisualisation": the current job (JobPath) shown page by page with navigation, a
// page box, the index of its sections and a print button. Its hidden command label takes "INIT"
// (prepare for the job), "PRINT" (print the pages nCopies, startPage, endPage, allPages ask for)
// and "PRINT2PDF" (the same pages as pictures into the PDF of Print2PdfTarget).
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "print/job/format/printjobrecord.h"

#include <QImage>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace kvb {

class PrPreview : public platform::ui::Window {
    Q_OBJECT
public:
    PrPreview();

    QImage Picture1;    // the page picture, the render target
    QWidget* PictAff;   // the page area
    QLabel* Image1;     // shows the page picture inside the page area
    QScrollBar* VScroll1;
    QScrollBar* HScroll1;
    QLineEdit* Text1;   // the page box, "<page> sur <count>"
    QWidget* PictIndex; // the index panel
    QComboBox* ComboIndex;
    // 0 "Imprimer", 1 "Page suivante", 2 "Page précédente", 3 "Dernière page", 4 "Première page",
    // 5 "Fermer".
    platform::ui::ControlArray<QPushButton> Command1;
    // The layout-measuring rectangle, a tool for designing page layouts (program ini "PARAM" /
    // "PREVIEW_FORMULAIRE" = "1"): Ctrl + Shift with a key shows or hides it.
    QFrame* lblRect;

    // Hidden labels: the answer ("1" when printed from the preview) and the output's copies and
    // pages, which the caller fills after "INIT".
    QString res;
    QString nCopies = QStringLiteral("1");
    QString startPage;
    QString endPage;
    QString allPages = QStringLiteral("1");

    const PrintJobHeader& header() const { return header_; }
    int currentPage() const { return currentPage_; } // tests alone: the tests read the window's state through it
    int zoom() const { return zoom_; }

    void PontrelWindow();
    void CurrentPageDisplay();
    void ShowPageNumber();
    void SelectIndex();
    void doMouseWheel(int delta);

    void Command1_Click(int index);
    void Text1_Validate();
    void ComboIndex_Click(int index);
    // Saves the page shown to "PREVIEW.BMP" of the working folder.
    void Image1_DblClick();

    // The measuring rectangle: a key pressed (true when it was the rectangle's), the lines put on
    // the clipboard by a double click, which also keeps the size in the program ini.
    bool lblRect_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    QString lblRectText() const;
    void lblRect_DblClick();

protected:
    void OnLoad() override;
    void Unloaded() override;
    void OnCommand(const QString& name, const QString& argument) override;
    // The pointer of the print just written goes back to normal; with the measuring rectangle
    // shown, the page area takes the keys.
    void OnActivate() override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void goToPage(int page);
    void placeImage();
    void printFromDialog();
    // The whole number a hidden label holds; 0 when it holds none.
    static int labelNumber(const QString& text);
    // The pages of the output commands.
    int firstOutputPage() const;
    int lastOutputPage() const;
    void printPages();
    void printPagesToPdf();
    void keepRectOnImage();
    void dragRect(const QPoint& to);

    QPoint dragStart_;
    QRect dragGeometry_;
    bool dragResize_ = false;

    PrintJobHeader header_;
    int currentPage_ = 1;
    int zoom_ = 1;
};

// Loads the preview, sends "INIT", shows it modally and unloads it; true when the user printed
// from it.
bool ShowPrintPreview();

// The pages as pictures into the PDF of Print2PdfTarget: the preview loaded on the job, sent
// "PRINT2PDF" for those copies and pages, then unloaded.
void PreviewPagePictures(int copies, bool allPages, int fromPage, int toPage);

} // namespace kvb
