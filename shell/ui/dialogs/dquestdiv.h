// La fenêtre de question aux titres variés : les champs d'un mode, vérifiés avant « Ok ».
// The question dialog "DQuestDiv": one frame per mode (questmodes.h) holding that mode's fields,
// "Ok" and "Annuler" below it. Its fields are checked by their tags (questchecks.h) when they are
// left and all together on "Ok"; nothing is written anywhere before a good "Ok".
#pragma once

#include "core/dialogs/questiondialog.h"
#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "shell/dialogs/questletters.h"

#include <QStringList>
#include <map>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace kvb {

class ArticlePanelView;
struct QuestField;
struct QuestFrame;

class DQuestDiv : public platform::ui::Window, public NavForm, public QuestionDialog {
    Q_OBJECT
public:
    DQuestDiv();

    bool init(int indCase, bool bExport) override;
    QString Caption() const override { return Window::Caption(); }
    void SetCaption(const QString& caption) override { Window::SetCaption(caption); }
    QString Text(const QString& control) const override;
    void SetText(const QString& control, const QString& text) override;
    bool Value(const QString& control) const override;
    void SetValue(const QString& control, bool value) override;
    int ListIndex(const QString& control) const override;
    void SetListIndex(const QString& control, int index) override;
    QStringList ListItems(const QString& control) const override;
    void AddItem(const QString& control, const QString& item) override;
    bool Visible(const QString& control) const override;
    void SetVisible(const QString& control, bool visible) override;
    void SetEnabled(const QString& control, bool enabled) override;
    void SetTag(const QString& control, const QString& tag) override;
    void SetMaxLength(const QString& control, int length) override;
    bool ValidControl(const QString& control, QString& message) override;
    void InitDest(qint32 account) override;
    void InitLoc(const QString& sEch, const QString& sNextEch, qint16 iTax, const QString& sMois1, const QString& sMois2,
                 bool bCRL) override;
    void InitPROP(int iGestion) override;
    void InitRecuAnnul(qint32 account) override;
    void InitRevAnnul(qint32 account) override;
    void InitPerval(const QString& sNoRep, const QString& sDate, const QString& sDesc) override;
    void ShowModal() override;

    // The keyboard layer's side: the field being left.
    bool ValidControl(QString& prompt, QWidget& control) override;

    // The current mode.
    int Mode() const { return mode_; }
    // A control by its name ("Text1(26)"); raises 340 for a name the dialog has not.
    QWidget& Control(const QString& name) const;

    platform::ui::ControlArray<QGroupBox> Frame1;
    platform::ui::ControlArray<QWidget> Text1; // QLineEdit, or QPlainTextEdit for the memos
    platform::ui::ControlArray<QLabel> Label1;
    platform::ui::ControlArray<QRadioButton> Option1;
    platform::ui::ControlArray<QComboBox> Combo1;
    platform::ui::ControlArray<QListWidget> List1;
    platform::ui::ControlArray<QPushButton> Command1; // "Ok", "Annuler", "Envoi dématérialisé", letters switch
    QPushButton* Command2;                            // "Saisir une fourchette de dates..."
    // Mode 29: beside each comment line Text1(48 + i), the automatic labels to append to it.
    platform::ui::ControlArray<QPushButton> SSCommandLibAuto;

    // Mode 53: the tariff article panel under the field textIndex, for the 2016 tariff's article
    // held in the next field; hidden in every other case.
    void ShowTooltipT5(int textIndex);
    ArticlePanelView* T5_Picture;
    // Mode 53, 2016 tariff: how to name an article, under the empty reference field.
    QLabel* PictHelpColTarif;

    void Command1_Click(int index);
    void Command2_Click();
    void SSCommandLibAuto_Click(int index);

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool showAnalyticTotals();
    void showSeriesHelp(bool entering);
    void buildFrame(const QuestFrame& frame, QVBoxLayout& layout);
    QWidget* buildField(const QuestField& field, QGroupBox& frame, std::map<int, QButtonGroup*>& groups);
    static bool isCommentLine(const QuestField& field);
    QPushButton* commentPicker(int textIndex);
    void prepareMode(bool bExport);
    void placeFocus();
    bool validateShownFields();
    bool confirm(qint16 answer);
    void quarterChosen();
    void accountChosen();
    void cdcQuarterChosen();
    void recountSuccessions();
    void listLetters();
    bool textKeyPress(QWidget& box, QKeyEvent& key);
    void capitalise(const QWidget& box, int& keyAscii) const;
    // Mode 53: the shared fee's check of a field by its tag (false for a tag it has not), the
    // fee's colour, and a key typed in a fee of the tariff's.
    bool sharedFeeCheck(const QString& tag, QString& message, bool& passed);
    void sharedFeeRecolour();
    bool sharedFeeKeyDropped(const QKeyEvent& key);

    int mode_ = -1;
    int frame_ = -1;
    bool firstActivation_ = true;
    // Mode 53: the fee is the user's own, shown red.
    bool sharedFeeOwn_ = false;
    // The named controls, arrays' elements included, in the order of the form.
    std::map<QString, QWidget*> controls_;
    std::vector<QString> textOrder_;
    // Mode 9: NOMIMP of each account of Combo1(2). Mode 33: the code of each line of List1(3).
    QStringList accountPrinters_;
    QStringList lineCodes_;
    // Mode 34: the four pre-selection labels.
    QStringList preselections_;
    // Modes 3, 46, 47 and 50: the letters listed.
    QuestLetterSource letters_;
};

// DQuestDiv and DAlerteRouge installed where the routines of every folder reach them.
void InstallShellDialogs();

} // namespace kvb
