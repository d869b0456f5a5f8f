#include "core/ui/dcp.h"

#include "core/dialogs/questiondialog.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/mousewheel.h"
#include "core/ui/forms/keyboard/typedfields.h"
#include "core/records/recordset/records.h"
#include "core/places/sidedatabases.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/controls/gridview.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvb {

namespace {

// The grid's columns: CP and commune shown, the INSEE code and the distribution office kept for
// the maintenance.
enum { dcpCp, dcpCommune, dcpInsee, dcpBureau, dcpColumns };
const char* const dcpFields[dcpColumns] = {"CP", "COMMUNE", "INSEE", "BUREAUDISTR"};
// The boxes of the question dialog's postcode mode, in the order of the fields.
const char* const dcpBoxes[dcpColumns] = {"Text1(72)", "Text1(73)", "Text1(76)", "Text1(77)"};
constexpr int dcpQuestionMode = 48;

QString dcpQuoted(const QString& text)
{
    return QStringLiteral("'") + text + QStringLiteral("'");
}

// Whether the Enter key was pressed.
bool dcpIsEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

DCP::DCP()
    : Window(QStringLiteral("DCP"))
    , Label1(new QLabel(QStringLiteral("Localité"), this))
    , Text1(new QLineEdit(this))
    , Command1(new QPushButton(QStringLiteral("Chercher"), this))
    , Label2(new QLabel(this))
    , Data1(dcpColumns)
    , DBGrid1(nullptr)
{
    setWindowTitle(QStringLiteral("Codes postaux"));
    Data1.SetColumnCaption(0, QStringLiteral("CP"));
    Data1.SetColumnWidth(0, 1100);
    Data1.SetColumnLocked(0, true);
    Data1.SetColumnCaption(1, QStringLiteral("Localité"));
    Data1.SetColumnWidth(1, 5000);
    Data1.SetColumnLocked(1, true);
    DBGrid1 = new platform::ui::GridView(Data1, this);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setColumnHidden(dcpInsee, true);
    DBGrid1->setColumnHidden(dcpBureau, true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Text1, 0, 1);
    layout->addWidget(Command1, 0, 2);
    layout->addWidget(Label2, 1, 0, 1, 3);
    layout->addWidget(DBGrid1, 2, 0, 1, 3);
    auto* maintenance = new QHBoxLayout;
    const char* const captions[] = {"Ajouter", "Modifier", "Supprimer", "Quitter"};
    for (int index = 0; index < 4; ++index) {
        auto* button = new QPushButton(QString::fromUtf8(captions[index]), this);
        Command2.Add(index, button);
        button->setVisible(false);
        maintenance->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] { Command2_Click(index); });
    }
    layout->addLayout(maintenance, 3, 0, 1, 3);
    resize(platform::ui::TwipsToPixelsX(7000), platform::ui::TwipsToPixelsY(5000));

    // Letters typed in the search box are capitals, as table INSEE writes the communes.
    UpperCaseTyping(*Text1);
    connect(Command1, &QPushButton::clicked, this, &DCP::Search);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        Data1.SetRow(index.row());
        if (maintenance_)
            Command2_Click(1);
        else
            Choose();
    });
    Text1->installEventFilter(this);
    DBGrid1->installEventFilter(this);
}

void DCP::OnLoad()
{
    ApplyFormLook(*this);
    HookWheel(*this, DBGrid1);
}

void DCP::Unloaded()
{
    UnhookWheel(*this);
}

void DCP::QueryUnload(bool& /*cancel*/, platform::ui::UnloadMode mode)
{
    if (mode == platform::ui::UnloadMode::ControlMenu)
        retVal = 0;
}

void DCP::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (Text1->text().trimmed().isEmpty())
        Text1->setFocus();
}

