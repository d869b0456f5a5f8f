// Le socle des petites fenêtres « Recherche… » sur une table : la zone de recherche, les lignes trouvées, la réponse.
// The small search dialogs over one table (third parties, parties): a search box, the rows found
// and the answer in res: the NUM of the row chosen, "-1" nothing, "-2" "Nouveau...", "0" after
// Escape; "Annuler" hides the dialog and leaves the answer as it was. Each dialog gives its
// columns and its query.
#pragma once

#include "platform/db/recordset/recordset.h"
#include "platform/ui/windows/window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <vector>

namespace kvb {

class SearchListDialog : public platform::ui::Window {
    Q_OBJECT
public:
    // A column: its heading and the field it shows.
    struct Column {
        const char* caption;
        const char* field;
    };
    SearchListDialog(const QString& name, const QString& caption, std::vector<Column> columns, QWidget* parent = nullptr);

    QLineEdit* Text1;
    QTableWidget* SSDBGrid1;
    QPushButton* Command1; // "Chercher"
    QPushButton* Command2; // "Nouveau..."
    QPushButton* Command3; // "Annuler"

    QString res = QStringLiteral("-1");

    // How many rows the last search found, and the NUM of row row.
    int ResultCount() const { return SSDBGrid1->rowCount(); }
    qint32 ResultNum(int row) const;
    // Answers row's NUM and hides the dialog.
    void ChooseRow(int row);
    // "INIT": the list emptied and the answer reset; "FIND": the search of Text1.
    virtual void Search();

protected:
    void OnLoad() override;
    void OnCommand(const QString& name, const QString& argument) override;
    void keyPressEvent(QKeyEvent* event) override;
    void Unloaded() override;
    // Activation: the grid when it has rows for a typed text, else the search box.
    void showEvent(QShowEvent* event) override;
    // The search box: its help in the status bar while it has the focus, its text selected, Enter
    // searching, Tab swallowed, letters upper-cased by the office's setting.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The status bar's help while the search box has the focus.
    virtual QString SearchBoxHelp() const = 0;
    // Enter in the search box.
    virtual void SearchBoxEntered() { Search(); }
    // The rows the text finds, with a NUM field and the columns' fields.
    virtual platform::db::Recordset Query(const QString& text) = 0;
    // What column col shows of the row; by default its field's text.
    virtual QString CellText(const platform::db::Recordset& rs, int col) const;
    void Answer(const QString& value);

private:
    std::vector<Column> columns_;
};

} // namespace kvb
