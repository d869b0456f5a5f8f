// Le socle des fenêtres « Déclaration TVA » et « Paiements sur états » : les cases d'un formulaire papier.
// What the two paper-form windows share (the VAT return FDeclTVA and form 2646 FDeclTIM): boxes
// tagged with their codes and formulas, saved whole into the form's table and read back, a month
// combo of the accounting year, "Initialiser" and "Imprimer", and the keyboard layer.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "declarations/vat/declformula.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class QFormLayout;

namespace kvb::declarations {

class DeclFormWindow : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    // table: "DECLTVA" or "DECLTIM"; lastBox: the last index of Text1 the formulas sweep.
    DeclFormWindow(const QString& name, const QString& table, int lastBox, QWidget* parent = nullptr);

    void DeclSave();
    void DeclLoad();
    void DeclRAZ();
    virtual void DeclInit() = 0;
    virtual void MaintainCalcul() = 0;
    // "Initialiser": the month kept, the declaration cleared and filled again for it, saved.
    virtual void Initialiser();
    virtual void Imprimer() = 0;
    void Command1_Click(int index);

    // The chosen month, 1 to 12, of the year of the accounting date.
    int ChosenMonth() const { return ComboMois->currentIndex() + 1; }
    // The user chose another month.
    void ComboMois_Click();

    QComboBox* ComboMois = nullptr;
    platform::ui::ControlArray<QComboBox> Combo1;
    platform::ui::ControlArray<QLineEdit> Text1;
    platform::ui::ControlArray<QPushButton> Command1;

protected:
    // A text box of the form, right-aligned or centred, on a row of the layout.
    QLineEdit* addBox(QFormLayout& layout, int index, const QString& tag, const QString& caption, Qt::Alignment align,
                      int maxLength = 0);
    // A text box of the form placed by the caller.
    QLineEdit* makeBox(int index, const QString& tag, Qt::Alignment align, int maxLength = 0);
    // A widget whose value is saved: its tag says its code.
    void addSaved(QWidget& control, const QString& tag);
    // Fills ComboMois with the months of the accounting year up to the accounting month, the last chosen.
    void fillMonths();

    // The texts of Text1 for the formulas, and back.
    DeclTextBoxes textBoxes() const;
    void setTextBoxes(const DeclTextBoxes& boxes);

    // Per form: the codes "Initialiser" keeps, a save before clearing, what follows the rows.
    virtual QStringList keptCodes() const { return {}; }
    virtual bool saveBeforeClear() const { return false; }
    virtual bool keepsMonthWithoutRow() const { return false; }
    virtual void afterSave() {}
    virtual void afterLoad() {}
    // Steps of a change of month before and after "Initialiser".
    virtual void beforeMonthChange() {}
    virtual void afterMonthChange() {}
    virtual void monthChangeDone() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

    bool initialising_ = false;
    // Typed characters are upper-cased before the keyboard layer sees them.
    bool upperCaseTyped_ = false;

private:
    bool textKeyPress(QWidget& box, class QKeyEvent& key);
    void watch(QWidget& control);

    const QString table_;
    const int lastBox_;
    QList<QWidget*> saved_;
    int shownMonth_ = -1;
};

} // namespace kvb::declarations
