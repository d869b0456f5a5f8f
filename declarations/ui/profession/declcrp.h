// La fenêtre « Déclaration CRPCEN en euros » : la déclaration périodique à la caisse de retraite du personnel.
// DeclCRP, "Déclaration CRPCEN en euros": the periodic return to the notaries' staff pension and
// health fund laid out like the paper form, in pages (the monthly or the Alsace-Moselle quarterly
// first page, the salaries with exemption, the staff movements), the computed fields worked out
// as the accountant types, the declaration kept in DECLCRP and printed over the form's pictures.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "declarations/crpcen/crpcenstore.h"
#include "platform/ui/windows/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>

#include <array>
#include <functional>
#include <memory>

class QMdiArea;

namespace kvb {

class GridCellEditor;
class NavKeyWiring;

class DeclCRP : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    explicit DeclCRP(QWidget* parent = nullptr);
    ~DeclCRP() override;

    // Every field and cell from DECLCRP; the period preset when it holds nothing.
    void DeclLoad();
    // DECLCRP rewritten from the window; false (said) when the writing failed.
    bool DeclSave();
    void DeclInitDate();
    // Blanks the declaration: rows deleted, fields emptied (period preset unless a period change
    // asked it), saved.
    void DeclRAZ();
    void MaintainCalcul(const QString& code = QString());
    bool ValidControl(QString& prompt, QWidget& control) override;
    // The page's scrolling back to the top; the page scrolled until the control shows.
    void InitVolet(int page);
    void ShowSelect(QWidget& control);
    // "Remettre à blanc la déclaration...": asks, then blanks.
    void AskRAZ();
    // "Imprimer": saved, then printed through the annex engine.
    void Imprimer();
    // A period chosen in a selector: offers to blank the declaration held.
    void PeriodClick(int selector);

    QLineEdit* Field(const QString& code) const { return texts_.value(code); }
    QCheckBox* Check(const QString& code) const { return checks_.value(code); }
    // The period selector the office's layout shows: Combo1[1] for Alsace-Moselle.
    QComboBox* VisibleSelector() const;
    bool AlsaceMoselle() const { return alsaceMoselle_; }

    QTabWidget* SSTab1 = nullptr;
    std::array<QComboBox*, 2> Combo1{}; // the months, the quarters
    std::array<QTableWidget*, 4> MSFlexGrid1{};
    QPushButton* CmdRAZ = nullptr;
    QPushButton* CmdImprimer = nullptr;

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPage(int page);
    void buildGrid(int grid, QWidget* parent);
    CrpcenDeclaration collect() const;
    void show(const CrpcenDeclaration& declaration);
    void gridEdited(int grid);
    void paymentClicked(const QString& code);

    bool alsaceMoselle_ = false;
    bool presetAllowed_ = true;
    bool changingPeriod_ = false;
    bool enterPressed_ = false;
    QHash<QString, QLineEdit*> texts_;
    QHash<QString, QCheckBox*> checks_;
    std::array<QScrollArea*, 4> volets_{};
    std::array<std::unique_ptr<GridCellEditor>, 4> editors_;
    NavKeyWiring* wiring_ = nullptr;
};

// "Déclaration CRPCEN..." of the prints menu: refused while the office's SIRET or CRPCEN number
// is missing, with an offer to open the general parameters (openParameters); otherwise the
// window, its visible period selector focused.
DeclCRP* OpenDeclCRP(QMdiArea* area, const std::function<void()>& openParameters);

} // namespace kvb
