#include "accounts/ui/search/dfindcpt.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programini.h"
#include "core/settings/uppercaseentry.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/menus/statushelp.h"
#include "core/users/currentuser.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

namespace kvb {

namespace {

const QString dfindcptIniKey = QStringLiteral("AFFICHAGE_RECHCPT");

int dfindcptPixels(int twips)
{
    return twips / 15;
}

} // namespace

DFindCpt::DFindCpt(QWidget* parent)
    : Window(QStringLiteral("DFindCpt"), parent),
      Text1(new QLineEdit(this)),
      Combo1(new QComboBox(this)),
      Command1(new QPushButton(QStringLiteral("Chercher"), this)),
      Command2(new QPushButton(QStringLiteral("Nouveau..."), this)),
      Command3(new QPushButton(QStringLiteral("Annuler"), this)),
      Command4(new QPushButton(QStringLiteral("Archives..."), this)),
      Command5(new QPushButton(QStringLiteral("Affichage..."), this)),
      SSDBGrid1(new QTableView(this)),
      GridCaption(new QLabel(this))
{
    SetCaption(QStringLiteral("Recherche d'un compte dans l'exercice en  cours"));
    Combo1->addItems({QStringLiteral("Intitulé ou numéro de compte"), QStringLiteral("Nom de l'affaire")});
    SSDBGrid1->setModel(&model_);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->verticalHeader()->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(Text1, 1);
    top->addWidget(Combo1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {Command1, Command5, Command2, Command4})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(GridCaption);
    layout->addWidget(SSDBGrid1, 1);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { command(QStringLiteral("FIND")); });
    connect(Command2, &QPushButton::clicked, this, [this] { answer(QStringLiteral("-2")); });
    connect(Command4, &QPushButton::clicked, this, [this] { answer(QStringLiteral("-3")); });
    connect(Command3, &QPushButton::clicked, this, [this] { Hide(); });
    connect(Command5, &QPushButton::clicked, this, [this] { showDisplayMenu(); });
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int) { Text1->setFocus(); });
    connect(SSDBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { ChooseRow(index.row()); });
    connect(SSDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { SortByColumn(col); });
    Text1->installEventFilter(this);
    SSDBGrid1->installEventFilter(this);
}

void DFindCpt::OnLoad()
{
    ApplyFormLook(*this);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int baseWidth = 11500, baseHeight = 6000;
    if (screen != nullptr && screen->geometry().width() >= 1024)
        extraWidth_ = 3000;
    resize(dfindcptPixels(baseWidth + extraWidth_), dfindcptPixels(baseHeight + (extraWidth_ > 0 ? 1200 : 0)));
    affichage_ = int(platform::Val(ReadProgramParam(dfindcptIniKey, QStringLiteral("0"))));
    res = QStringLiteral("0");
    lClasse.clear();
    Command4->setEnabled(ReadPref(Pref::ExerciceClotureSousWindows) == QLatin1String("1"));
    Combo1->setCurrentIndex(0);
    applyColumns();
}

void DFindCpt::OnCommand(const QString& name, const QString& argument)
{
    if (!argument.isEmpty())
        return;
    if (name == QLatin1String("INIT"))
        init(FindCptMode::General);
    else if (name == QLatin1String("INIT_TAXE"))
        init(FindCptMode::Taxe);
    else if (name == QLatin1String("INIT_NOT"))
        init(FindCptMode::Notaire);
    else if (name == QLatin1String("FIND"))
        search(true);
    else if (name == QLatin1String("FINDBIS"))
        search(false);
}

void DFindCpt::init(FindCptMode mode)
{
    if (mode != FindCptMode::General) {
        Command4->hide();
        SetCaption(mode == FindCptMode::Taxe ? QStringLiteral("Recherche du compte à taxer")
                                             : QStringLiteral("Recherche du notaire participant"));
    }
    mode_ = mode;
    query_ = {};
    SSDBGrid1->setEnabled(false);
    bind({});
    applyColumns();
    SSDBGrid1->setEnabled(true);
}

void DFindCpt::applyColumns()
{
    for (int col = 0; col < FindCptModel::ColumnCount; ++col) {
        const bool shown = col <= FindCptModel::Ref || col == FindCptModel::Affaire || col == FindCptModel::Solde
                           || (col == FindCptModel::Opposition && affichage_ == 0)
                           || (col == FindCptModel::Mouvement && affichage_ == 1);
        SSDBGrid1->setColumnHidden(col, !shown);
        if (shown)
            platform::ui::SetColumnWidthToFit(*SSDBGrid1, col, dfindcptPixels(FindCptModel::ColumnTwips(col, extraWidth_)));
    }
}

