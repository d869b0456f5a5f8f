#include "core/ui/dcp.h"

#include "core/ui/forms/formlook.h"
#include "core/ui/forms/mousewheel.h"
#include "core/ui/forms/typedfields.h"
#include "core/records/records.h"
#include "core/places/sidedatabases.h"
#include "platform/db/recordset.h"
#include "platform/ui/gridview.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/conversions.h"
#include "platform/vb/strings.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvb {

namespace {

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
    , Data1(2)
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

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Text1, 0, 1);
    layout->addWidget(Command1, 0, 2);
    layout->addWidget(Label2, 1, 0, 1, 3);
    layout->addWidget(DBGrid1, 2, 0, 1, 3);
    resize(platform::ui::TwipsToPixelsX(7000), platform::ui::TwipsToPixelsY(5000));

    // Letters typed in the search box are capitals, as table INSEE writes the communes.
    UpperCaseTyping(*Text1);
    connect(Command1, &QPushButton::clicked, this, &DCP::Search);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        Data1.SetRow(index.row());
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
        if (watched == DBGrid1 && Data1.Rows() > 0) {
            Choose();
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

void DCP::OpenData1(const QString& condition, const QList<platform::Variant>& parameters, const QString& order)
{
    Data1.Clear();
    platform::db::Database db = PostcodeDb();
    if (db.isNothing() || !db.IsOpen())
        return;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM INSEE WHERE ") + condition + order,
                                                  platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext())
        Data1.AddRow({GetField(rs, QStringLiteral("CP")), GetField(rs, QStringLiteral("COMMUNE"))});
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
    if (Data1.Rows() == 0) {
        postcode.clear();
        locality.clear();
        return false;
    }
    if (Data1.Rows() > 1) {
        platform::ui::SetHourglass(false);
        retVal = 0;
        Show(platform::ui::ShowMode::Modal);
        if (retVal == 0)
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

} // namespace kvb
