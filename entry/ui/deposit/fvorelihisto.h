// La fenêtre « Historique des transferts ancien/nouveau DO... » : l'historique des actions du suivi.
// fVoreliHisto, the history of the follow-up: the moves from the old to the new deposit account
// (mode 1) or the decisions taken on dormant client accounts (mode 2), one row per action or one
// per account with its last action, filtered by period, day, kind of action and reason.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "entry/deposit/followup/vorelihistoquery.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace kvb {

class FVoreliHisto : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    explicit FVoreliHisto(QWidget* parent = nullptr);

    // Builds the list of the mode; false (with its message) when the history is empty.
    bool init(int mode);
    // The query of the current options; takes the day shown from the day box when none is.
    VoreliHistoQuery GetSqlReq();
    bool ValidControl(QString& prompt, QWidget& control) override;
    void PrintList();

    int Mode() const { return mode_; }
    const QString& DayShown() const { return day_; } // tests alone: the tests read the window's state through it
    // The account NUM of a grid row.
    qint32 RowAccount(int row) const;

    platform::ui::ControlArray<QRadioButton> Option1; // 0 "Chronologique", 1 "Liste de comptes"
    // 0 "A partir du", 1 "Au", 2 the day, 3 the account, 4 the reason.
    platform::ui::ControlArray<QLineEdit> Text1;
    platform::ui::ControlArray<QCheckBox> Check1; // the kinds of action shown
    QCheckBox* Check2;                             // "Afficher la journée du"
    QPushButton* Command1;                         // "Imprimer"
    QPushButton* Command2;                         // "Jour précédent..."
    QPushButton* Command3;                         // "Jour suivant..."
    QGroupBox* FramePeriode;
    QGroupBox* FrameActions;
    QGroupBox* FrameReport;
    QGroupBox* FrameCompte;
    QLabel* GridCaption;
    QTableWidget* SSDBGrid1;
    QPushButton* btFocus;

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void viewChanged();
    void moveDay(int days);
    void fillGrid(const QList<VoreliHistoRow>& rows);
    bool validDate(QLineEdit& box, QString& prompt);
    void findAccount();
    bool chronological() const { return Option1[0].isChecked(); }

    int mode_ = vorelihistomode::OldToNew;
    QString day_ = QStringLiteral("***");
    bool empty_ = false;
};

// The consultation menu's entries 11 (mode 1) and 12 (mode 2, also the follow-up's
// "Historique..."): the history of that mode, captioned as its entry, after the rights check.
void OpenFVoreliHisto(int mode);

} // namespace kvb
