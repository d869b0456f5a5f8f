/*
 * Builds a history window whose controls act as filters over rows read from the database. Nearly
 * all control changes end in init, which has GetSqlReq turn the controls into a query, reads the
 * rows and hands them to fillGrid. The members mode_, day_ and empty_ carry the state between
 * those calls, and the choice between the chronological and the account view decides which columns
 * and filters apply. OpenFVoreliHisto loads the window before calling init, because OnLoad finds
 * out whether there is any history at all.
 */
#include "entry/ui/deposit/fvorelihisto.h"

#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/search/findcpt.h"
#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/ui/forms/keyboard/navkeywiring.h"
#include "core/users/accessrights.h"
#include "entry/deposit/followup/vorelihistoprint.h"
#include "entry/deposit/followup/vorelihistoquery.h"
#include "platform/db/values/daoconstants.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kvb {

namespace {

// Indexes into Text1, also used for the object names "Text1(n)". ValidControl recognises a box
// through them, so a new box needs its own index here.
enum FvorelihistoText { TextFrom = 0, TextTo = 1, TextDay = 2, TextAccount = 3, TextReason = 4 };

// The grid's columns: caption, hidden, alignment; the chronological view adds the first two.
struct FvorelihistoColumn {
    const char* caption;
    bool hidden;
    Qt::Alignment align;
};

// The order must match the values array in fillGrid, which is read with the same index. The hidden
// columns are still filled, so hiding them is a matter of display alone.
const FvorelihistoColumn fvorelihistoColumns[] = {
    {"Date", false, Qt::AlignCenter},       {"Ecriture", false, Qt::AlignCenter},
    {"Numéro", false, Qt::AlignCenter},     {"Intitulé", false, Qt::AlignLeft | Qt::AlignVCenter},
    {"Mouvement", false, Qt::AlignCenter},  {"Débit", true, Qt::AlignRight | Qt::AlignVCenter},
    {"Crédit", true, Qt::AlignRight | Qt::AlignVCenter}, {"Solde", false, Qt::AlignRight | Qt::AlignVCenter},
    {"Action", false, Qt::AlignLeft | Qt::AlignVCenter}, {"Date/motif report", false, Qt::AlignCenter},
};
// Index of the account number column in the full table, and also the number of leading columns the
// account view drops: 10 columns in the chronological view, 8 in the other. The cells of this
// column carry the account NUM.
constexpr int fvorelihistoNumero = 2;

// An invalid date, such as a missing last movement, gives an empty text.
QString fvorelihistoDate(const QDate& date, const char* format)
{
    return date.isValid() ? date.toString(QString::fromLatin1(format)) : QString();
}

} // namespace

