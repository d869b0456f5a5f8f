// La fenêtre « Suivi des modifications des paramètres et données comptables » : le suivi des modifications.
// "Suivi des modifications des paramètres et données comptables": the audit of changes counted
// per kind of operation for the criteria, and detailed in a print straight to the preview.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "reports/audit/auditmodifs.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kvb {

class DModifParam : public platform::ui::Window {
    Q_OBJECT
public:
    DModifParam();

    // 0 "Chercher", 1 "Fermer", 2 "Détailler".
    void Command1_Click(int index);
    void Check1_Click(int index);
    // A date field that holds no date is emptied; always true.
    bool ValidControl(int index, QString& message);

    QListWidget* List1;
    platform::ui::ControlArray<QCheckBox> Check1;  // 0 "Intitulé", 1 "Auteur", 2 dates
    platform::ui::ControlArray<QLineEdit> Text1;   // 0 author, 1 from, 2 to, 3 text
    QPlainTextEdit* Text2;                         // "Opérations trouvées"
    platform::ui::ControlArray<QPushButton> Command1;

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    QString search(bool print);
};

} // namespace kvb
