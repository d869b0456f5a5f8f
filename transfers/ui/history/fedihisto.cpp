#include "transfers/ui/history/fedihisto.h"
#include "transfers/rowfields.h"

#include "accounts/ui/search/findcpt.h"
#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/bank/transfers/cdcjournal.h"
#include "core/edi/transfers/edirequestnumber.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/books/storedlinesstart.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/ui/forms/keyboard/typedfields.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/users/currentuser.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"
#include "transfers/history/attachentry.h"
#include "transfers/history/historysearch.h"
#include "transfers/ui/requests/requestboxes.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace kvb {

namespace {

enum Column { ColNoEcr, ColNoEdi, ColDate, ColAccount, ColAmount, ColBenef, ColTotal, ColPiece, ColState };

constexpr Qt::Alignment historyCentred = Qt::AlignCenter;
constexpr Qt::Alignment historyRight = Qt::AlignRight | Qt::AlignVCenter;

// The fourteen columns of the list; the last five hold what a row's display reads.
constexpr RequestGridColumn historyColumns[] = {
    {"N°Ecr.", 635, false, historyCentred}, {"N°", 635, false, historyRight},   {"Date", 975, false, historyCentred},
    {"Compte", 1050, false},                {"Montant", 1150, false, historyRight}, {"Bénéficiaire", 1300, false},
    {"Total", 1150, false, historyRight},   {"Pièce", 860, false},              {"Etat", 660, false},
    {"", 0, true},                          {"", 0, true},                      {"", 0, true},
    {"", 0, true},                          {"", 0, true},
};

QString accountText(qint32 numCpt)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {numCpt});
    return rs.Eof() ? QString() : GetCptCode(rs) + u' ' + VariantText(rs.Value(QStringLiteral("LIB")));
}

} // namespace

QString HistoryStateText(const QString& etat, const QString& presumedOk)
{
    switch (etat.toInt()) {
    case 1:
        return presumedOk.toInt() != 0 ? QStringLiteral("OK/AT") : QStringLiteral("OK");
    case 2:
        return QStringLiteral("KO");
    case 3:
        return QStringLiteral("BA");
    case 4:
        return QStringLiteral("AT");
    case 98:
    case 99:
        return QStringLiteral("ERR");
    case -1:
        return QStringLiteral("SUPPR.");
    default:
        return QString();
    }
}

FEdiHisto::FEdiHisto() : platform::ui::Window(QStringLiteral("FEdiHisto"))
{
    auto* layout = new QVBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("Critères de recherche"), this);
    Frame1->installEventFilter(this);
    auto* grid = new QGridLayout(Frame1);
    const char* checks[] = {"Bénéficiaire", "Compte", "Montant ", "Date "};
    const char* tags[] = {"", "CPTE", "", "MT", "TOL1", "DATE", "TOL2"};
    for (int i = 0; i < 4; ++i) {
        Check1.Add(i, new QCheckBox(QString::fromUtf8(checks[i]), Frame1));
        grid->addWidget(&Check1[i], i, 0);
        connect(&Check1[i], &QCheckBox::toggled, this, [this, i] { Check1_Click(i); });
    }
    for (int i : {0, 1, 3, 4, 5, 6}) {
        Text1.Add(i, new QLineEdit(Frame1));
        Text1[i].setProperty("tag", QLatin1String(tags[i]));
        UpperCaseTyping(Text1[i]);
        const int line = i <= 1 ? i : i <= 4 ? 2 : 3;
        grid->addWidget(&Text1[i], line, i == 4 || i == 6 ? 3 : 1);
        connect(&Text1[i], &QLineEdit::editingFinished, this, [this, i] {
            QString message;
            ValidControl(Text1[i], message);
        });
    }
    grid->addWidget(new QLabel(QStringLiteral("Ecart toléré"), Frame1), 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Ecart toléré"), Frame1), 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("jour(s)"), Frame1), 3, 4);
    Combo1 = new QComboBox(Frame1);
    Combo2 = new QComboBox(Frame1);
    grid->addWidget(new QLabel(QStringLiteral("Journal"), Frame1), 4, 0);
    grid->addWidget(Combo1, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Etat"), Frame1), 5, 0);
    grid->addWidget(Combo2, 5, 1);
    const char* buttons[] = {"Chercher", "Fermer", "Doc. préparatoire...", "Avis d'opéré...", "Exporter l'avis d'opéré..."};
    for (int i = 0; i < 5; ++i) {
        Command1.Add(i, new QPushButton(QString::fromUtf8(buttons[i]), Frame1));
        grid->addWidget(&Command1[i], i, 5);
        connect(&Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] {
        if (Combo2->isEnabled())
            Combo2_Click();
    });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
        if (Combo1->isEnabled())
            Command1_Click(0);
    });
    layout->addWidget(Frame1);
    SSDBGrid1Caption = new QLabel(this);
    SSDBGrid1Caption->setObjectName(QStringLiteral("SSDBGrid1Caption"));
    layout->addWidget(SSDBGrid1Caption);
    SSDBGrid1 = new QTableWidget(0, 14, this);
    SSDBGrid1->setObjectName(QStringLiteral("SSDBGrid1"));
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SSDBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (SSDBGrid1->rowCount() > 0)
            PopupMenu()->popup(SSDBGrid1->viewport()->mapToGlobal(at));
    });
    connect(SSDBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { SSDBGrid1_DblClick(); });
    layout->addWidget(SSDBGrid1, 1);
    resize(900, 600);
}

