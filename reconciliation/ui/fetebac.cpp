#include "reconciliation/ui/fetebac.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/users/techintervention.h"
#include "payments/statement/bankstatementprint.h"
#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "reconciliation/ui/fpt.h"

#include <QAbstractTableModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kvb {

namespace {

struct FEtebacColumn {
    const char* caption;
    const char* field;
    int twips;
    Qt::Alignment alignment;
};

// The grid's sixteen columns; Débit and Crédit both show MONTANT, by its sign.
const FEtebacColumn fetebacColumns[] = {
    {"", "POINTE", 270, Qt::AlignCenter},
    {"Date", "DATE", 1000, Qt::AlignCenter},
    {"Libellé", "LIBELLE", 2280, Qt::AlignLeft | Qt::AlignVCenter},
    {"Valeur", "DATEVAL", 1000, Qt::AlignCenter},
    {"Pièce", "PIECE", 850, Qt::AlignCenter},
    {"Débit", "MONTANT", 1200, Qt::AlignRight | Qt::AlignVCenter},
    {"Crédit", "MONTANT", 1200, Qt::AlignRight | Qt::AlignVCenter},
    {"Donneur d'ordre", "NOMDOINI", 2400, Qt::AlignLeft | Qt::AlignVCenter},
    {"Nom du bénéficiaire", "NOMBENEFULT", 2400, Qt::AlignLeft | Qt::AlignVCenter},
    {"Nature", "CODENATPMT", 800, Qt::AlignCenter},
    {"Libellé nature de paiement", "LIBNATPMT", 3000, Qt::AlignLeft | Qt::AlignVCenter},
    {"Type", "CODETYPEPMT", 800, Qt::AlignCenter},
    {"Libellé type de paiement", "LIBTYPEPMT", 3000, Qt::AlignLeft | Qt::AlignVCenter},
    {"Contre-partie", "NOMCTP", 2400, Qt::AlignLeft | Qt::AlignVCenter},
    {"Identifiant créancier SEPA", "IDCREANCIERSEPA", 3600, Qt::AlignLeft | Qt::AlignVCenter},
    {"Identifiant du mandat", "IDMANDAT", 3600, Qt::AlignLeft | Qt::AlignVCenter},
};
constexpr int fetebacColumnCount = int(std::size(fetebacColumns));

const char fetebacOperations[] = "SELECT * FROM RELEVE WHERE ENREG='04' ORDER BY DTRELEVE,NUM";

QString fetebacDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// The statement's operations as the grid shows them, read again after each run.
class FEtebacModel : public QAbstractTableModel {
public:
    explicit FEtebacModel(QObject* parent) : QAbstractTableModel(parent) {}

    void Reload()
    {
        beginResetModel();
        rows_.clear();
        platform::db::Recordset rs = MainDb().OpenRecordset(QString::fromLatin1(fetebacOperations), platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext()) {
            Row row;
            row.pointed = RowNumber(rs, "POINTE") != 0;
            const double amount = RowNumber(rs, "MONTANT");
            for (int column = 1; column < fetebacColumnCount; ++column) {
                const char* field = fetebacColumns[column].field;
                if (column == 1 || column == 3)
                    row.texts << fetebacDate(RowDate(rs, field));
                else if (column == 5)
                    row.texts << (amount < 0 ? FormatNum(-amount, AmountFormat()) : QString());
                else if (column == 6)
                    row.texts << (amount > 0 ? FormatNum(amount, AmountFormat()) : QString());
                else
                    row.texts << RowText(rs, field);
            }
            rows_.append(row);
        }
        rs.Close();
        endResetModel();
    }
    bool Empty() const { return rows_.isEmpty(); }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : fetebacColumnCount; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        if (role == Qt::DisplayRole)
            return QString::fromUtf8(fetebacColumns[section].caption);
        if (role == Qt::TextAlignmentRole && (section == 5 || section == 6))
            return int(Qt::AlignCenter);
        return {};
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Row& row = rows_.at(index.row());
        if (role == Qt::CheckStateRole && index.column() == 0)
            return row.pointed ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::TextAlignmentRole)
            return int(fetebacColumns[index.column()].alignment);
        if (role != Qt::DisplayRole || index.column() == 0)
            return {};
        return row.texts.at(index.column() - 1);
    }

private:
    struct Row {
        bool pointed = false;
        QStringList texts;
    };
    QList<Row> rows_;
};

