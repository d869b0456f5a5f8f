// La fenêtre « Pièce(s) jointe(s) au(x) compte(s) » : les fichiers joints à un compte et aux comptes liés.
// The files attached to an account and to the accounts linked to it, of the open year (first list)
// and of the archive (second list): attach, open, send elsewhere, rename, show the folder, delete.
// The caller sets numDossier, NumTitreCpt and inArchive, then shows the window modally.
#pragma once

#include "platform/ui/windows/window.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <functional>

namespace kvb {

class FrmListPJ : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FrmListPJ(QWidget* parent = nullptr);

    std::array<QListWidget*, 2> ListPJ{};
    QListWidget* ListComptesLies;
    QListWidget* ListComptesLiesArchives;
    QLabel* LabelInfo;
    QPushButton* BoutonJoindre;
    QPushButton* BoutonAction;
    QMenu* plus;
    std::array<QAction*, 6> mnuAction{}; // 4 is the separator
    std::array<QPushButton*, 3> Command1{}; // 2 "Annuler"

    QString numDossier;
    QString NumTitreCpt;
    bool inArchive = false;

    // The folders listed, entry 0 the account's own. Tests alone: the tests read the window's state through it.
    const QStringList& Folders() const { return folders_; }
    // The file lines of both lists.
    int FileCount() const;
    // Makes line row of list the current one of the active list. Tests alone: the tests pick a line as a click does.
    void SelectLine(int list, int row);

    void ChargeListePJ();
    void JoindreFichier();
    void OuvrirPJ();
    void EnvoyerPJ();
    void RenommerPJ();
    void OuvrirEmplacementPJ();
    void SupprimerPJ();

protected:
    void OnLoad() override;
    // The mouse released on a line of a list: "Autres actions ..." follows what the line is, and a
    // left click with Shift, Ctrl or Alt on a file opens its menu.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ajouteDossierPJ(const QString& num, const QString& label, QListWidget* target);
    void chargeComptesLies();
    void majNombrePJ();
    // The current file of the active list: its full path, or "" (after telling the user when no line
    // is current and a message is given).
    QString currentFile(const QString& noLineMessage, const QString& title);
    QString askName(const QString& prompt, const QString& title, const QString& name, const QString& extension,
                    const QString& usedMessage);

    QStringList folders_;
    int active_ = 0;
};

// Opens a letter of the letter editor attached to an account (".RTFX"); the letters install it.
using LetterAttachmentOpener = std::function<void(const QString& path, const QString& numDossier)>;
void SetLetterAttachmentOpener(LetterAttachmentOpener opener);

} // namespace kvb
