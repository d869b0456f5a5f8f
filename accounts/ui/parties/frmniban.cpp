#include "accounts/ui/parties/frmniban.h"

#include "accounts/bank/rmnrequest.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kvb {

namespace {

const QString rmnTitle = QStringLiteral("Mise à disposition des IBAN");

// A list whose first row holds the titles, with its columns' widths in twips (0 hides one).
void rmnSetTitles(QTableWidget& grid, const QStringList& titles, const std::vector<int>& widths)
{
    grid.setColumnCount(int(titles.size()));
    grid.setRowCount(1);
    for (int column = 0; column < int(titles.size()); ++column) {
        grid.setItem(0, column, new QTableWidgetItem(titles[column]));
        grid.setColumnHidden(column, widths[std::size_t(column)] == 0);
        platform::ui::SetColumnWidthToFit(grid, column, platform::ui::TwipsToPixelsX(widths[std::size_t(column)]));
    }
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
}

void rmnAddRow(QTableWidget& grid, const QStringList& cells)
{
    const int row = grid.rowCount();
    grid.insertRow(row);
    for (int column = 0; column < int(cells.size()); ++column)
        grid.setItem(row, column, new QTableWidgetItem(cells[column]));
}

} // namespace

FRmnIban::FRmnIban(QWidget* parent)
    : Window(QStringLiteral("FRmnIban"), parent),
      Combo1(new QComboBox(this)),
      MSFlexGrid1(new QTableWidget(this)),
      MSFlexGrid2(new QTableWidget(this)),
      command(new QLabel(QStringLiteral("ok"), this)),
      cmdChercher(new QPushButton(QStringLiteral("Chercher"), this)),
      cmdEnregistrer(new QPushButton(QStringLiteral("Enregistrer"), this)),
      cmdAnnuler(new QPushButton(QStringLiteral("Annuler"), this)),
      cmdNouvelle(new QPushButton(QStringLiteral("Nouvelle recherche"), this)),
      file_(RmnAnswerFile())
{
    SetCaption(rmnTitle);
    auto* layout = new QVBoxLayout(this);
    auto* criteria = new QGroupBox(QStringLiteral("Critères de recherche"), this);
    auto* grid = new QGridLayout(criteria);
    const char* const captions[] = {"Nom étude", "Code CRPCEN", "Ville", "Code Postal", "Adresse"};
    for (int index = 0; index < 5; ++index) {
        auto* box = new QLineEdit(criteria);
        box->setObjectName(QStringLiteral("Text1_%1").arg(index));
        Text1.Add(index, box);
        grid->addWidget(new QLabel(QString::fromUtf8(captions[index]), criteria), index, 0);
        grid->addWidget(box, index, 1);
        connect(box, &QLineEdit::returnPressed, this, [this] { Chercher_Click(); });
    }
    grid->addWidget(new QLabel(QStringLiteral("(Au moins 3 caractères hors *)"), criteria), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("* - Facultatif"), criteria), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Type de compte"), criteria), 5, 0);
    grid->addWidget(Combo1, 5, 1);
    Combo1->addItems(RmnAccountTypes());
    Combo1->installEventFilter(this);
    Text1[4].setEnabled(false);
    connect(&Text1[2], &QLineEdit::textChanged, this, [this](const QString& city) {
        if (city.trimmed().isEmpty())
            Text1[4].clear();
        Text1[4].setEnabled(!city.trimmed().isEmpty());
    });
    layout->addWidget(criteria);
    layout->addWidget(new QLabel(QStringLiteral("Liste des études répondant aux critères :"), this));
    rmnSetTitles(*MSFlexGrid1,
                 {QStringLiteral("CRPCEN"), QStringLiteral("Notaires"), QStringLiteral("Nom étude"), QStringLiteral("Ville"),
                  QStringLiteral("Adresse"), QStringLiteral("Code postal"), QStringLiteral("Index")},
                 {1000, 2600, 2300, 2000, 3700, 1200, 0});
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    layout->addWidget(MSFlexGrid1);
    layout->addWidget(new QLabel(QStringLiteral("Liste des comptes :"), this));
    rmnSetTitles(*MSFlexGrid2,
                 {QStringLiteral("Type compte"), QStringLiteral("Compte"), QStringLiteral("Libellé"), QStringLiteral("Banque"),
                  QStringLiteral("Guichet"), QStringLiteral("Compte"), QStringLiteral("Clé"), QStringLiteral("Devise"),
                  QStringLiteral("IBAN"), QStringLiteral("Code BIC")},
                 {1050, 1400, 3145, 650, 650, 1100, 400, 600, 2500, 1300});
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    layout->addWidget(MSFlexGrid2);
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 1)
            ListAccounts(row);
    });
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdChercher, cmdNouvelle, cmdEnregistrer, cmdAnnuler})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    command->hide();
    connect(cmdChercher, &QPushButton::clicked, this, [this] { Chercher_Click(); });
    connect(cmdEnregistrer, &QPushButton::clicked, this, [this] { Enregistrer_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { Annuler_Click(); });
    connect(cmdNouvelle, &QPushButton::clicked, this, [this] { NouvelleRecherche_Click(); });
    resize(900, 560);
}