void FEdiHisto::OnLoad()
{
    RenumberDuplicateNoEdi();
    ApplyFormLook(*this);
    SetCaption(QStringLiteral("Virements CDCNet-EDI depuis le ") + StoredLinesStartText());
    lowerBound_ = QDate::fromString(StoredLinesStartText(), QStringLiteral("dd/MM/yyyy"));
    Combo1->setEnabled(false);
    Combo2->setEnabled(false);
    fillJournals();
    for (int i = 0; i < HistoryStateCount; ++i)
        Combo2->addItem(QString::fromUtf8(HistoryStateOf(i).item));
    if (MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VRTVALID WHERE ISUPPOSEOK=1")).Eof())
        Combo2->removeItem(7);
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(0);
    for (int i = 0; i < 4; ++i)
        Check1_Click(i);
    PontrelSSDBGrid1();
    Combo2_Click();
    Combo1->setEnabled(true);
    Combo2->setEnabled(true);
}

void FEdiHisto::Unloaded()
{
    regenerate_ = false;
}

void FEdiHisto::fillJournals()
{
    const CurrentUserRecord& user = CurrentUser();
    const QString pattern = user.PROFIL != 1 && user.COMPTA4 != 1 ? QStringLiteral("54*") : QStringLiteral("5*");
    Combo1->addItem(QStringLiteral("Tous"), 0);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM CPT WHERE TYPE=2 AND NCPT LIKE ? AND NCPT NOT LIKE '53*' AND NCPT NOT LIKE '511*' "
                       "AND NCPT NOT LIKE '541*' ORDER BY JL"),
        0, {pattern});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString jl = VariantText(rs.Value(QStringLiteral("JL")));
        if (IsCdcJournal(jl, false))
            Combo1->addItem(jl + u' ' + VariantText(rs.Value(QStringLiteral("LIB"))), jl.toInt());
    }
}

void FEdiHisto::PontrelSSDBGrid1()
{
    SSDBGrid1->setUpdatesEnabled(false);
    SetRequestColumns(*SSDBGrid1, historyColumns);
    SSDBGrid1->setUpdatesEnabled(true);
}

void FEdiHisto::SetRecordSource(const QString& sql, const QList<platform::Variant>& parameters, const QString& dateField)
{
    recordSource_ = sql;
    parameters_ = parameters;
    dateField_ = dateField;
    SSDBGrid1->setRowCount(0);
    const bool deleted = Combo2->currentIndex() == 6;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, 0, parameters);
    bool hasDate = !dateField.isEmpty() && dateField != QLatin1String("DATECREA");
    const platform::db::FieldCollection fields = rs.Fields();
    for (int f = 0; dateField.isEmpty() && f < fields.Count(); ++f)
        hasDate = hasDate || fields[f].Name() == QLatin1String("DATE");
    for (int row = 0; !rs.Eof(); rs.MoveNext(), ++row) {
        SSDBGrid1->insertRow(row);
        const auto put = [&](int column, const QString& text) { SetRequestCell(*SSDBGrid1, row, column, text, historyColumns); };
        const double noEcr = VariantNumber(rs.Value(QStringLiteral("NOECR")));
        put(ColNoEcr, noEcr > 800000 ? (deleted ? QString() : QStringLiteral("SAS")) : FormatNum(noEcr, QStringLiteral("000000")));
        SSDBGrid1->item(row, ColNoEcr)->setData(Qt::UserRole, int(VariantNumber(rs.Value(QStringLiteral("NUM")))));
        put(ColNoEdi, VariantText(rs.Value(QStringLiteral("NOEDI"))));
        // Pending rows are dated by their creation; processed ones by their accounting date.
        const platform::Variant date = rs.Value(hasDate ? QStringLiteral("DATE") : QStringLiteral("DATECREA"));
        put(ColDate, date.isNull() || date.isEmpty() ? QString() : platform::DateOfSerial(date.number()).toString(QStringLiteral("dd/MM/yyyy")));
        put(ColAccount, accountText(qint32(VariantNumber(rs.Value(QStringLiteral("NUMCPT"))))));
        put(ColAmount, FormatNum(rs.Value(QStringLiteral("MT")), AmountFormat()));
        put(ColBenef, VariantText(rs.Value(QStringLiteral("BENEF"))));
        put(ColTotal, FormatNum(rs.Value(QStringLiteral("TOT")), AmountFormat()));
        put(ColPiece, VariantText(rs.Value(QStringLiteral("PIECE"))));
        const QString etat = VariantText(rs.Value(QStringLiteral("ETAT")));
        const platform::Variant presumed = GetField(rs, QStringLiteral("ISUPPOSEOK"));
        put(ColState, HistoryStateText(etat, VariantText(presumed)));
        const int indice = int(VariantNumber(rs.Value(QStringLiteral("INDICE"))));
        put(9, VariantText(rs.Value(QStringLiteral("MULTI"))));
        put(10, QString::number(indice));
        put(11, VariantText(rs.Value(QStringLiteral("NUMCPT"))));
        put(12, etat);
        put(13, VariantText(presumed));
        if (indice > 1) {
            for (const int column : {int(ColNoEcr), int(ColNoEdi), int(ColDate), int(ColTotal)})
                SSDBGrid1->item(row, column)->setText(QString());
        }
    }
    // The request number tells a pending transfer, the entry number a processed one.
    const bool prepared = Combo2->currentIndex() == 0;
    SSDBGrid1->setColumnHidden(ColNoEdi, !prepared);
    SSDBGrid1->setColumnHidden(ColNoEcr, prepared);
    if (SSDBGrid1->rowCount() > 0)
        SSDBGrid1->setCurrentCell(0, ColBenef);
}

