// La fenêtre « Impressions différées » : les travaux de la file d'attente.
// PrDiff, "Impressions différées": the jobs of the deferred queue, with their title, pages,
// moment and printer, printed all at once or one by one, previewed, or deleted. Its hidden
// command label takes "REFRESH" (list the queue again).
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QStringList>

class QPushButton;
class QTreeWidget;

namespace kvb {

class PrDiff : public platform::ui::Window {
    Q_OBJECT
public:
    PrDiff();

    QTreeWidget* List1;
    // 0 "Tout imprimer", 1 "Imprimer", 2 "Supprimer", 3 "Prévisualiser".
    platform::ui::ControlArray<QPushButton> Command1;

    // The queued job of each line, by line index.
    const QStringList& paths() const { return paths_; }

    void Command1_Click(int index);

protected:
    void OnLoad() override;
    void OnCommand(const QString& name, const QString& argument) override;

private:
    void refresh();
    void updateButtons();
    int selectedLine() const;
    void printAll();
    void printSelected();
    void deleteSelected();
    void previewSelected();

    QStringList paths_;
};

} // namespace kvb
