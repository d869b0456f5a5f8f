// Les fenêtres « Participations à recevoir » et « Participations dues » : les participations par état et notaire.
// The participations windows of the fee menu: FPartAR, "Participations à recevoir", and FPartAP,
// "Participations dues". A list by state, sort and notary, the buttons that follow the current row,
// the note opened by a double-click and the printed list.
#pragma once

#include "declarations/participations/participationlist.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

class QMdiArea;

namespace kvb {

class FSaisie;

// The entry window opened through the accounting menu when it is not open; nullptr when it did
// not open. Installed with the menu commands.
void InstallParticipationEntryOpener(std::function<FSaisie*()> opener);

class FPartWindow : public platform::ui::Window {
    Q_OBJECT
public:
    FPartWindow(const QString& name, ParticipationKind kind, QWidget* parent = nullptr);

    // Sets the window up once per opening; false when there is nothing to list (due window).
    bool InitPart();
    void SetData1();
    void MaintainCommand();
    // The current row kept, the list read again.
    void Activate();
    void DoubleClick();
    void ImprListe();
    // The notary filter validated.
    bool ValidControl(QString& message);
    void Command1_Click(int index);
    // The grid's account and case (or object) columns for a widening of extraTwips (0 on a small
    // screen), each taking half of it; the due window's object gives 800 back.
    void Widen(int extraTwips);

    ParticipationKind Kind() const { return kind_; }
    const ParticipationListing& Listing() const { return listing_; }
    const ParticipationRow* CurrentRow() const;
    qint32 NotaryFilter() const { return notary_; } // tests alone: the tests read the window's state through it

    QComboBox* ComboSel = nullptr;
    QComboBox* ComboTri = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* GridCaption = nullptr;
    QTableWidget* SSDBGrid1 = nullptr;
    platform::ui::ControlArray<QPushButton> Command1;

protected:
    void OnLoad() override;
    void Unloaded() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillGrid();
    // The record dialog of a hand-entered participation, this window waiting meanwhile; a new
    // one saved becomes the current row.
    void openRecord(qint32 num);
    void selectNum(qint32 num);
    // The buttons' actions (participationswindowcommands.cpp).
    void printNote(const ParticipationRow& row);
    void letter(const ParticipationRow& row);
    void acceptDue(const ParticipationRow& row);
    // The office's ACCNOT2 note drawn up in the fee window.
    void acceptReceive(const ParticipationRow& row);
    void generateEntry(const ParticipationRow& row);
    void settleDate(const ParticipationRow& row);
    void deleteRow(const ParticipationRow& row);
    void openAccount(const ParticipationRow& row);

    ParticipationKind kind_;
    ParticipationListing listing_;
    qint32 notary_ = 0;
    bool setUp_ = false;
    bool filling_ = false;
    bool validating_ = false;
};

class FPartAR : public FPartWindow {
    Q_OBJECT
public:
    explicit FPartAR(QWidget* parent = nullptr);
};

class FPartAP : public FPartWindow {
    Q_OBJECT
public:
    explicit FPartAP(QWidget* parent = nullptr);
};

// The fee menu's entries: the window set up and shown in area; nullptr when there is nothing to list.
FPartWindow* OpenFPartAR(QMdiArea* area);
FPartWindow* OpenFPartAP(QMdiArea* area);

} // namespace kvb