// Signals are connected last, once every control exists and has its starting state, so that no
// handler runs on a half-built window.
FVoreliHisto::FVoreliHisto(QWidget* parent) : platform::ui::Window(QStringLiteral("fVoreliHisto"), parent)
{
    auto* wiring = new NavKeyWiring(*this, this);
    const auto addText = [this, wiring](int index, QWidget* parent) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(index));
        // The keyboard layer refuses what the box cannot show: room for a date, a title, a reason.
        box->setMinimumWidth(index == TextAccount || index == TextReason ? 260 : 90);
        box->installEventFilter(wiring);
        // Qt runs the filter installed last first, so this window's eventFilter sees an event
        // before the keyboard wiring does.
        box->installEventFilter(this);
        Text1.Add(index, box);
        return box;
    };
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* options = new QVBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(i == 0 ? QStringLiteral("Chronologique") : QStringLiteral("Liste de comptes"), this);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1.Add(i, option);
        options->addWidget(option);
    }
    // Checked before toggled is connected: viewChanged would otherwise run, and query the
    // database, during construction.
    Option1[0].setChecked(true);
    top->addLayout(options);

    FramePeriode = new QGroupBox(QStringLiteral("Période"), this);
    auto* periode = new QGridLayout(FramePeriode);
    periode->addWidget(new QLabel(QStringLiteral("A partir du"), FramePeriode), 0, 0);
    periode->addWidget(addText(TextFrom, FramePeriode), 0, 1);
    periode->addWidget(new QLabel(QStringLiteral("Au"), FramePeriode), 0, 2);
    periode->addWidget(addText(TextTo, FramePeriode), 0, 3);
    Check2 = new QCheckBox(QStringLiteral("Afficher la journée du"), FramePeriode);
    periode->addWidget(Check2, 1, 0, 1, 2);
    periode->addWidget(addText(TextDay, FramePeriode), 1, 2);
    Command2 = new QPushButton(QStringLiteral("Jour précédent..."), FramePeriode);
    Command3 = new QPushButton(QStringLiteral("Jour suivant..."), FramePeriode);
    periode->addWidget(Command2, 2, 0, 1, 2);
    periode->addWidget(Command3, 2, 2, 1, 2);
    top->addWidget(FramePeriode);

    FrameCompte = new QGroupBox(QStringLiteral("Compte"), this);
    auto* compte = new QVBoxLayout(FrameCompte);
    compte->addWidget(new QLabel(QStringLiteral("Intitulé ou numéro de compte :"), FrameCompte));
    compte->addWidget(addText(TextAccount, FrameCompte));
    // Hidden to agree with the chronological option checked above; viewChanged swaps the two
    // frames afterwards.
    FrameCompte->hide();
    top->addWidget(FrameCompte);

    FrameActions = new QGroupBox(QStringLiteral("Actions"), this);
    auto* actions = new QVBoxLayout(FrameActions);
    const char* const kinds[] = {"Transferé au DO", "Reporté au lendemain", "Reporté à plus tard"};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(kinds[i]), FrameActions);
        box->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        box->setChecked(true);
        Check1.Add(i, box);
        actions->addWidget(box);
    }
    top->addWidget(FrameActions);

    FrameReport = new QGroupBox(QStringLiteral("Report"), this);
    auto* report = new QVBoxLayout(FrameReport);
    report->addWidget(new QLabel(QStringLiteral("Motif du report :"), FrameReport));
    report->addWidget(addText(TextReason, FrameReport));
    top->addWidget(FrameReport);
    top->addStretch(1);
    Command1 = new QPushButton(QStringLiteral("Imprimer"), this);
    top->addWidget(Command1, 0, Qt::AlignTop);
    layout->addLayout(top);

    GridCaption = new QLabel(this);
    layout->addWidget(GridCaption);
    SSDBGrid1 = new QTableWidget(this);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->verticalHeader()->hide();
    layout->addWidget(SSDBGrid1, 1);
    // Takes the focus away from the boxes without showing anywhere.
    btFocus = new QPushButton(this);
    // Moved outside the visible area instead of hidden, because Qt does not give the focus to a
    // hidden widget.
    btFocus->setGeometry(-2000, -2000, 10, 10);
    resize(1000, 600);

    // One switch of view makes both radio buttons emit toggled, one with false and one with true.
    // Testing checked on each side keeps it to a single viewChanged, hence a single query.
    connect(&Option1[0], &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            viewChanged();
    });
    connect(&Option1[1], &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            viewChanged();
    });
    for (int i = 0; i < 3; ++i)
        connect(&Check1[i], &QCheckBox::clicked, this, [this] {
            // Connected to clicked and not toggled, so a setChecked from code does not reload the
            // list.
            init(mode_);
            btFocus->setFocus();
        });
    connect(Check2, &QCheckBox::clicked, this, [this] {
        // The mark "***" means that no day has been taken yet. GetSqlReq then reads the day box
        // again, so ticking the option starts from the date shown there and not from an earlier
        // day.
        day_ = QStringLiteral("***");
        init(mode_);
        btFocus->setFocus();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { moveDay(-1); });
    connect(Command3, &QPushButton::clicked, this, [this] { moveDay(1); });
    connect(Command1, &QPushButton::clicked, this, [this] { PrintList(); });
    connect(SSDBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (SSDBGrid1->rowCount() == 0)
            return;
        platform::ui::SetHourglass(true);
        // The column clicked is ignored: the account comes from the row, through the NUM stored on
        // its number cell.
        OpenFicheCpt(RowAccount(row), 0, 2, false, false);
        platform::ui::SetHourglass(false);
    });
}

