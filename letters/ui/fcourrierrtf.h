// La fenêtre « Traitement des courriers » sur l'éditeur RTF : la lettre, ses champs de fusion et les publipostages.
// The letters window over the RTF letter editor, "Traitement des courriers": it hosts the editor
// and its menu bar, gives them the office's letterhead and fields, answers their events (commands,
// the values of a merge's fields, captions), chooses the recipient of a merge, runs mailings step
// by step or as one print job, and prints the letter with the letterhead pictures. Loaded once,
// hidden, it stays loaded: closing only hides it.
#pragma once

#include "platform/ui/windows/window.h"
#include "print/letters/rtf/rtfeditorvalues.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace kvb {

class RtfEditor;
class RtfMenuBar;
struct RtfMenuEvent;

class FCourrierRTF : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FCourrierRTF(QWidget* parent = nullptr);

    QWidget* PictMenu;
    QWidget* PictRTB;
    QWidget* PictInit;
    QWidget* PictWait;
    std::array<QLabel*, 3> Label1{}; // 1: "Chargement en cours..."
    QLabel* Label2;                  // "Fusion en cours - Veuillez patientez..."
    QPushButton* BtFocus;

    qint32 gNumCptFusion = 0;
    qint32 gNumTiersFusion = 0;
    qint32 gNumIntervFusion = 0;
    bool bLoaded = false;
    bool isVisible = false;

    void init();
    void ShowApp();
    void ReSize();
    void Start();
    bool CourrierType(const QString& templateName, const QString& kindCode);
    bool doExecFusion(const QString& parameter);
    void doFusion();
    void doFusionSetVarValue(const QString& name);
    void InitMailing(const QString& accounts, const QString& templateName);
    void MailingFusion();
    void PJ_Open(const QString& path, qint32 account);
    void doPrint(bool withDialog);
    void doFindCrochet();
    void doSetModified(bool modified);
    void RTFAppSetFocus();
    void doWait();

    RtfEditor* Editor() const { return editor_; }
    RtfMenuBar* MenuBar() const { return menuBar_; }
    const RtfLetterMerge& MergeValues() const { return merge_; }
    // Tests alone: the tests read the window's state through it.
    const QList<int>& MailingAccounts() const { return mailingAccounts_; }

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    void Unloaded() override;
    // Form_Activate, at each activation: the account saved meanwhile may be merged again.
    void OnActivate() override;

private:
    // The menu bar's signal: one event pulled and handled; events raised meanwhile wait their turn.
    void onSignal();
    void handle(const RtfMenuEvent& event);
    void command(const QString& name);
    void resetRecipient();
    void stepMailing(bool next);
    void printMailing();

    RtfEditor* editor_ = nullptr;
    RtfMenuBar* menuBar_ = nullptr;
    RtfLetterMerge merge_;
    QList<int> mailingAccounts_;
    qint16 mailingPosition_ = 0;
    QString mailingTemplate_;
    bool mailingStarted_ = false;
    bool maximisedMain_ = false;
    bool closing_ = false;
    bool handling_ = false;
    int waiting_ = 0;
};

} // namespace kvb