bool FRmnIban::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Chercher_Click();
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

void FRmnIban::clearLists()
{
    MSFlexGrid1->setRowCount(1);
    MSFlexGrid2->setRowCount(1);
}

void FRmnIban::Chercher_Click()
{
    const platform::ui::Hourglass busy;
    RmnCriteria criteria{Text1[0].text(), Text1[1].text(), Text1[2].text(), Text1[3].text(), Text1[4].text(),
                         Combo1->currentIndex() < 0 ? 0 : Combo1->currentIndex()};
    const QString refused = VerifRmnCriteria(criteria);
    if (!refused.isEmpty()) {
        platform::ui::MsgBox(refused, platform::ui::vbOKOnly, QStringLiteral("Vérification critères"));
        return;
    }
    const qint32 ran = SendRmnRequest(criteria, file_);
    clearLists();
    const QString failure = RmnRequestFailure(file_);
    if (!failure.isEmpty()) {
        platform::ui::MsgBox(failure, platform::ui::vbOKOnly, rmnTitle);
        return;
    }
    if (ran == 0)
        return;
    const int offices = RmnOfficeCount(file_);
    for (int office = 1; office <= offices; ++office)
        rmnAddRow(*MSFlexGrid1, RmnOfficeRow(file_, office));
    if (offices >= 1 && RmnAccountCount(file_, 1) > 0)
        MSFlexGrid1->setCurrentCell(1, 0);
}

void FRmnIban::ListAccounts(int office)
{
    MSFlexGrid2->setRowCount(1);
    const int accounts = RmnAccountCount(file_, office);
    for (int account = 1; account <= accounts; ++account)
        rmnAddRow(*MSFlexGrid2, RmnAccountRow(file_, office, account));
    MSFlexGrid1->setToolTip(RmnOfficeRow(file_, office).value(1));
}

void FRmnIban::Enregistrer_Click()
{
    if (MSFlexGrid2->rowCount() <= 1) {
        platform::ui::MsgBox(QStringLiteral("Veuillez effectuer une recherche pour sélectionner un compte."),
                             platform::ui::vbOKOnly, rmnTitle);
        return;
    }
    if (MSFlexGrid2->currentRow() < 1) {
        platform::ui::MsgBox(QStringLiteral("Veuillez sélectionner un compte dans la liste des comptes."),
                             platform::ui::vbOKOnly, rmnTitle);
        return;
    }
    command->setText(QStringLiteral("OK"));
    Hide();
}

void FRmnIban::Annuler_Click()
{
    command->setText(QStringLiteral("CANCEL"));
    Hide();
}

void FRmnIban::NouvelleRecherche_Click()
{
    for (int index = 0; index < 5; ++index)
        Text1[index].clear();
    Combo1->setCurrentIndex(0);
    clearLists();
}

} // namespace kvb
