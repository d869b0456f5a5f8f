#include "accounts/ui/tabs/landincometab.h"

#include "accounts/landincome/landincomeservices.h"
#include "accounts/ui/tabs/ddeclajust.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/controls/fixedgridcolumns.h"
#include "core/amounts/amounts.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/doevents.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"

#include <QGridLayout>
#include <QLabel>

namespace kvb {

namespace {

enum : int { rfNumber = 1, rfLabel = 2, rfValue = 3, rfAdjustment = 4, rfTotal = 5, rfKey = 6, rfDetail = 7 };

QString landincometabField(const FCpt& window, const char* field)
{
    const platform::Variant value = GetField(window.cptRs, QString::fromLatin1(field));
    return value.isNull() ? QString() : platform::CStr(value);
}

} // namespace

LandIncomeTab::LandIncomeTab(FCpt& window, QTableWidget& grid, int tab)
    : QWidget(&window), ComboLot(new QComboBox(this)), BuildingLabel(new QLabel(QStringLiteral("Immeuble"), this)),
      MSFlexGrid3(&grid), window_(window), tab_(tab)
{
    ComboLot->setObjectName(QStringLiteral("ComboLot"));
    auto* adjust = new QPushButton(QStringLiteral("Ajuster..."), this);
    adjust->setObjectName(QStringLiteral("Command4_0"));
    adjust->setEnabled(false);
    Command4.Add(0, adjust);
    SetFixedGridColumns(*MSFlexGrid3,
                        {QStringLiteral("*"), QString(), QStringLiteral("Rubrique"), QStringLiteral("En compta"),
                         QStringLiteral("Ajustement"), QStringLiteral("Mt imprimé"), QStringLiteral("CALCUL"), QStringLiteral("LIB")},
                        {0, 600, 4180, 1250, 1250, 1250, 0, 0});
    MSFlexGrid3->setWordWrap(true);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(BuildingLabel, 0, 0);
    layout->addWidget(ComboLot, 0, 1);
    layout->addWidget(adjust, 0, 2);
    layout->setColumnStretch(1, 1);
    layout->addWidget(MSFlexGrid3, 1, 0, 1, 3);
    connect(ComboLot, &QComboBox::activated, this, [this] { RFLoad(); });
    connect(adjust, &QPushButton::clicked, this, [this] { Command4_Click(0); });
    connect(MSFlexGrid3, &QTableWidget::cellClicked, this, [this](int row) { MSFlexGrid3_Click(row); });
    connect(MSFlexGrid3, &QTableWidget::cellDoubleClicked, this, [this](int row) { MSFlexGrid3_DblClick(row); });
    connect(window.SSTab1, &QTabWidget::currentChanged, this, [this](int current) {
        if (current == tab_)
            RFInit();
    });
}

void LandIncomeTab::AccountShown()
{
    if (window_.SSTab1->currentIndex() == tab_)
        RFInit();
}

void LandIncomeTab::RFInit()
{
    platform::ui::SetHourglass(true);
    ComboLot->clear();
    choices_.clear();
    rows_.clear();
    MSFlexGrid3->setRowCount(0);
    item_ = LandIncomeItem();
    item_.owner = qint32(platform::Val(landincometabField(window_, "NUM")));
    item_.rentOwner = landincometabField(window_, "CLASSE") == QLatin1String("4112");
    if (platform::Val(landincometabField(window_, "INDIV")) == 0 && item_.owner > 0) {
        const LandIncomeRoutines& routines = LandIncomeServices();
        if (routines.CalculDeclRF)
            routines.CalculDeclRF(item_.owner, !item_.rentOwner);
        choices_ = item_.rentOwner ? RentOwnerBuildings(item_.owner) : FarmOwnerLeases(item_.owner);
    }
    for (const LandIncomeChoice& choice : choices_)
        ComboLot->addItem(choice.text, choice.num);
    if (!choices_.empty()) {
        platform::ui::DoEvents();
        ComboLot->setCurrentIndex(0);
        RFLoad();
    }
    platform::ui::SetHourglass(false);
}

void LandIncomeTab::RFLoad()
{
    const int index = ComboLot->currentIndex();
    if (index < 0 || index >= int(choices_.size()))
        return;
    item_.item = choices_[std::size_t(index)].num;
    item_.share = LandIncomeChoiceShare(choices_[std::size_t(index)], !item_.rentOwner);
    const QString path = platform::MapPath(GetDataFolder() + QStringLiteral("Gestion\\declrf.txt"));
    rows_ = RFLoadRows(ReadDeclRfTemplate(path, LandIncomeYear(), item_.share), item_);
    selected_ = -1;
    Command4[0].setEnabled(false);
    showRows();
}

void LandIncomeTab::RFTot()
{
    kvb::RFTot(rows_, item_);
    showRows();
}

void LandIncomeTab::showRows()
{
    MSFlexGrid3->setUpdatesEnabled(false);
    MSFlexGrid3->clearSelection();
    MSFlexGrid3->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        const LandIncomeRow& row = rows_[std::size_t(r)];
        const QString key = row.formula.isEmpty() ? row.key : row.key + QLatin1Char('/') + row.formula;
        const QString texts[] = {QString(), row.number, row.label, row.value, row.adjustment, row.total, key, row.detail};
        for (int c = 0; c < 8; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            item->setTextAlignment((c >= rfValue && c <= rfTotal ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            if (!row.formula.isEmpty() && c >= rfValue && c <= rfTotal)
                item->setForeground(Qt::darkGray);
            MSFlexGrid3->setItem(r, c, item);
        }
    }
    MSFlexGrid3->resizeRowsToContents();
    MSFlexGrid3->setUpdatesEnabled(true);
}

void LandIncomeTab::MSFlexGrid3_Click(int row)
{
    selected_ = row;
    MSFlexGrid3->selectRow(row);
    Command4[0].setEnabled(row >= 0 && row < int(rows_.size()) && RFAdjustable(rows_[std::size_t(row)]));
}

void LandIncomeTab::MSFlexGrid3_DblClick(int row)
{
    MSFlexGrid3_Click(row);
    if (Command4[0].isEnabled())
        Command4_Click(0);
}

void LandIncomeTab::Command4_Click(int index)
{
    if (index != 0 || selected_ < 0 || selected_ >= int(rows_.size()))
        return;
    LandIncomeRow& row = rows_[std::size_t(selected_)];
    const QString refusal = RFAdjustRefusal(row);
    if (!refusal.isEmpty()) {
        platform::ui::MsgBox(refusal, platform::ui::vbInformation, QStringLiteral("Ajustement de la déduction forfaitaire"));
        return;
    }
    DDeclAjust dialog;
    dialog.Load();
    dialog.init(QStringLiteral("Détail de l'ajustement de la rubrique n°") + row.number, row.detail,
                landincometabField(window_, "CLASSE"), row.number == QLatin1String("224"));
    if (item_.rentOwner)
        dialog.InitLot(item_.item);
    dialog.Show(platform::ui::ShowMode::Modal);
    if (dialog.retVal == 1) {
        row.detail = dialog.GetAjustDet();
        row.adjustment = FormatNum(SumDetailRF(row.detail), AmountFormat());
        RFStoreAdjustment(item_, row);
        const bool refreshAid = item_.rentOwner
                                && (row.key == QLatin1String("RFL07") || row.key == QLatin1String("RFL09")
                                    || row.key == QLatin1String("RFL14"));
        if (refreshAid && LandIncomeServices().CalculDeclRF) {
            LandIncomeServices().CalculDeclRF(item_.owner, false);
            RFLoad();
        } else {
            RFTot();
        }
    }
    dialog.Unload();
}

} // namespace kvb
