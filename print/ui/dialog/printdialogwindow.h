// La fenêtre « Impression » : l'imprimante, les copies, les pages et les sorties.
// PrInit, the print dialog: printer, copies, page range and output buttons, and, for a document
// about a client account, the attachments that the closing of the job appends (the account's
// edition or statement, fee statements and invoice duplicates of its fee notes).
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "print/output/printdialog.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kvb {

class PrInit : public platform::ui::Window {
    Q_OBJECT
public:
    PrInit();

    QGroupBox* Frame1;
    QListWidget* List1; // printer device names
    platform::ui::ControlArray<QLineEdit> Text1;       // 0 copies, 1 from page, 2 to page
    platform::ui::ControlArray<QRadioButton> Option1;  // 0 "Toutes", 1 "De"
    platform::ui::ControlArray<QPushButton> Command1;  // the outputs; the index is the answer
    QCheckBox* Check1;                                  // "Joindre les justificatif(s)"
    QGroupBox* Frame2;                                  // the attachment lists
    QListWidget* List3;                                 // account document
    QCheckBox* CheckArchive;                            // "Inclure l'archive"
    QListWidget* List2;                                 // fee notes
    QListWidget* List4;                                 // fee documents
    QLabel* LabelCompte;
    QLabel* LabelTaxes;
    QLabel* LabelDocuments;
    QLabel* res; // hidden: the answer code

    // Fills the attachment part for the account of that NUM; nothing shows for an account that
    // does not exist (0 included).
    void InitCpt(qint32 cptNum);

    // The dialog's Form_Activate: with printers listed and none chosen, the first becomes the
    // program's printer, and the user is told.
    void Form_Activate();

    void Command1_Click(int index);
    void Check1_Click();

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPrinterPart();
    void buildAttachmentPart();
    void listPrinters();
    void choosePrinter(int row);
    void hideFeePart();
    void restoreTicks(bool feeLetterMode);
    void keepAttachmentRequest();
    void onItemTicked(QListWidget* list, int row);
    void tickList3(int row);
    void tickList4(int row);
    void tickList2(int row);

    bool ticking_ = false; // a tick rule is ticking other items
    int lastButton_ = -1;  // the output button that had the focus last
    bool feeLetterMode_ = false;
};

// PrInit shown modally for a job of that title, then unloaded: what the user left in it.
PrintDialogReply AskPrintDialog(const QString& title);

} // namespace kvb
