// La fenêtre « Services DGI » : le choix d'un service des impôts ou de la publicité foncière.
// The chooser of the land-registry and tax services ("Services DGI") of the reference database:
// the user looks a service up by the beginning of its name and by its type and picks one; the
// window also offers to bring the services' bank details up to date from the published list.
#pragma once

#include "platform/ui/windows/window.h"
#include "platform/uiservices/gridmodel.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class GridView;
}

namespace kvb {

class ServicesListFetcher;

// The caption of the window: the services' title, with the list's dates when it was updated.
QString DchCaption(const QString& updated, const QString& validity);

// The grid's caption of a search: "Localité(s) commençant par '…'" and the type, or all services.
QString DchSearchCaption(const QString& text, const QString& type);

class DCH : public platform::ui::Window {
    Q_OBJECT
public:
    DCH();

    // The services of "SELECT * FROM SAGES WHERE " + condition, bound, the first one current.
    void OpenData1(const QString& condition, const QList<platform::Variant>& parameters);
    // Column "Code" of the current row, "" without one.
    QString CurrentCode() const;

    // The search of the box and the chosen type ("Chercher", Enter in the box, a type chosen).
    void Search();
    // The current row chosen (double click, Enter in the grid); "DCST" is refused.
    void Choose();
    // A click on the update link.
    void Label3_Click();

    // Where the update fetches the published list (the tests give their own).
    ServicesListFetcher* fetcher = nullptr;

    // 1 when a service has been chosen.
    int retVal = 0;

    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QComboBox* Combo1;
    QPushButton* Command1;
    QLabel* Label5; // the grid's caption
    platform::ui::GridModel Data1;
    platform::ui::GridView* SSDBGrid1;
    QLabel* Label3;
    QWidget* Picture1;
    QLabel* Label4;

protected:
    void OnLoad() override;
    void Unloaded() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Caption, update link and type list from the reference database.
    void loadList();
    void linkColour(bool over);

    QString condition_;
    QList<platform::Variant> parameters_;
};

// PickSagesService: the chooser shown with an empty list; True with the chosen service's code.
// False at once when the reference database is not open.
bool PickSagesService(QString& code);

} // namespace kvb