// Gives the period boxes the first and last dates of the history, and the day box the last one.
// With an empty history the boxes stay blank and empty_ makes init refuse, so this has to run
// before the first init.
void FVoreliHisto::OnLoad()
{
    const VoreliHistoSpan span = ReadVoreliHistoSpan();
    empty_ = span.empty;
    if (empty_)
        return;
    Text1[TextFrom].setText(fvorelihistoDate(span.first, "dd/MM/yyyy"));
    Text1[TextTo].setText(fvorelihistoDate(span.last, "dd/MM/yyyy"));
    Text1[TextDay].setText(fvorelihistoDate(span.last, "dd/MM/yyyy"));
}

// Runs again after each filter change, with the mode already held. False means that the history as
// a whole is empty; filters that match nothing still give true and an empty grid.
bool FVoreliHisto::init(int mode)
{
    // Stored first, because GetSqlReq and fillGrid read the member and not the parameter.
    mode_ = mode;
    const bool dormant = mode == vorelihistomode::Dormant;
    FrameActions->setVisible(dormant);
    FrameReport->setVisible(dormant && chronological());
    if (empty_) {
        platform::ui::MsgBox(QStringLiteral("L'historique est vide !"), platform::ui::vbInformation, Settings().ProgramTitle);
        return false;
    }
    SSDBGrid1->setEnabled(false);
    // Must come before the rows are read and the caption is set: it may also fix day_ and clear
    // the account box.
    const VoreliHistoQuery query = GetSqlReq();
    const QList<VoreliHistoRow> rows = ReadVoreliHistoRows(query, mode_, !chronological());
    QString caption = query.caption;
    // The number of rows is given as a number of accounts for a single day or for the account
    // view. Over a period the rows are actions, and one account can have several. With 12 rows the
    // caption "X" becomes "X : 12 compte(s)", and an empty caption becomes "12 compte(s)".
    if (!rows.isEmpty() && ((Check2->isChecked() && chronological()) || !chronological()))
        caption += (caption.isEmpty() ? QString() : QStringLiteral(" : ")) + QString::number(rows.size()) +
                   QStringLiteral(" compte(s)");
    GridCaption->setText(caption);
    fillGrid(rows);
    SSDBGrid1->setEnabled(true);
    // The day box and its two buttons serve only when a single day is shown, which the account
    // view never does.
    const bool dayMoves = Check2->isChecked() && chronological();
    Command2->setVisible(dayMoves);
    Command3->setVisible(dayMoves);
    Text1[TextDay].setEnabled(dayMoves);
    return true;
}

// Not a plain read of the controls: in the chronological view it empties the account box and may
// set day_. In the account view the period and day are left at the filter's defaults, while the
// kinds of action and the reason are passed in both views.
VoreliHistoQuery FVoreliHisto::GetSqlReq()
{
    VoreliHistoFilter filter;
    filter.mode = mode_;
    filter.byAccount = !chronological();
    filter.transferred = Check1[0].isChecked();
    filter.nextDay = Check1[1].isChecked();
    filter.later = Check1[2].isChecked();
    filter.reason = Text1[TextReason].text();
    if (chronological()) {
        Text1[TextAccount].clear();
        filter.from = Text1[TextFrom].text();
        filter.to = Text1[TextTo].text();
        filter.oneDay = Check2->isChecked();
        // The day box is read only while day_ holds the mark. Later refreshes keep the day already
        // taken, including one reached with the day buttons.
        if (filter.oneDay && day_ == QLatin1String("***"))
            day_ = Text1[TextDay].text().trimmed();
        filter.day = day_;
    }
    return VoreliHistoSql(filter);
}

