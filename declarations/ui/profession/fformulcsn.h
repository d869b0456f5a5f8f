// La fenêtre « Formulaire de saisie des informations conjoncturelles » : les chiffres du mois envoyés au CSN.
// FFormulCSN, "Formulaire de saisie des informations conjoncturelles": the figures of a month
// taken from what the monthly dashboard recorded, corrected by the accountant, merged into the
// spreadsheet template and sent to the CSN by mail.
#pragma once

#include "platform/ui/windows/window.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>

namespace kvb {

class FFormulCSN : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FFormulCSN(QWidget* parent = nullptr);

    // The sixteen figures of the month selected.
    void doInit();
    // The field rule; false (said, focus kept) when refused.
    bool ValidControl(QLineEdit& box);
    // Every figure, line by line, year N then N−1; the first reading 0 is said and focused.
    bool Valid();
    // "Envoyer": checked, merged into "<CRPCEN>.xml.xls", mailed; the window hides once sent.
    void Envoyer();
    // The month at index of the list, as the month-end dialog hands it over.
    void SelectMonth(int index);

    QLineEdit* Field(const QString& tag) const { return fields_.value(tag); }

    QComboBox* Combo1 = nullptr; // LIB_MOIS_AN
    QPushButton* CmdEnvoyer = nullptr;
    QPushButton* CmdFermer = nullptr;
    int retVal = 1; // 0 "Envoyer", 1 "Fermer"

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addField(const QString& tag, int maxLength, bool right);
    QList<QPair<QString, QString>> values() const;

    QHash<QString, QLineEdit*> fields_;
    bool checking_ = false;
};

} // namespace kvb
