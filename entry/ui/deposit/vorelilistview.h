// La liste de la fenêtre « … client(s) à traiter » : les comptes suivis et l'action du compte courant.
// The view of the follow-up list: its search filter, the accounts (ticked in the old-to-new mode),
// and under them the action of the current account (action, date, reason) in the dormant mode. A
// double click opens the account; "..." beside the reason asks for an automatic label.
#pragma once

#include "entry/ui/deposit/vorelilist.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QWidget>

namespace kvb {

class VoreliListView : public QWidget {
    Q_OBJECT
public:
    explicit VoreliListView(QWidget* parent = nullptr);

    VoreliListModel& Model() { return model_; }
    // Shows the list once its accounts are added.
    void Show();
    void ShowHideFiltre();
    bool FilterShown() const { return !filter->isHidden(); }
    void FocusApp();
    // The completed label goes back into the reason.
    void LibAutoCompleted(const QString& text);
    // The account of a listed row, the filter applied (-1 when none).
    int SourceRow(int viewRow) const;

    QLineEdit* filter;
    QTableView* table;
    QComboBox* action; // the codes as item data, voreliNoAction first
    QLineEdit* actionDate;
    QLineEdit* actionMotif;
    QPushButton* libAuto;
    QPushButton* apply; // "Appliquer"

signals:
    void accountOpened(qint32 num);
    void labelRequested(const QString& text);

private:
    void currentMoved();
    void applyAction();

    VoreliListModel model_;
    QSortFilterProxyModel proxy_;
};

} // namespace kvb
