// The question dialog DQuestDiv as every routine of the program uses it: prepared for a numbered
// mode (a date, a period, a choice among print variants, a small record...), adjusted, shown
// modally, then read back before it is unloaded. The shell's window implements it and installs
// it at start-up; tests install a scripted one.
//
// Its controls are reached by their names as the dialog carries them: "Text1(26)", "Frame1(16)",
// "Combo1(1)", "List1(5)", "Option1(21)", "Label1(39)", "Command1(2)", "Check5", "ComboDest".
// A name the dialog has not raises error 340 (no such element).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kvb {

class QuestionDialog {
public:
    virtual ~QuestionDialog() = default;

    // Prepares the dialog for mode indCase; bExport matters in mode 6 only. True only in mode 27
    // when the totals it shows could be computed.
    virtual bool init(int indCase, bool bExport) = 0;

    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString& caption) = 0;

    // A text box's text, a label's, frame's, option's, check box's or button's caption, the text
    // of the chosen entry of a combo box or list ("" without one).
    virtual QString Text(const QString& control) const = 0;
    virtual void SetText(const QString& control, const QString& text) = 0;
    // An option button chosen, a check box ticked.
    virtual bool Value(const QString& control) const = 0;
    virtual void SetValue(const QString& control, bool value) = 0;
    // The chosen entry of a combo box or list, -1 without one; its entries.
    virtual int ListIndex(const QString& control) const = 0;
    virtual void SetListIndex(const QString& control, int index) = 0;
    virtual QStringList ListItems(const QString& control) const = 0;
    virtual void AddItem(const QString& control, const QString& item) = 0;
    virtual bool Visible(const QString& control) const = 0;
    virtual void SetVisible(const QString& control, bool visible) = 0;
    virtual void SetEnabled(const QString& control, bool enabled) = 0;
    // A text box's tag (its check before ";") and longest text, which some callers change.
    virtual void SetTag(const QString& control, const QString& tag) = 0;
    virtual void SetMaxLength(const QString& control, int length) = 0;

    // Checks and normalises one control as "Ok" does, with the message in message.
    virtual bool ValidControl(const QString& control, QString& message) = 0;

    // The lists built from data (the modes that use them say which).
    virtual void InitDest(qint32 account) = 0;
    virtual void InitLoc(const QString& sEch, const QString& sNextEch, qint16 iTax, const QString& sMois1,
                         const QString& sMois2, bool bCRL) = 0;
    // Mode 33 for an owner's operation: the management codes of a management (1 rent owners,
    // other values the other owners), each "code" + TAB + label, the first chosen.
    virtual void InitPROP(int iGestion) = 0;
    virtual void InitRecuAnnul(qint32 account) = 0;
    virtual void InitRevAnnul(qint32 account) = 0;
    virtual void InitPerval(const QString& sNoRep, const QString& sDate, const QString& sDesc) = 0;

    // Modal until a button hides the dialog.
    virtual void ShowModal() = 0;

    // How it was closed: 1 "Ok", 0 "Annuler" or closed, 2 "Envoi dématérialisé", -1 "Saisir une
    // fourchette de dates...".
    qint16 retVal = 0;
    // Emptied by every button; the code of the chosen line in mode 33, the date in mode 34.
    QString sCodeRet;
    // The third party shown in a TIERS or AGENCE field; 0 after init.
    qint32 numTiers1 = 0;
    // The department modified in mode 32, 0 for a new one.
    qint32 numDEP = 0;
    // Letters of mode 3: 1 RTF, 2 Word, 3 plain.
    qint16 iCasCourrier = 0;
    // Tariff of the shared fee: 0 the 1978 decree, 1 the 2016 decree, 2 the 2020 decree.
    qint16 iQuelTarif = 0;
};

// The program-wide instance: made on first use after each unload, so that every question starts
// from the dialog as designed. Using it before a maker is installed is a wiring fault of the
// program, reported as such.
QuestionDialog& LoadDQuestDiv();
void UnloadDQuestDiv();

using QuestionDialogMaker = std::function<std::unique_ptr<QuestionDialog>()>;
// An empty maker uninstalls; the instance loaded, if any, is unloaded first. Returns the maker it
// replaces, so that a stand-in can put it back.
QuestionDialogMaker InstallQuestionDialog(QuestionDialogMaker maker);

// The red warning DAlerteRouge: a title, a message and two buttons.
class RedAlertDialog {
public:
    virtual ~RedAlertDialog() = default;
    virtual void SetTexts(const QString& title, const QString& message) = 0;
    // The lines the message takes in the message label, wrapped at its width.
    virtual int MessageLines() const = 0;
    // Makes the message label and the dialog taller, the buttons lower, by that many twips.
    virtual void Grow(int twips) = 0;
    virtual void SetFirstButtonCaption(const QString& caption) = 0;
    // Modal; 6 for the first button, 7 for "Annuler" or the close box.
    virtual int ShowModal() = 0;
};

using RedAlertDialogMaker = std::function<std::unique_ptr<RedAlertDialog>()>;
void InstallRedAlertDialog(RedAlertDialogMaker maker);
// A fresh dialog from the installed maker; a wiring fault without one.
std::unique_ptr<RedAlertDialog> LoadDAlerteRouge();

} // namespace kvb
