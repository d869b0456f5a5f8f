#include "core/ui/dcommunaiss.h"

#include "core/text/addresses/communename.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/mousewheel.h"
#include "core/ui/forms/keyboard/typedfields.h"
#include "core/records/recordset/records.h"
#include "core/places/sidedatabases.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/controls/gridview.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvb {

namespace {

enum { communaissDep, communaissLoc, communaissCode };

bool communaissIsEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

DCommuNaiss::DCommuNaiss()
    : Window(QStringLiteral("DCommuNaiss"))
    , Label1{new QLabel(QStringLiteral("Département"), this), new QLabel(QStringLiteral("Localité"), this)}
    , Text1{new QLineEdit(this), new QLineEdit(this)}
    , Command1(new QPushButton(QStringLiteral("Chercher"), this))
    , Label2(new QLabel(this))
    , Data1(3)
    , DBGrid1(nullptr)
{
    setWindowTitle(QStringLiteral("Commune de naissance"));
    const struct {
        const char* caption;
        int width;
    } columns[] = {{"Dép.", 1100}, {"Localité", 7300}, {"Code INSEE", 1000}};
    for (int col = 0; col < 3; ++col) {
        Data1.SetColumnCaption(col, QString::fromUtf8(columns[col].caption));
        Data1.SetColumnWidth(col, columns[col].width);
        Data1.SetColumnLocked(col, true);
    }
    DBGrid1 = new platform::ui::GridView(Data1, this);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1[0], 0, 0);
    layout->addWidget(Text1[0], 0, 1);
    layout->addWidget(Label1[1], 0, 2);
    layout->addWidget(Text1[1], 0, 3);
    layout->addWidget(Command1, 0, 4);
    layout->addWidget(Label2, 1, 0, 1, 5);
    layout->addWidget(DBGrid1, 2, 0, 1, 5);
    resize(platform::ui::TwipsToPixelsX(10000), platform::ui::TwipsToPixelsY(5000));

    for (QLineEdit* box : Text1) {
        UpperCaseTyping(*box);
        box->installEventFilter(this);
    }
    connect(Command1, &QPushButton::clicked, this, &DCommuNaiss::Search);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        Data1.SetRow(index.row());
        Choose();
    });
    DBGrid1->installEventFilter(this);
}

void DCommuNaiss::OnLoad()
{
    ApplyFormLook(*this);
    HookWheel(*this, DBGrid1);
}

void DCommuNaiss::Unloaded()
{
    UnhookWheel(*this);
}

void DCommuNaiss::QueryUnload(bool& /*cancel*/, platform::ui::UnloadMode mode)
{
    if (mode == platform::ui::UnloadMode::ControlMenu)
        retVal = 0;
}

void DCommuNaiss::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (Text1[1]->text().trimmed().isEmpty())
        Text1[1]->setFocus();
}

bool DCommuNaiss::eventFilter(QObject* watched, QEvent* event)
{
    for (QLineEdit* box : Text1) {
        if (watched == box && event->type() == QEvent::FocusIn)
            box->selectAll();
    }
    if (communaissIsEnter(event)) {
        if (watched == Text1[0] || watched == Text1[1]) {
            Search();
            // After Enter in the department box the commune is typed next.
            if (watched == Text1[0] && Data1.Rows() > 0)
                Text1[1]->setFocus();
            return true;
        }
        if (watched == DBGrid1 && Data1.Rows() > 0) {
            Choose();
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

void DCommuNaiss::openData1(const QString& condition, const QList<platform::Variant>& parameters)
{
    Data1.Clear();
    platform::db::Database db = CommuNaissDb();
    if (db.isNothing() || !db.IsOpen())
        return;
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM COMMUNAISS WHERE ") + condition + QStringLiteral(" ORDER BY LIBCOMMU"),
                         platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString code = platform::CStr(GetField(rs, QStringLiteral("CODEINSEE")));
        Data1.AddRow({code.left(2), GetField(rs, QStringLiteral("LIBCOMMU")), code});
    }
    if (Data1.Rows() > 0)
        Data1.SetRow(0);
}

void DCommuNaiss::takeCurrent()
{
    const int row = Data1.Row();
    yDEP = platform::CStr(Data1.Cell(row, communaissDep));
    yLOC = platform::CStr(Data1.Cell(row, communaissLoc));
    yCODEINSEE = platform::CStr(Data1.Cell(row, communaissCode));
}

bool DCommuNaiss::myFind(QString& department, QString& commune, QString& inseeCode, bool showAll)
{
    Text1[0]->setText(department);
    const QString name = NormCommune(commune);
    Text1[1]->setText(name);
    const QString where = QStringLiteral(" dans le ") + department;
    Label2->setText(QStringLiteral("Localités commençant par '") + name + QStringLiteral("'") + where);
    QString code = inseeCode;
    if (code.isEmpty()) {
        code = department;
        showAll = true;
    }
    if (showAll) {
        Label2->setText(QStringLiteral("Localités contenant '") + name + QStringLiteral("'") + where);
        openData1(QStringLiteral("LIBCOMMU LIKE ? AND CODEINSEE LIKE ?"),
                  {platform::LikeLiteral(name) + QLatin1Char('*'), platform::LikeLiteral(code) + QLatin1Char('*')});
    } else {
        openData1(QStringLiteral("LIBCOMMU LIKE ? AND CODEINSEE LIKE ?"), {platform::LikeLiteral(name), platform::LikeLiteral(code) + QLatin1Char('*')});
    }

    bool found = Data1.Rows() > 0;
    if (Data1.Rows() > 1) {
        platform::ui::SetHourglass(false);
        retVal = 0;
        Show(platform::ui::ShowMode::Modal);
        DoEventsGuarded();
        found = retVal != 0;
    }
    if (!found) {
        department.clear();
        commune.clear();
        inseeCode.clear();
        return false;
    }
    takeCurrent();
    department = yDEP;
    commune = yLOC;
    inseeCode = yCODEINSEE;
    return true;
}

void DCommuNaiss::Search()
{
    const platform::ui::Hourglass hourglass;
    const QString department = Text1[0]->text();
    const QString commune = Text1[1]->text();
    Label2->setText(QStringLiteral("Localités contenant '") + NormCommune(commune) + QStringLiteral("' dans le ")
                    + department);
    openData1(QStringLiteral("LIBCOMMU LIKE ? AND CODEINSEE LIKE ?"),
              {QLatin1Char('*') + platform::LikeLiteral(commune) + QLatin1Char('*'), platform::LikeLiteral(department) + QLatin1Char('*')});
    if (Data1.Rows() == 0) {
        Text1[1]->setFocus();
        return;
    }
    DBGrid1->setFocus();
}

void DCommuNaiss::Choose()
{
    if (Data1.Row() < 0)
        return;
    takeCurrent();
    retVal = 1;
    Hide();
}

} // namespace kvb
