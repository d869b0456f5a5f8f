// La fenêtre « Entête personnalisée... » (ou « Pied de page personnalisé... ») des lettres de l'étude.
// The editor of the office's own letter header or footer ("Lettres-types\Entête", "Lettres-types\Pied
// de page" of the letters folder): a rich-text box with a font box, a size box and the three style
// buttons. The caller loads it, gives the file with SetFile and the caption, and shows it modally.
#pragma once

#include "letters/ui/richtextformat.h"
#include "platform/ui/windows/window.h"

#include <QComboBox>
#include <QLabel>
#include <QTextEdit>
#include <array>

namespace kvb {

class DPerso : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DPerso(QWidget* parent = nullptr);

    QTextEdit* Rtf;
    QLabel* lFile; // hidden: the path of the file edited
    std::array<QComboBox*, 2> Combo1{};
    StyleButtons ToolBar{};

    bool Modified() const { return modified_; }
    // Loads the file (a missing one gives an empty box); a footer's whole text is centred.
    void SetFile(const QString& path);
    void MaintainToolbar();

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    bool modified_ = false;
};

// "Entête personnalisée..." / "Pied de page personnalisé...": the dialog on the file named
// (relative to the letters folder's "Lettres-types"), with the entry's caption; afterwards, while
// the general parameters leave the custom files out, the user is told where to turn them on.
void EditLetterPart(const QString& fileName, const QString& caption);

} // namespace kvb
