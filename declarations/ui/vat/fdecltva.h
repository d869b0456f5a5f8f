// La fenêtre « Déclaration TVA » : la déclaration mensuelle CA3 à l'écran.
// FDeclTVA, "Déclaration TVA": the monthly CA3 return on screen, its amounts filled from the VAT
// return aid for the chosen month, its header from the parameters, printed over its two scanned
// pages.
#pragma once

#include "declarations/ui/vat/declformwindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>

class QMdiArea;

namespace kvb::declarations {

class FDeclTVA : public DeclFormWindow {
    Q_OBJECT
public:
    explicit FDeclTVA(QWidget* parent = nullptr);

    // False when the SIRET number is missing and the user does not complete it.
    bool init();
    void DeclInit() override;
    void MaintainCalcul() override;
    void Initialiser() override;
    void Imprimer() override;
    bool ValidControl(QString& prompt, QWidget& control) override;
    // Scrolls the form so that the box is seen.
    void ShowSelect(QWidget& control);

    QLabel* Label08 = nullptr;
    QPlainTextEdit* Correspondance = nullptr; // the CORRESPONDANCE box, Text1(44) of the form
    QScrollArea* Picture2 = nullptr;
    QWidget* Picture1 = nullptr;

protected:
    QStringList keptCodes() const override;
    bool saveBeforeClear() const override { return true; }
    bool keepsMonthWithoutRow() const override { return true; }
    void afterSave() override;
    void afterLoad() override;
    void beforeMonthChange() override;
    void afterMonthChange() override;
    void monthChangeDone() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLine08();
    void writePeriod();
    // The steps before either button: the pending-fees warning.
    void beforeAction();

    QString keptCorrespondence_;
    bool keeping_ = false;
};

// Opens the window from the menu: nothing when init refuses.
FDeclTVA* OpenFDeclTVA(QMdiArea* area);

} // namespace kvb::declarations
