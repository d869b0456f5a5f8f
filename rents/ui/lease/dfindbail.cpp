#include "rents/ui/lease/dfindbail.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/menus/statushelp.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/vb/variant/conversions.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kvb {

namespace {

const std::vector<RentFindDialog::Column> dfindbailColumns{{"N°bail", 600, true},  {"Propriétaire", 3600, false},
                                                           {"Locataire", 3600, false}, {"Echéance", 1200, false},
                                                           {"", 0, false},         {"", 0, false},
                                                           {"", 0, false}};

constexpr int dfindbailEndedRole = Qt::UserRole + 1;

} // namespace

DFindBail::DFindBail()
    : RentFindDialog(QStringLiteral("DFindBail"), QStringLiteral("Recherche d'un bail"), QStringLiteral("Nouveau compte..."), false),
      Command3(new QPushButton(QStringLiteral("Annuler"), this))
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, new QLabel(QStringLiteral("Bail à rechercher :"), this));
    connect(Command2, &QPushButton::clicked, this, [this] { Answer(QStringLiteral("-2")); });
    connect(Command3, &QPushButton::clicked, this, [this] { Hide(); });
    SetColumns(dfindbailColumns);
}

void DFindBail::OnLoad()
{
    RentFindDialog::OnLoad();
    res = QStringLiteral("0");
}

void DFindBail::Unloaded()
{
    RentFindDialog::Unloaded();
    SetStatusHelp(QString());
}

void DFindBail::OnCommand(const QString& name, const QString& argument)
{
    if (!argument.isEmpty())
        return;
    if (name == QLatin1String("INIT"))
        SetColumns(dfindbailColumns);
    else if (name == QLatin1String("FIND"))
        find();
}

void DFindBail::Chercher()
{
    command(QStringLiteral("FIND"));
}

void DFindBail::find()
{
    const QString text = Text1->text().trimmed();
    Text1->setText(text);
    Text1->selectAll();
    if (text.isEmpty())
        return;
    const RentSearchQuery query = LeaseSearchQuery(text, iGestion == 2 ? LeaseGestion::Farm : LeaseGestion::Rents);
    const QDate workDate = ValueDate(GetWorkDate());
    SSDBGrid1->setRowCount(0);
    const QString amountFormat = AmountFormat();
    const QFont ended = [this] {
        QFont font = SSDBGrid1->font();
        font.setItalic(true);
        return font;
    }();
    for (const FoundLease& lease : RunLeaseSearch(MainDb(), query, workDate)) {
        const int row = AddRow({lease.noBail, lease.owner, lease.tenant, FormatNum(lease.due, amountFormat), QString::number(lease.numProp),
                                QString::number(lease.numLoc), QString::number(lease.num)},
                               lease.num);
        SSDBGrid1->item(row, 3)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SSDBGrid1->item(row, 0)->setData(dfindbailEndedRole, lease.ended);
        if (lease.ended) {
            // "PARTI": the lease has ended.
            for (int col = 0; col < SSDBGrid1->columnCount(); ++col) {
                if (QTableWidgetItem* item = SSDBGrid1->item(row, col)) {
                    item->setForeground(Qt::darkGray);
                    item->setFont(ended);
                }
            }
        }
    }
    if (ResultCount() == 0) {
        res = QStringLiteral("-1");
        GridCaption->setText(QStringLiteral("Aucun compte trouvé..."));
        return;
    }
    GridCaption->setText(query.caption);
    SelectFirstRow();
    SSDBGrid1->setFocus();
}

bool DFindBail::RowEnded(int row) const
{
    const QTableWidgetItem* item = SSDBGrid1->item(row, 0);
    return item != nullptr && item->data(dfindbailEndedRole).toBool();
}

void DFindBail::ChooseRow(int row)
{
    if (row < 0 || row >= ResultCount())
        return;
    res = QString::number(ResultNum(row));
    DoEventsGuarded();
    Hide();
}

bool DFindBail::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1) {
        if (event->type() == QEvent::FocusIn) {
            Text1->selectAll();
            SetStatusHelp(QStringLiteral("<*nom> recherche contenant le nom - < = xxx > recherche par sur le total de l'avis d'échéance"));
        } else if (event->type() == QEvent::FocusOut) {
            SetStatusHelp(QString());
        }
    }
    return RentFindDialog::eventFilter(watched, event);
}

} // namespace kvb
