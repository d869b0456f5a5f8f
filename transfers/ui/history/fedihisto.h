// La fenêtre « Virements CDCNet-EDI » : l'historique des virements CDCNet-EDI de l'étude.
// FEdiHisto, the history of the office's CDCNet-EDI transfers: the opening (journal and state
// lists, the grid's columns, the start date in the caption), the search by state and criteria,
// the row display, the filter boxes' normalisation, the prints of a transfer's preparatory
// document and notice (replaying the kept copy, or building it afresh in the regenerate mode of
// the frame's right click), the export of its notice file, and the attachment of a transfer to an
// existing entry from the grid's popup menu.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "platform/vb/variant/variant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

class QMenu;

namespace kvb {

class FEdiHisto : public platform::ui::Window {
    Q_OBJECT
public:
    FEdiHisto();

    // The result of a search: a query on VIREMENTS or VRTVALID, shown with the row display, its
    // date column read from dateField ("": DATE when the table has it, else DATECREA).
    void SetRecordSource(const QString& sql, const QList<platform::Variant>& parameters = {}, const QString& dateField = {});
    const QString& RecordSource() const { return recordSource_; }

    // "Chercher" (0), "Fermer" (1), "Doc. préparatoire..." (2), "Avis d'opéré..." (3) and the
    // export of the notice file (4).
    void Command1_Click(int index);
    // A double click on the grid: the notice when its button is enabled, else the preparatory document.
    void SSDBGrid1_DblClick();

    // Normalises the filter box by its tag ("CPTE" resolves the account, "MT", "TOL1", "TOL2",
    // "DATE"); always true.
    bool ValidControl(QLineEdit& box, QString& message);
    qint32 Account() const { return account_; }
    const QDate& LowerBound() const { return lowerBound_; }

    // The regenerate switch, shown by the bold captions of the two print buttons.
    void Frame1_RightClick();
    bool Regenerate() const { return regenerate_; } // tests alone: the tests read the window's state through it

    // The grid's popup menu, offered whatever the row; its one item attaches the current row.
    QMenu* PopupMenu();
    void AttacheEcriture();

    QGroupBox* Frame1;
    platform::ui::ControlArray<QCheckBox> Check1;
    platform::ui::ControlArray<QLineEdit> Text1;
    platform::ui::ControlArray<QPushButton> Command1;
    QComboBox* Combo1; // "Journal"
    QComboBox* Combo2; // "Etat"
    QTableWidget* SSDBGrid1;
    QLabel* SSDBGrid1Caption; // the grid's caption: the count found

protected:
    void OnLoad() override;
    void Unloaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillJournals();
    void PontrelSSDBGrid1();
    void Combo2_Click();
    void Check1_Click(int index);
    void search();
    void printDocument(int index);
    void exportNotice();
    QString currentTable() const;
    qint32 currentNum() const;

    QString recordSource_;
    QList<platform::Variant> parameters_;
    QString dateField_;
    qint32 account_ = 0;
    QDate lowerBound_;
    bool regenerate_ = false;
    QMenu* popup_ = nullptr;
};

// The text of the state column: "OK" ("OK/AT" when presumed), "KO", "BA", "AT", "ERR", "SUPPR.".
QString HistoryStateText(const QString& etat, const QString& presumedOk);

} // namespace kvb