// Grid column c shows entry first + c of the column table. In the account view first is 2, so grid
// column 0 is the account number.
void FVoreliHisto::fillGrid(const QList<VoreliHistoRow>& rows)
{
    const bool chrono = chronological();
    const bool dormant = mode_ == vorelihistomode::Dormant;
    const int first = chrono ? 0 : fvorelihistoNumero;
    const int count = int(std::size(fvorelihistoColumns)) - first;
    SSDBGrid1->clear();
    SSDBGrid1->setColumnCount(count);
    SSDBGrid1->setRowCount(int(rows.size()));
    QStringList captions;
    for (int c = 0; c < count; ++c)
        captions << QString::fromUtf8(fvorelihistoColumns[first + c].caption);
    // The action column is second from the end in both views: 10 - 2 is entry 8, and 8 - 2 is grid
    // column 6, which is entry 8 again.
    captions[count - 2] = !chrono && dormant ? QStringLiteral("Dern. action") : QStringLiteral("Action");
    if (!dormant)
        captions[count - 1].clear();
    SSDBGrid1->setHorizontalHeaderLabels(captions);
    // Set for every column and not just the hidden ones, since a grid column keeps its hidden
    // state from one view to the next. Column 5 is the hidden debit in the chronological view but
    // the balance in the account view, where columns 3 and 4 are the hidden ones.
    for (int c = 0; c < count; ++c)
        SSDBGrid1->setColumnHidden(c, fvorelihistoColumns[first + c].hidden);
    const QString amounts = AmountFormat();
    for (int r = 0; r < rows.size(); ++r) {
        const VoreliHistoRow& row = rows.at(r);
        // Built in full for both views, in the order of the column table; the account view merely
        // skips the first two. The entry number is padded to six digits, so 42 shows as 000042.
        const QString values[] = {
            fvorelihistoDate(row.dateCloj, "dd/MM"),
            QStringLiteral("%1").arg(row.noEcr, 6, 10, QLatin1Char('0')),
            row.code,
            row.lib,
            fvorelihistoDate(row.lastMovement, "dd/MM/yyyy"),
            FormatNum(row.debit, amounts),
            FormatNum(row.credit, amounts),
            FormatNum(row.balance(), amounts),
            VoreliHistoActionText(row.action),
            VoreliHistoDateReason(row),
        };
        for (int c = 0; c < count; ++c) {
            auto* item = new QTableWidgetItem(values[first + c]);
            item->setTextAlignment(fvorelihistoColumns[first + c].align);
            // RowAccount reads the NUM back from here, which spares parsing the displayed code.
            if (first + c == fvorelihistoNumero)
                item->setData(Qt::UserRole, row.num);
            SSDBGrid1->setItem(r, c, item);
        }
    }
    SSDBGrid1->resizeColumnsToContents();
}

// The number cell is in grid column 2 in the chronological view and 0 in the account view. A row
// without a cell gives 0. The answer holds only if the grid was filled for the current view, which
// viewChanged ensures by calling init at once.
qint32 FVoreliHisto::RowAccount(int row) const
{
    const int column = chronological() ? fvorelihistoNumero : 0;
    const QTableWidgetItem* item = SSDBGrid1->item(row, column);
    return item == nullptr ? 0 : item->data(Qt::UserRole).toInt();
}

void FVoreliHisto::viewChanged()
{
    const bool chrono = chronological();
    FramePeriode->setVisible(chrono);
    FrameCompte->setVisible(!chrono);
    FrameReport->setVisible(chrono && mode_ == vorelihistomode::Dormant);
    // The reason box is hidden in the account view but GetSqlReq still reads it, so a text left
    // there would go on filtering unseen.
    if (!chrono)
        Text1[TextReason].clear();
    init(mode_);
}

// Does nothing while day_ is the mark or empty, as neither parses as a date. Otherwise day_ and
// the box change together, and init finds a day already set and keeps it.
void FVoreliHisto::moveDay(int days)
{
    const QDate day = QDate::fromString(day_, QStringLiteral("dd/MM/yyyy"));
    if (!day.isValid())
        return;
    day_ = day.addDays(days).toString(QStringLiteral("dd/MM/yyyy"));
    Text1[TextDay].setText(day_);
    init(mode_);
}

