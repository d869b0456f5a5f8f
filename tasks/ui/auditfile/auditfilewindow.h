// La fenêtre « Transmission des documents préparatoires à l'inspection » : les trois envois au contrôleur.
// FInspection "Transmission des documents préparatoires à l'inspection": the documents of one
// accounting closing sent to the controller in three sendings. The e-mail tab sends, the three
// other tabs show what each sending holds; the third one lets the user choose account extracts
// with their periods and attach scanned or PDF documents. Its state between two openings is kept
// by tasks/auditfile/ (auditstate.h, auditlist.h).
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "tasks/auditfile/pack/auditlist.h"
#include "tasks/auditfile/pack/auditstate.h"

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QGridLayout;
class QWidget;

namespace kvb {

class FInspection : public platform::ui::Window {
    Q_OBJECT
public:
    FInspection();

    // The accounting-extract rows the window always has; the user's account rows follow.
    static constexpr std::size_t fixedExtractRows = 18;

    // An accounting-extract row: tick, caption, "du" start, "au" end.
    struct ExtractRow {
        QString tag;
        QString fileLabel;
        QCheckBox* tick = nullptr;
        QLabel* du = nullptr;
        QLineEdit* start = nullptr;
        QLineEdit* end = nullptr;
    };
    // A scanned-document row: tick, caption, its attached files, "+" and "-".
    struct AttachmentRow {
        QString tag;
        QString fileLabel;
        QCheckBox* tick = nullptr;
        QListWidget* list = nullptr;
        QPushButton* plus = nullptr;
        QPushButton* minus = nullptr;
    };

    QTabWidget* SSTab1;
    // E-mail tab.
    QLineEdit* TextInspecteur;
    QLineEdit* TextComptable;
    QLineEdit* TextObjet;
    QPlainTextEdit* TextMessage;
    QCheckBox* CheckZip;
    platform::ui::ControlArray<QRadioButton> OptionEnvoi; // 0 to 2: sendings 1 to 3
    QListWidget* ListPJ;                                  // the generated documents
    // 0 generation, 1 sending, 2 apply the period, 3 last register page, 4 a new cycle,
    // 5 "Générer les documents...", 6 "Autre(s) compte(s)...".
    platform::ui::ControlArray<QPushButton> Command1;
    QLabel* LabelDateCloj;
    QLineEdit* TextDernPage;
    platform::ui::ControlArray<QRadioButton> OptionPanel; // 0 scanned documents, 1 accounting extracts
    platform::ui::ControlArray<QLineEdit> TextPeriode;    // 0 start, 1 end
    QCheckBox* CheckAllExtracts;
    QCheckBox* CheckAllAttachments;
    std::vector<ExtractRow> extractRows;
    std::vector<AttachmentRow> attachmentRows;

    // The opening: the cycle's state, then the rows and the choices restored when a day was closed.
    void init();
    bool InitEnvoi1();
    void InspectionNew();
    void MaintainTab();
    void MaintainPict();
    void Resize4();
    // Without a stored row (or one naming no root) the user is asked for the root.
    void AjoutCompte(const AuditAddedRow* stored = nullptr);
    QString addFile(const QString& tag);
    void addAttestConfo(AttachmentRow& row);
    void Command1_Click(int index);

    // The sending shown, its closing folder (a path text) and the last generation's result.
    int CurrentSending() const { return currentSending_; } // tests alone: the tests read the window's state through it
    const AuditCycle& Cycle() const { return cycle_; } // tests alone: the tests read the window's state through it
    void ShowGeneration(const QStringList& documents, int missing, const QStringList& attachments);

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildMailTab();
    QWidget* buildThirdTab();
    void buildRows();
    void clearRows();
    ExtractRow& addExtractRow(const QString& caption, const QString& tag, const QString& fileLabel);
    void restoreChoices();
    void saveChoices();
    void extractTicked(ExtractRow& row);
    void checkReconciliationRow();
    void tickAllExtracts();
    void attachmentTicked(AttachmentRow& row);
    void plusClicked(AttachmentRow& row);
    void minusClicked(AttachmentRow& row);
    // One chosen file copied into the closing folder, a picture as a PDF; its stored name, or ""
    // once its failure was said.
    QString storeAttachment(const QString& path);
    void openClosingFile(const QString& name);
    void openGeneratedFile(const QString& name);
    bool validDateBox(QLineEdit& box);
    void periodLeft(int index);
    void generate();
    void send();

    AuditCycle cycle_;
    int currentSending_ = 1;
    int missing_ = 0;
    QStringList attachments_;
    QString baseCaption_;
    std::array<QString, 2> periodRemembered_;
    QGridLayout* extractGrid_ = nullptr;
    QGridLayout* attachmentGrid_ = nullptr;
    QScrollArea* extractPanel_ = nullptr;
    QScrollArea* attachmentPanel_ = nullptr;
    QLabel* noClosedDay_ = nullptr;
    bool busy_ = false;
};

// The menu entry: the window, modeless, once.
void ShowFInspection();

} // namespace kvb