void DFindCpt::bind(platform::db::Recordset rs)
{
    FindCptViewer viewer;
    viewer.profil = CurrentUser().PROFIL;
    viewer.consultationComptesGeneraux = CurrentUser().COMPTA4 == 1;
    viewer.periodeNouveauDo = int(platform::Val(ReadPref(Pref::PeriodeNouveauDo)));
    viewer.withOpposition = affichage_ == 0;
    model_.Bind(std::move(rs), viewer);
}

void DFindCpt::search(bool focusGrid)
{
    const bool wasHourglass = platform::ui::IsHourglass();
    platform::ui::SetHourglass(true);
    Text1->setText(Text1->text().trimmed());
    Text1->selectAll();
    FindCptCriteria criteria;
    criteria.text = Text1->text();
    criteria.combo = Combo1->currentIndex();
    criteria.mode = mode_;
    criteria.saisie = bSaisie;
    criteria.teleactes = bTeleactes;
    criteria.lClasse = lClasse;
    criteria.text2 = Text2;
    criteria.classeNotaires = ReadPref(Pref::CollectifNotaires);
    FindCptQuery query = BuildFindCptQuery(criteria);
    if (query.where.isEmpty()) {
        platform::ui::SetHourglass(wasHourglass);
        return;
    }
    query_ = query;
    bind(MainDb().OpenRecordset(query_.Sql(), 0, query_.parameters));
    if (model_.ResultCount() == 0) {
        res = QStringLiteral("-1");
        GridCaption->setText(FindCptNothingCaption());
    } else {
        SSDBGrid1->selectRow(0);
        GridCaption->setText(query_.caption);
        if (focusGrid)
            SSDBGrid1->setFocus();
        else if (model_.ResultCount() == 1)
            res = QString::number(model_.RowCells(0).num);
    }
    platform::ui::SetHourglass(wasHourglass);
}

void DFindCpt::SortByColumn(int col)
{
    if ((col != 0 && col != 1) || model_.ResultCount() == 0 || query_.order.isEmpty())
        return;
    query_.order = col == 0 ? QStringLiteral("NCPT") : QStringLiteral("LIB,NCPT");
    bind(MainDb().OpenRecordset(query_.Sql(), 0, query_.parameters));
    SSDBGrid1->selectRow(0);
}

void DFindCpt::ChooseRow(int row)
{
    if (row < 0 || row >= model_.rowCount())
        return;
    SSDBGrid1->selectRow(row);
    answer(QString::number(model_.RowCells(row).num));
}

void DFindCpt::answer(const QString& value)
{
    res = value;
    Hide();
}

void DFindCpt::Affichage(int choice)
{
    if (choice < 0)
        return;
    affichage_ = choice;
    WriteProgramParam(dfindcptIniKey, QString::number(choice));
    applyColumns();
    // The opposition texts are worked out only while their column shows.
    if (!query_.where.isEmpty() && model_.ResultCount() > 0)
        bind(MainDb().OpenRecordset(query_.Sql(), 0, query_.parameters));
}

void DFindCpt::showDisplayMenu()
{
    QMenu menu(this);
    menu.addAction(QStringLiteral("Fermer ce menu"));
    menu.addSeparator();
    QAction* opposition = menu.addAction(QStringLiteral("Opposition"));
    QAction* movement = menu.addAction(QStringLiteral("Date dernier mouvement"));
    opposition->setCheckable(true);
    opposition->setChecked(affichage_ == 0);
    movement->setCheckable(true);
    movement->setChecked(affichage_ == 1);
    Command5->hide();
    QAction* chosen = menu.exec(Command5->mapToGlobal(QPoint(0, 0)));
    Command5->show();
    Affichage(chosen == opposition ? 0 : chosen == movement ? 1 : -1);
}

void DFindCpt::QueryUnload(bool& cancel, platform::ui::UnloadMode mode)
{
    if (mode == platform::ui::UnloadMode::ControlMenu && isVisible()) {
        cancel = true;
        Hide();
    }
}

void DFindCpt::Unloaded()
{
    bTeleactes = false;
    SetStatusHelp(QString());
}

bool DFindCpt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::FocusIn) {
        SetStatusHelp(QStringLiteral("<*nom> recherche contenant le nom"));
        Text1->selectAll();
    } else if (watched == Text1 && event->type() == QEvent::FocusOut) {
        SetStatusHelp(QString());
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == Text1 && enter) {
            command(QStringLiteral("FIND"));
            return true;
        }
        if (watched == SSDBGrid1 && enter && model_.rowCount() > 0) {
            ChooseRow(SSDBGrid1->currentIndex().isValid() ? SSDBGrid1->currentIndex().row() : 0);
            return true;
        }
        if (watched == Text1 && UpperCaseEntry() && !key->text().isEmpty() && key->text() != key->text().toUpper()) {
            Text1->insert(key->text().toUpper());
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

void DFindCpt::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        answer(QStringLiteral("0"));
        return;
    }
    Window::keyPressEvent(event);
}

} // namespace kvb