FEtebac::FEtebac(FPt& reconciliation)
    : platform::ui::Window(QStringLiteral("FEtebac")), reconciliation_(reconciliation), model_(new FEtebacModel(this))
{
    SetCaption(QStringLiteral("Releve ETEBAC"));
    auto* layout = new QVBoxLayout(this);
    auto* balances = new QHBoxLayout;
    const auto balanceFrame = [this, balances](const QString& caption, QLabel*& date, QLabel*& amount) {
        auto* frame = new QGroupBox(caption, this);
        auto* grid = new QGridLayout(frame);
        grid->addWidget(new QLabel(QStringLiteral("Date :"), frame), 0, 0);
        date = new QLabel(frame);
        grid->addWidget(date, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Solde :"), frame), 1, 0);
        amount = new QLabel(frame);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(amount, 1, 1);
        balances->addWidget(frame);
    };
    balanceFrame(QStringLiteral("Ancien solde"), lDateA, lSoldeA);
    balanceFrame(QStringLiteral("Nouveau solde"), lDateN, lSoldeN);
    layout->addLayout(balances);
    SSDBGrid1 = new QTableView(this);
    SSDBGrid1->setModel(model_);
    SSDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    SSDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    SSDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SSDBGrid1->verticalHeader()->hide();
    // Twips to pixels: 15 twips a pixel.
    for (int column = 0; column < fetebacColumnCount; ++column)
        platform::ui::SetColumnWidthToFit(*SSDBGrid1, column, fetebacColumns[column].twips / 15);
    layout->addWidget(SSDBGrid1, 1);
    auto* lower = new QHBoxLayout;
    lEtat = new QLabel(this);
    lower->addWidget(lEtat, 1);
    const QString captions[] = {QStringLiteral("Imprimer"), QStringLiteral("Pointer"), QStringLiteral("Tout supprimer")};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(captions[i], this);
        Command1.Add(i, button);
        lower->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        button->installEventFilter(this);
    }
    // Shown only while Ctrl is held down.
    Command1[2].hide();
    layout->addLayout(lower);
    SSDBGrid1->installEventFilter(this);
    installEventFilter(this);
}

FEtebac::~FEtebac() = default;

void FEtebac::OnLoad()
{
    ApplyFormLook(*this);
    resize(11025 / 15, 6075 / 15);
    lEtat->clear();
    closingWithOwner_ = false;
}

bool FEtebac::init()
{
    pointing_.reset();
    StatementBalances balances;
    if (!ReadStatementBalances(balances))
        return false;
    lDateA->setText(fetebacDate(balances.openingDate));
    lSoldeA->setText(QStringLiteral(" ") + FormatNum(balances.opening, AmountFormat()));
    lDateN->setText(fetebacDate(balances.closingDate));
    lSoldeN->setText(QStringLiteral(" ") + FormatNum(balances.closing, AmountFormat()));
    model_->Reload();
    if (!StatementBalancesConsecutive(balances))
        platform::ui::MsgBox(QStringLiteral("Les releves ne sont pas consécutifs !"), platform::ui::vbExclamation, QStringLiteral("Etebac"));
    if (reconciliation_.Session() != nullptr)
        pointing_ = std::make_unique<StatementPointing>(*reconciliation_.Session(), bPointeEDI);
    return true;
}

void FEtebac::Command1_Click(int index)
{
    if (index == 0)
        print();
    else if (index == 1)
        run();
    else if (index == 2)
        deleteEdiLines();
}

void FEtebac::run()
{
    if (pointing_ == nullptr)
        return;
    lEtat->clear();
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress != nullptr)
        progress->ShowCancellable(bPointeEDI ? QStringLiteral("Pointage 'CDCNet-EDI'") : QStringLiteral("Pointage 'ETEBAC'"));
    const QString etat = pointing_->Run([progress](const QString& text) {
        if (progress == nullptr)
            return false;
        progress->SetText(text);
        return progress->StopRequested();
    });
    if (progress != nullptr)
        progress->Unload();
    lEtat->setText(etat);
    model_->Reload();
    reconciliation_.RefreshPointing();
}

void FEtebac::print()
{
    if (model_->Empty())
        return;
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(windowTitle(), answer))
        return;
    platform::ui::Hourglass hourglass;
    platform::db::Recordset lines = MainDb().OpenRecordset(QString::fromLatin1(fetebacOperations), platform::db::dbOpenSnapshot);
    const bool printed =
        PrintReleveBancaire(lines, {lDateA->text(), lSoldeA->text(), lDateN->text(), lSoldeN->text()}, true, windowTitle());
    lines.Close();
    if (!printed)
        return;
    ClosePrintJob();
    DispatchPrintJob(answer);
}

void FEtebac::deleteEdiLines()
{
    if (!AskTechIntervention(QString(), 0))
        return;
    DeleteEdiStatementLines(lCompte);
    platform::ui::MsgBox(QStringLiteral("Suppression terminée !"), platform::ui::vbInformation, windowTitle());
    Unload(platform::ui::UnloadMode::Code);
}

void FEtebac::CloseWithReconciliation()
{
    closingWithOwner_ = true;
    Unload(platform::ui::UnloadMode::Code);
}

void FEtebac::QueryUnload(bool& cancel, platform::ui::UnloadMode /*mode*/)
{
    if (closingWithOwner_ || pointing_ == nullptr)
        return;
    const StatementClosing closing = StatementClosingOf(lEtat->text());
    if (closing == StatementClosing::Silent)
        return;
    const int answer = platform::ui::MsgBox(StatementClosingQuestion(closing),
                                            platform::ui::vbYesNoCancel | platform::ui::vbQuestion | platform::ui::vbDefaultButton2,
                                            QStringLiteral("Attention"));
    if (answer == platform::ui::vbCancel) {
        cancel = true;
        return;
    }
    if (answer == platform::ui::vbNo)
        pointing_->DepointReleve();
    else
        KeepStatementPointing(bPointeEDI ? QString() : lFName, lCompte);
    lEtat->clear();
    reconciliation_.RefreshPointing();
}

bool FEtebac::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease)
        Command1[2].hide();
    else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control)
        Command1[2].show();
    return platform::ui::Window::eventFilter(watched, event);
}

} // namespace kvb
