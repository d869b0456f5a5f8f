// La fenêtre « Releve ETEBAC » : un relevé bancaire pointé contre le rapprochement en cours.
// "Relevé ETEBAC" (FEtebac): one bank statement beside the reconciliation window, pointed
// automatically against the reconciliation under way; its print; the deletion of an account's
// EDI lines behind the technician check; on closing, the pointing kept (the statement consumed)
// or dropped. The reconciliation window opens it and must stay open while it is.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "reconciliation/statement/statementpointing.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace kvb {

class FEtebacModel;
class FPt;

class FEtebac : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FEtebac(FPt& reconciliation);
    ~FEtebac() override;

    // Set by the opener before init: the mode, the statement's account, its file (file mode).
    bool bPointeEDI = false;
    QString lCompte;
    QString lFName;

    // The balances and the operations; false when the statement lacks its "01" or "07" record.
    bool init();
    // 0 print, 1 pointing run, 2 deletion of the account's EDI lines.
    void Command1_Click(int index);
    // The reconciliation window closes: this one goes without its question.
    void CloseWithReconciliation();

    QLabel* lDateA;
    QLabel* lSoldeA;
    QLabel* lDateN;
    QLabel* lSoldeN;
    QLabel* lEtat;
    QTableView* SSDBGrid1;
    platform::ui::ControlArray<QPushButton> Command1; // "Imprimer", "Pointer", "Tout supprimer"

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void print();
    void run();
    void deleteEdiLines();

    FPt& reconciliation_;
    FEtebacModel* model_;
    std::unique_ptr<StatementPointing> pointing_;
    bool closingWithOwner_ = false;
};

} // namespace kvb