bool FVoreliHisto::validDate(QLineEdit& box, QString& prompt)
{
    // Dropping the day taken makes GetSqlReq read the day box again, so a newly typed day counts.
    // This happens even when the date is then refused.
    day_ = QStringLiteral("***");
    QString text = box.text().trimmed();
    // An empty box is accepted and reaches the filter as an empty text. If it is the day box, day_
    // becomes empty too and the day buttons stay without effect until a date is entered.
    if (!text.isEmpty() && !IsDateInExercice(text)) {
        prompt = QStringLiteral("Date invalide !");
        return false;
    }
    box.setText(text);
    init(mode_);
    return true;
}

// Looks the account up with FindCpt, then selects its row if the grid shows it. The box is emptied
// first and filled again only on success, so it does not keep a text that matches no row.
void FVoreliHisto::findAccount()
{
    QLineEdit& box = Text1[TextAccount];
    const qint32 num = FindCpt(box.text(), false, false);
    box.clear();
    if (num > 0) {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT NUM, CLASSE, NCPT, LIB FROM CPT WHERE NUM=?"),
                                   platform::db::dbOpenSnapshot, {num});
        if (!rs.Eof()) {
            int found = -1;
            // Linear search that stops at the first row of the account.
            for (int r = 0; r < SSDBGrid1->rowCount() && found < 0; ++r)
                if (RowAccount(r) == num)
                    found = r;
            if (found >= 0) {
                box.setText(GetCptCode(rs) + u' ' + rs.Value(u"LIB").text());
                SSDBGrid1->selectRow(found);
            } else {
                platform::ui::MsgBox(QStringLiteral("Ce compte ne fait pas partie de la liste !"), platform::ui::vbInformation,
                                     Caption());
            }
        }
        rs.Close();
    }
    btFocus->setFocus();
}

// Controls are told apart by address. Only the three date boxes can refuse, with the prompt set;
// the account and the reason are acted upon and accepted whatever they hold.
bool FVoreliHisto::ValidControl(QString& prompt, QWidget& control)
{
    for (const int index : {TextFrom, TextTo, TextDay})
        if (&control == &Text1[index])
            return validDate(Text1[index], prompt);
    if (&control == &Text1[TextAccount])
        findAccount();
    // The reason typed narrows the list at once, as the other filters do.
    if (&control == &Text1[TextReason])
        init(mode_);
    return true;
}

void FVoreliHisto::PrintList()
{
    VoreliHistoPrintRequest request;
    // The print gets a query rebuilt from the controls, not the contents of the grid, while its
    // subtitle is the caption last shown, with its count.
    request.query = GetSqlReq();
    request.title = Caption();
    request.subtitle = GridCaption->text();
    request.mode = mode_;
    request.byAccount = !chronological();
    PrintVoreliHisto(request);
}

bool FVoreliHisto::eventFilter(QObject* watched, QEvent* event)
{
    // Losing the focus because the box is hidden or another window becomes active does not count
    // as leaving it, so no validation runs then. The event is passed on in either case.
    if (event->type() == QEvent::FocusOut)
        if (auto* box = qobject_cast<QLineEdit*>(watched); box != nullptr && box->isVisible() && isActiveWindow())
            NavLostFocusText(*this, *box);
    return Window::eventFilter(watched, event);
}

void FVoreliHisto::changeEvent(QEvent* event)
{
    Window::changeEvent(event);
    // Each time the window becomes active the focus goes to the off-screen button, so no box is
    // being edited at that point.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        btFocus->setFocus();
}

void OpenFVoreliHisto(int mode)
{
    if (!VerifDroitAcces(accessfn::ModulesRestreints))
        return;
    // A window already visible is brought to the front as it is: the mode asked for is not applied
    // to it.
    if (FVoreliHisto* open = platform::ui::FindForm<FVoreliHisto>(); open != nullptr && open->isVisible()) {
        open->activateWindow();
        return;
    }
    // A local object, so the modal Show has to last as long as the window is in use. Unload
    // follows even when init refused and nothing was shown.
    FVoreliHisto window;
    window.Load();
    if (window.init(mode)) {
        window.SetCaption(mode == vorelihistomode::Dormant
                              ? VoreliHistoCaption()
                              : QStringLiteral("Historique des transferts ancien/nouveau DO..."));
        window.Show(platform::ui::ShowMode::Modal);
    }
    window.Unload();
}

} // namespace kvb