bool FEdiHisto::ValidControl(QLineEdit& box, QString& /*message*/)
{
    const QString tag = box.property("tag").toString().toUpper();
    QString text = box.text();
    if (tag == QLatin1String("CPTE"))
        account_ = 0;
    if (text.isEmpty())
        return true;
    if (tag == QLatin1String("CPTE")) {
        // The account search, silent when the text names one account only.
        const qint32 found = FindCpt(text.trimmed(), false, false);
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {found});
        account_ = found > 0 && !rs.Eof() ? found : 0;
        box.setText(account_ > 0 ? GetCptCode(rs) : QString());
    } else if (tag == QLatin1String("MT") || tag == QLatin1String("TOL1"))
        box.setText(FormatNum(ParseMt(text), AmountFormat()));
    else if (tag == QLatin1String("TOL2"))
        box.setText(QString::number(qint64(platform::Val(text))));
    else if (tag == QLatin1String("DATE"))
        box.setText(IsDateInExercice(text) ? text : QString());
    return true;
}

void FEdiHisto::Check1_Click(int index)
{
    const bool on = Check1[index].isChecked();
    const QList<int> boxes = index == 0 ? QList<int>{0} : index == 1 ? QList<int>{1} : index == 2 ? QList<int>{3, 4} : QList<int>{5, 6};
    for (const int box : boxes) {
        Text1[box].setEnabled(on);
        if (!on)
            Text1[box].clear();
    }
    if (index == 1 && !on)
        account_ = 0;
    if (on)
        Text1[boxes.first()].setFocus();
}

void FEdiHisto::Combo2_Click()
{
    const int index = Combo2->currentIndex();
    Command1[3].setEnabled(index > 0);
    Command1[4].setEnabled(index >= 1 && index <= 6);
    if (index == 5)
        Command1[4].setText(QStringLiteral("Exporter l'avis d'erreur"));
    else if (index == 6)
        Command1[4].setText(QStringLiteral("Exporter l'avis de refus"));
    else if (index >= 0 && index <= 4)
        Command1[4].setText(QStringLiteral("Exporter l'avis d'opéré"));
    Command1_Click(0);
}

void FEdiHisto::Frame1_RightClick()
{
    regenerate_ = !regenerate_;
    for (const int i : {2, 3}) {
        QFont font = Command1[i].font();
        font.setBold(regenerate_);
        Command1[i].setFont(font);
    }
}

bool FEdiHisto::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Frame1 && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        Frame1_RightClick();
        return true;
    }
    return platform::ui::Window::eventFilter(watched, event);
}

QMenu* FEdiHisto::PopupMenu()
{
    if (!popup_) {
        popup_ = new QMenu(this);
        popup_->addAction(QStringLiteral("Attacher à une écriture..."), this, [this] { AttacheEcriture(); });
    }
    return popup_;
}

void FEdiHisto::AttacheEcriture()
{
    const int row = SSDBGrid1->currentRow();
    if (row < 0)
        return;
    const TransferTable which = currentTable() == QLatin1String("VRTVALID") ? TransferTable::Processed : TransferTable::Pending;
    if (kvb::AttacheEcriture(which, SSDBGrid1->item(row, ColNoEcr)->data(Qt::UserRole).toInt()))
        SetRecordSource(recordSource_, parameters_, dateField_);
}

// The table of the current search: the word after "FROM ".
QString FEdiHisto::currentTable() const
{
    const QString table = recordSource_.section(QStringLiteral("FROM "), 1).section(u' ', 0, 0).section(u',', 0, 0).trimmed().toUpper();
    return table.startsWith(QLatin1String("VRTVALID")) ? QStringLiteral("VRTVALID") : QStringLiteral("VIREMENTS");
}

qint32 FEdiHisto::currentNum() const
{
    const int row = SSDBGrid1->currentRow();
    return row < 0 ? 0 : SSDBGrid1->item(row, ColNoEcr)->data(Qt::UserRole).toInt();
}

} // namespace kvb
