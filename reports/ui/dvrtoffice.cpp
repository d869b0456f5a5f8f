#include "reports/ui/dvrtoffice.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "entry/autoentries/financialtransfer.h"
#include "platform/uiservices/hourglass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace kvb {

namespace {

// The table's rows: caption, the field now, the field after (-1: none).
struct dvrtofficeRow {
    const char* caption;
    int now;
    int after;
};
constexpr dvrtofficeRow dvrtofficeRows[] = {
    {"A. Encaisse réglementée", 0, 6},
    {"B.   Fonds détenus", 3, 9},
    {"C.  Couverture des fonds détenus (A - B)", 4, 10},
    {"D.  Total des disponibilités", 5, 11},
    {"Montant de couverture maximum autorisé en C., soit 8% de B", 12, -1},
    {"Montant à virer du compte de dépôt obligatoire (A) au compte office (D)", 13, 14},
};

void dvrtofficeShow(QLineEdit& field, double value, bool red)
{
    field.setText(FormatNum(value, AmountFormat()));
    field.setStyleSheet(red ? QStringLiteral("color: #FF0000;") : QStringLiteral("color: #000000;"));
}

} // namespace

DVrtOffice::DVrtOffice(QWidget* parent) : platform::ui::Window(QStringLiteral("DVrtOffice"), parent)
{
    SetCaption(QStringLiteral("Simulation du 'Tableau de la couvertures des fonds et des disponibilités'"));
    auto* layout = new QVBoxLayout(this);
    auto* table = new QGridLayout;
    table->addWidget(new QLabel(QStringLiteral("Situation actuelle"), this), 0, 1);
    table->addWidget(new QLabel(QStringLiteral("Situation après virement"), this), 0, 2);
    int row = 1;
    for (const dvrtofficeRow& line : dvrtofficeRows) {
        table->addWidget(new QLabel(QString::fromUtf8(line.caption), this), row, 0);
        for (const auto& [index, column] : {std::pair{line.now, 1}, std::pair{line.after, 2}}) {
            if (index < 0)
                continue;
            auto* field = new QLineEdit(this);
            field->setObjectName(QStringLiteral("Text2_%1").arg(index));
            field->setReadOnly(true);
            field->setAlignment(Qt::AlignRight);
            Text2.Add(index, field);
            table->addWidget(field, row, column);
        }
        ++row;
    }
    layout->addLayout(table);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int index : {1, 2}) {
        auto* button = new QPushButton(index == 1 ? QStringLiteral("Virer") : QStringLiteral("Ok"), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(index));
        Command1.Add(index, button);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, index] {
            retVal = index;
            Hide();
        });
    }
    layout->addLayout(buttons);
}

void DVrtOffice::init(const QString& source, const QString& destination, double amount)
{
    const platform::ui::Hourglass busy;
    figures_ = SimulateCoverage(source, destination, amount);
    MaintainTDB();
}

void DVrtOffice::MaintainTDB()
{
    const CoverageFigures& f = figures_;
    const double cNow = f.aNow - f.b;
    const double cAfter = f.aAfter - f.b;
    const double now[] = {f.aNow, 0, 0, f.b, cNow, f.dNow};
    const double after[] = {f.aAfter, 0, 0, f.b, cAfter, f.dAfter};
    for (int index : {0, 3, 4, 5}) {
        dvrtofficeShow(Text2[index], now[index], now[index] < 0);
        dvrtofficeShow(Text2[index + 6], after[index], after[index] < 0);
    }
    dvrtofficeShow(Text2[12], f.maximum, f.maximum < ParseMt(Text2[10].text()));
    dvrtofficeShow(Text2[13], f.toTransferNow, false);
    dvrtofficeShow(Text2[14], f.toTransferAfter, false);
}

void InstallFundsCoverageSimulation()
{
    FundsCoverageSimulator() = [](const QString& source, const QString& destination, double amount, bool show) {
        DVrtOffice dialog;
        dialog.Load();
        dialog.init(source, destination, amount);
        if (show)
            dialog.Show(platform::ui::ShowMode::Modal);
        const CoverageAnswer answer{dialog.retVal == 1, dialog.Figures().toTransferNow};
        dialog.Unload();
        return answer;
    };
}

} // namespace kvb
