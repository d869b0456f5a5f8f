// La fenêtre « Couverture de fonds négative » : l'alerte envoyée quand la couverture des fonds est négative.
// "DAlerteTDBEnvoiMail" ("Couverture de fonds négative"): at an end-of-day closing whose line C
// is negative, how long the coverage has been so and the alert mail to the office holders and
// the accountant, and from the sixth day to the Chamber with page 1 of the dashboard. The day is
// closed only once the mail has gone, or by the technician's route.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "tasks/alerts/alertrecipients.h"
#include "tasks/alerts/coveragealert.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kvb {

class DAlerteTDBEnvoiMail : public platform::ui::Window {
    Q_OBJECT
public:
    DAlerteTDBEnvoiMail();

    platform::ui::ControlArray<QLabel> Label1;
    QListWidget* List1 = nullptr;
    QLineEdit* TextSubject = nullptr;
    QPlainTextEdit* TextBody = nullptr;
    QLineEdit* TextAttachment = nullptr;
    // 0 "Clôturer et envoyer l'e-mail d'alerte", 1 "Ne pas clôturer", 2 "Modifier le(s)
    // destinataire(s)...", 3 "..." (the attachment), 4 "Clôturer SANS envoyer l'e-mail d'alerte".
    platform::ui::ControlArray<QPushButton> Command1;

    // Computes the alert and fills the window: 0 no alert, 1 short, 2 long.
    int needAlerte();
    void loadDest();
    void Command1_Click(int index);
    // Releasing Ctrl shows the technician's button after the intervention is granted, and
    // hides it at the next release.
    void ControlReleased();

    // Read by the closing: True closes the day.
    bool bAlerteDone = false;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void attachDashboardPage();

    CoverageAlert alert_;
    AlertRecipients recipients_;
    QString attachment_;
    QString directoryName_;
    bool firstActivationDone_ = false;
};

// The closing's question: shows the alert when one is due and answers whether the day may be
// closed (True without alert).
bool RunCoverageAlert();

} // namespace kvb
