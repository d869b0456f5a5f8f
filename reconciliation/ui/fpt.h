// La fenêtre « Rapprochement bancaire » : les lignes non pointées d'un journal de banque pointées sur un relevé.
// "Rapprochement bancaire" (FPt): the outstanding lines of one bank journal grouped by piece,
// pointed against a statement by piece number, by amount (with the amount search) or by double
// click; the print of the statement; the end, which writes the pointing. One reconciliation in
// the whole office at a time: the opener holds lock record 7 while the window is open.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "reconciliation/print/reconciliationprint.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kvb {

class FEtebac;
class FPtModel;

class FPt : public platform::ui::Window {
    Q_OBJECT
public:
    FPt();
    ~FPt() override;

    // The journal's reconciliation: caption, limit, balance and queries as the opener planned them.
    // Reads the list, the totals and the balances (FPt.init).
    void Open(const QString& caption, const PointingSetup& setup);
    // Account name, bank account number, statement setting (cut at its first carriage return).
    void SetVar(const QString& accountName, const QString& bankAccount, const QString& statementSetting);

    PointingSession* Session() { return session_.get(); }
    bool HasJournal() const { return session_ != nullptr; }

    // Points the piece through the window (its statement date); true when pointed.
    bool PointePiece(const QString& piece, bool automatic);
    void DepointePiece(const QString& piece);
    void AutoTotalBanque();
    void SetTitre();
    // The grid and the bank balance after the statement pointing changed the pointing.
    void RefreshPointing();
    // The statement window of the last statement read; nullptr before the first.
    FEtebac* StatementWindow() { return statement_.get(); } // tests alone: the tests read the window's state through it
    // 0 print, 1 statement import, 2 end of the reconciliation; false when the end was cancelled.
    bool SSCommand1_Click(int index);
    void Command1_Click(int index);
    // Enter, Tab or Escape in the piece field.
    void Text1_Validate();
    bool Text2_LostFocus();
    void Grid_DoubleClick(int row);
    void Grid_HeaderClick(int column);

    QLabel* Label4;
    QTableView* SSDBGrid1;
    QGroupBox* Frame1;
    QLineEdit* Text1;
    QLineEdit* Text2;
    platform::ui::ControlArray<QLabel> Label2;            // 0 "En comptabilité", 1 "En banque"
    platform::ui::ControlArray<QPushButton> Command1;     // "&Suivant", "P&récédent", "&Pointer", "&Annuler"
    platform::ui::ControlArray<QPushButton> SSCommand1;   // "Imprimer", "Etebac" or "Relevé EDI", end
    QLabel* lTelechargement;                              // shown while the EDI statement downloads

    // Run when the end asks for the bank-reconciliation entry again (the main window's timer).
    static void InstallReopenTimer(std::function<void()> start);

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    void Unloaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool endReconciliation();
    ReconciliationPrintInput printInput() const;
    void amountSearch(bool on);
    void showPieceOfSearch(int index);
    void refresh();
    void readStatement();
    void readFileStatement();
    void readEdiStatement();
    void showStatement(bool edi, const QString& caption, const QString& account, const QString& fileName);

    std::unique_ptr<PointingSession> session_;
    std::unique_ptr<FEtebac> statement_;
    FPtModel* model_;
    QString title_ = QStringLiteral("Toutes les écritures");
    QString accountName_, bankAccount_, statementSetting_;
    int searchIndex_ = -1;
    double searchAmount_ = 0;
};

} // namespace kvb
