// Le socle des fenêtres « Recherche d'un immeuble », « d'un lot », « d'un bail » : recherche et réponse.
// What the rent search dialogs share: a search box Text1 with "Chercher" (Command1) and the
// dialog's "new" button (Command2), the grid of the records found with its caption, and the answer
// in res. Enter in the box searches; Enter or a double click in the grid chooses the row; Esc
// gives the dialog's escape answer; closing the dialog while it is shown only hides it. Typed
// letters follow "Saisie en majuscules" and the keypad's decimal key types ",".
#pragma once

#include "platform/ui/windows/window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

namespace kvb {

class RentFindDialog : public platform::ui::Window {
    Q_OBJECT
public:
    struct Column {
        const char* caption;
        int widthTwips; // 0: hidden
        bool centred;
    };

    RentFindDialog(const QString& name, const QString& caption, const QString& newCaption, bool withCriteria);

    QComboBox* Combo1; // the criterion, when the dialog has one
    QLineEdit* Text1;
    QPushButton* Command1; // "Chercher"
    QPushButton* Command2; // the dialog's "new" button
    QTableWidget* SSDBGrid1;
    QLabel* GridCaption;
    QString res;

    int ResultCount() const { return SSDBGrid1->rowCount(); }
    qint32 ResultNum(int row) const;
    // The NUM of row (its key) answered and the dialog hidden.
    virtual void ChooseRow(int row);

protected:
    void OnLoad() override;
    void Unloaded() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // "Chercher" and Enter in the search box.
    virtual void Chercher() = 0;
    // What Esc answers, and what closing the dialog while shown leaves (the answer kept by default).
    virtual QString EscAnswer() const { return QStringLiteral("0"); }
    virtual void OnCloseBox() {}
    void Answer(const QString& value);

    // The grid laid out with the columns, emptied.
    void SetColumns(const std::vector<Column>& columns);
    // A row appended: its cells and its key.
    int AddRow(const QStringList& cells, qint32 num);
    void SelectFirstRow();

private:
    std::vector<Column> columns_;
};

} // namespace kvb
