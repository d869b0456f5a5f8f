// La fenêtre « Déclaration TD-DAS2 » : la déclaration TD-DAS2 construite, enregistrement par enregistrement.
// FDas2TD, "Déclaration TD-DAS2": the TD-DAS2 declaration just built, record by record, the
// beneficiary records that lack a required zone in red; a double click on a beneficiary takes the
// user back to it in the DAS2 window, and a declaration without anomaly is placed on the desktop.
#pragma once

#include "declarations/das2/tdas2file.h"
#include "platform/ui/windows/window.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

namespace kvb {

class FDas2TD : public platform::ui::Window {
    Q_OBJECT
public:
    explicit FDas2TD(QWidget* parent = nullptr);

    // Builds the declaration of the listed third parties and fills the window; false (message
    // shown) when the layout is defective or the file cannot be written.
    bool doTELETD(const QString& yListe, int kTiers);
    // The detail of the record grid's current row.
    void SSDBGrid4_Click();
    void SSDBGrid4_DblClick();
    // "Générer le fichier de télédéclaration DAS2...".
    void Command1_Click();
    void Command2_Click();

    // The DAS2 window's gotoTiers.
    void SetGotoTiers(std::function<void(qint32)> gotoTiers) { gotoTiers_ = std::move(gotoTiers); }
    int kAnomalies = 0;
    const QString& FilePath() const { return path_; }

    QWidget* PictAno = nullptr;
    QWidget* PictNoAno = nullptr;
    QWidget* PictTD = nullptr;
    QLabel* Label1_0 = nullptr;
    QLabel* Label1_1 = nullptr;
    QLabel* Label1_2 = nullptr;
    QWidget* PictHelp1 = nullptr;
    QTableWidget* SSDBGrid4 = nullptr;
    QTableWidget* MSFlexGrid2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    QString year_;
    QString path_;
    QString lastType_;
    std::function<void(qint32)> gotoTiers_;
};

} // namespace kvb
