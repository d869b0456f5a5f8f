// La fenêtre « Déclaration d'activité professionnelle » : la déclaration annuelle, saisie, imprimée, exportée.
// DDapWEX, "Déclaration d'activité professionnelle": hosts the maker's annual-declaration
// component in its picture box PictDAP, answers the events the component raises (save, prints,
// the 706 renumbering, close), prints, exports and deletes the declaration. Its loading, saving
// and prints are the routines of declarations/dap; the window only wires them to its controls.
#pragma once

#include "declarations/dap/dapload.h"
#include "declarations/dap/dapsession.h"
#include "platform/ui/windows/window.h"

#include <QFrame>
#include <QPushButton>

#include <functional>

class QMdiArea;

namespace kvb {

class DDapWEX : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DDapWEX(std::function<void()> openGeneralParams = {}, QWidget* parent = nullptr);

    bool bLoadErr() const { return session_.bLoadErr; }
    DapSession& Session() { return session_; }

    // The component signals an event by a mouse-down on the host box.
    void PictDAP_MouseDown();
    void Command1_Click(); // "XML..."
    void Command2_Click(); // "Imprimer"
    void Command3_Click(); // "Supprimer cette DAP..."
    void Command5_Click(); // "Notice CSN..."
    void Command6_Click(); // "Notice WEX..."
    // Wheel messages of the main window's mouse-wheel handling, passed to the component.
    void doMouseWheel(int message, qintptr wParam, qintptr lParam);

    QFrame* PictDAP = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr; // "Créer les cptes 'Test'...", always hidden
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;

protected:
    void OnLoad() override;
    void Unloaded() override;
    void OnCommand(const QString& name, const QString& argument) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(const DapEvent& event);
    void renumber(const QList<RenumAccount>& accounts);
    QString workFolder() const;

    std::function<void()> openGeneralParams_;
    DapSession session_;
};

// "Déclaration d'activité professionnelle..." with a usable component: record 26 taken (one
// workstation at a time), the component sets installed, the window loaded and shown, or unloaded
// at once when its loading failed. An open window is only shown and focused.
DDapWEX* OpenDDapWEX(QMdiArea* area, std::function<void()> openGeneralParams);

} // namespace kvb