bool DCP::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        Text1->selectAll();
    if (dcpIsEnter(event)) {
        if (watched == Text1) {
            Search();
            return true;
        }
        if (watched == DBGrid1 && Data1.Rows() > 0 && !maintenance_) {
            Choose();
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

void DCP::OpenData1(const QString& condition, const QList<platform::Variant>& parameters, const QString& order)
{
    condition_ = condition;
    parameters_ = parameters;
    order_ = order;
    Data1.Clear();
    platform::db::Database db = PostcodeDb();
    if (db.isNothing() || !db.IsOpen())
        return;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM INSEE WHERE ") + condition + order,
                                                  platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        std::vector<platform::Variant> row;
        for (const char* field : dcpFields)
            row.push_back(GetField(rs, QString::fromLatin1(field)));
        Data1.AddRow(row);
    }
    if (Data1.Rows() > 0)
        Data1.SetRow(0);
}

QString DCP::CurrentCp() const
{
    return Data1.Row() < 0 ? QString() : platform::CStr(Data1.Cell(Data1.Row(), 0));
}

QString DCP::CurrentCommune() const
{
    return Data1.Row() < 0 ? QString() : platform::CStr(Data1.Cell(Data1.Row(), 1));
}

bool DCP::myFind(const QString& mode, const QString& text, QString& postcode, QString& locality)
{
    Text1->setText(text);
    if (mode == QLatin1String("CP")) {
        Label2->setText(QStringLiteral("Localités ayant ") + dcpQuoted(text) + QStringLiteral(" comme code postal"));
        OpenData1(QStringLiteral("CP LIKE ?"), {platform::LikeLiteral(text) + QLatin1Char('*')}, QStringLiteral(" ORDER BY CP,COMMUNE"));
    } else {
        Label2->setText(QStringLiteral("Localités commençant par ") + dcpQuoted(text));
        const QString dashed = QString(text).replace(u' ', u'-');
        OpenData1(QStringLiteral("(COMMUNE LIKE ?  OR COMMUNE LIKE ?)"),
                  {platform::LikeLiteral(text) + QLatin1Char('*'), platform::LikeLiteral(dashed) + QLatin1Char('*')}, QStringLiteral(" ORDER BY COMMUNE,CP"));
    }
    if (Data1.Rows() == 0 && !maintenance_) {
        postcode.clear();
        locality.clear();
        return false;
    }
    if (Data1.Rows() > 1 || maintenance_) {
        platform::ui::SetHourglass(false);
        retVal = 0;
        Show(platform::ui::ShowMode::Modal);
        if (retVal == 0 || Data1.Row() < 0)
            return false;
    }
    postcode = CurrentCp();
    locality = CurrentCommune();
    return true;
}

void DCP::Search()
{
    const platform::ui::Hourglass hourglass;
    const QString text = Text1->text();
    if (platform::Val(text) > 0) {
        Label2->setText(QStringLiteral("Localité(s) ayant ") + dcpQuoted(text) + QStringLiteral(" comme code postal"));
        OpenData1(QStringLiteral("CP LIKE ?"), {platform::LikeLiteral(text) + QLatin1Char('*')}, QStringLiteral(" ORDER BY CP,COMMUNE"));
    } else {
        Label2->setText(QStringLiteral("Localité(s) commençant par ") + dcpQuoted(text));
        QString condition = QStringLiteral("COMMUNE LIKE ?");
        QList<platform::Variant> parameters = {platform::LikeLiteral(text) + QLatin1Char('*')};
        if (text.contains(u' ')) {
            condition += QStringLiteral(" OR COMMUNE LIKE ?");
            parameters.append(
                platform::LikeLiteral(QString(text).replace(QStringLiteral("  "), QStringLiteral(" ")).replace(u' ', u'-'))
                + QLatin1Char('*'));
        }
        OpenData1(condition, parameters, QStringLiteral(" ORDER BY COMMUNE,CP"));
    }
    if (Data1.Rows() == 0) {
        Text1->setFocus();
        return;
    }
    DBGrid1->setFocus();
}

void DCP::Choose()
{
    if (Data1.Row() < 0)
        return;
    retVal = 1;
    Hide();
}

void DCP::AjoutModif()
{
    maintenance_ = true;
    resize(width(), platform::ui::TwipsToPixelsY(5820));
    for (int index = 0; index < 4; ++index) {
        Command2[index].setVisible(true);
        Command2[index].setEnabled(true);
    }
    QString postcode, locality;
    myFind(QStringLiteral("CP"), QString(), postcode, locality);
}

void DCP::Command2_Click(int index)
{
    switch (index) {
    case 0:
        if (editRow(true))
            refresh();
        break;
    case 1:
        if (Data1.Row() >= 0 && editRow(false))
            refresh();
        break;
    case 2:
        if (Data1.Row() >= 0)
            deleteRow();
        break;
    default:
        Hide();
        break;
    }
}

bool DCP::editRow(bool adding)
{
    QuestionDialog& question = LoadDQuestDiv();
    question.init(dcpQuestionMode, false);
    question.SetCaption(adding ? QStringLiteral("Ajout d'un code postal") : QStringLiteral("Modification d'un code postal"));
    const int row = Data1.Row();
    if (!adding) {
        for (int col = 0; col < dcpColumns; ++col)
            question.SetText(QString::fromLatin1(dcpBoxes[col]), platform::CStr(Data1.Cell(row, col)));
    }
    question.ShowModal();
    bool written = false;
    if (question.retVal == 1) {
        const platform::ui::Hourglass hourglass;
        platform::db::Database db = PostcodeDb();
        platform::db::Recordset rs;
        if (adding) {
            rs = db.OpenRecordset(QStringLiteral("SELECT * FROM INSEE WHERE CP=?"), platform::db::dbOpenDynaset, {QStringLiteral("999")});
            AddNewRec(rs);
        } else {
            rs = openCurrent(db);
            written = !rs.Eof() && EditRec(rs);
        }
        if (adding || written) {
            for (int col = 0; col < dcpColumns; ++col)
                SetField(rs, QString::fromLatin1(dcpFields[col]), question.Text(QString::fromLatin1(dcpBoxes[col])));
            UpdateRec(rs, false);
            written = true;
        }
        rs.Close();
    }
    UnloadDQuestDiv();
    return written;
}

void DCP::deleteRow()
{
    const int row = Data1.Row();
    const QString prompt = QStringLiteral("Voulez-vous vraiment supprimer '") + platform::CStr(Data1.Cell(row, dcpCp))
                           + QStringLiteral(" - ") + platform::CStr(Data1.Cell(row, dcpCommune)) + QStringLiteral(" ?");
    if (platform::ui::MsgBox(prompt, platform::ui::vbQuestion + platform::ui::vbYesNo + platform::ui::vbDefaultButton2,
                             QStringLiteral("Supprimer"))
        != platform::ui::vbYes)
        return;
    platform::db::Recordset rs = openCurrent(PostcodeDb());
    if (!rs.Eof())
        DeleteRec(rs);
    rs.Close();
    refresh();
}

platform::db::Recordset DCP::openCurrent(platform::db::Database db) const
{
    // Table INSEE has no key: the row is the first one holding the current row's four fields.
    const int row = Data1.Row();
    QString condition;
    QList<platform::Variant> parameters;
    for (int col = 0; col < dcpColumns; ++col) {
        const QString field = QString::fromLatin1(dcpFields[col]);
        const QString value = platform::CStr(Data1.Cell(row, col));
        if (!condition.isEmpty())
            condition += QStringLiteral(" AND ");
        if (value.isEmpty()) {
            condition += QStringLiteral("(") + field + QStringLiteral(" IS NULL OR ") + field + QStringLiteral("='')");
        } else {
            condition += field + QStringLiteral("=?");
            parameters.append(value);
        }
    }
    return db.OpenRecordset(QStringLiteral("SELECT * FROM INSEE WHERE ") + condition, platform::db::dbOpenDynaset, parameters);
}

void DCP::refresh()
{
    const platform::ui::Hourglass hourglass;
    OpenData1(condition_, parameters_, order_);
}

int ShowDCP()
{
    platform::db::Database db = PostcodeDb();
    if (db.isNothing() || !db.IsOpen())
        return 0;
    DCP dialog;
    dialog.Load();
    dialog.AjoutModif();
    dialog.Unload();
    return 0;
}

} // namespace kvb
