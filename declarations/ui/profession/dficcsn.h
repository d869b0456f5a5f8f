// La fenêtre « Fiche annuelle C.S.N. » : la déclaration annuelle de l'étude au Conseil supérieur du notariat.
// DFicCSN, "Fiche annuelle C.S.N.": the office's yearly return to the national notarial council in
// pages ("volets"); what the books cannot give is typed here and kept in FICCSN, the balance sheet
// and income statement are computed from the accounts when the form is printed.
#pragma once

#include "declarations/csn/csnform.h"
#include "platform/ui/windows/window.h"

#include <QButtonGroup>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>

#include <array>

class QKeyEvent;
class QMdiArea;

namespace kvb {

class DFicCSN : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DFicCSN(QWidget* parent = nullptr);

    // The opening's checks, once the form is shown: each page's rules in turn (its first anomaly
    // told on its page), then Volet 1.
    void CheckPagesAtOpening();
    // The five balances, then the current page's scrolling and focus.
    void Setgp();
    void LoadData();
    // FICCSN rewritten from the window; false (said) when the writing failed.
    bool SaveData();
    void InitVolet(int page);
    // The page's rules: on a failure the page selected, each message shown and the faulty field focused.
    bool ValidVolet(int page);
    // A field's rule when it is left; the enabling that follows it.
    bool ValidText(int number);
    void ErreurSaisie(const QString& message);
    void ShowSelect(QWidget& control);
    // "Imprimer": pages checked, the chart of accounts checked, saved, printed by the annex engine.
    void Imprimer();

    QLineEdit* Field(int number) const { return texts_.value(number); }
    QRadioButton* Option(int number) const { return options_.value(number); }
    const CsnBalances& Balances() const { return balances_; }

    QTabWidget* SSTab1 = nullptr;
    QPushButton* CmdImprimer = nullptr;

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildPage(CsnPage page);
    CsnForm collect() const;
    void show(const CsnForm& form);
    void refresh(bool prefill);
    void optionClicked(int number);
    void pageChanged(int index);
    // The next (or previous) enabled field of the page; past the last, the next page's first.
    void moveFrom(QWidget& control, bool forward);
    // In Volet 1 and L601 a key that would run the text past the box is refused; the office name
    // and L601 take capitals when the office types in capitals.
    bool typingRefused(QLineEdit& box, const QKeyEvent& key);

    std::array<QScrollArea*, csnPageCount> volets_{};
    QHash<int, QLineEdit*> texts_;
    QHash<int, QRadioButton*> options_;
    QList<QButtonGroup*> groups_;
    CsnBalances balances_;
    int currentPage_ = 0;
    bool validatingPages_ = false;
    bool keyHandled_ = false;
};

// "Déclaration d'activité professionnelle..." while no declaration component is ready: the CSN
// annual form, one window, shown modeless under the hourglass, then its pages checked.
DFicCSN* OpenDFicCSN(QMdiArea* area);

} // namespace kvb
