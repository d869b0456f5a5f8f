#include "entry/ui/vat/dtvasld.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "entry/ui/grid/fsaisie.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/msgbox.h"

#include <QGridLayout>
#include <QGroupBox>

namespace kvb {

namespace {

const QString dtvasldCaption = QStringLiteral("Solde comptes TVA");

} // namespace

DTvaSld::DTvaSld(FSaisie& entry, QWidget* parent) : NavAutoEntryWindow(QStringLiteral("DTvaSld"), entry, parent)
{
    SetCaption(dtvasldCaption);
    auto* frame = new QGroupBox(QStringLiteral("Solde des comptes TVA"), this);
    auto* grid = new QGridLayout(frame);
    const char* captions[] = {"TVA Collectée", "TVA Déductible", "TVA s/immo", "TVA s/participations", "TVA à payer",
                              "Journal",       "Pièce",          "Montant"};
    const int lengths[] = {8, 8, 8, 8, 8, 2, 8, 15};
    for (int i = 0; i < 8; ++i) {
        QLineEdit* box = addField(i, frame, lengths[i]);
        const int row = i < 5 ? i : i + 2;
        grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), frame), row, 0);
        grid->addWidget(box, row, 1);
        if (i < 5) {
            Label2.Add(i, new QLabel(frame));
            Label4.Add(i, new QLabel(frame));
            Label4[i].setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(&Label2[i], row, 2);
            grid->addWidget(&Label4[i], row, 3);
        }
    }
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(frame);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1.Add(i, option);
        grid->addWidget(option, 5, 1 + i);
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    Check1 = new QCheckBox(QStringLiteral("Règlement automatique"), frame);
    grid->addWidget(Check1, 6, 1, 1, 2);
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    LayOutFrameAndCommands(frame, Command1, {{0, QStringLiteral("Ok")}, {2, QStringLiteral("Annuler")}});
    resize(620, 380);
}

void DTvaSld::OnLoad()
{
    ApplyFormLook(*this);
}

bool DTvaSld::init()
{
    const QDate accounting = ValueDate(ReadPref(Pref::DateComptable));
    for (int i = 0; i < 2; ++i) {
        monthEnds_[size_t(i)] = VatBalance::MonthEnd(accounting, i);
        Option1[i].setText(monthEnds_[size_t(i)].toString(QStringLiteral("MM/yyyy")));
    }
    Check1->setChecked(false);
    Check1_Click();
    Option1[0].setChecked(true);
    Option1_Click(0);
    return true;
}

void DTvaSld::Option1_Click(int index)
{
    platform::ui::Hourglass busy;
    balance_.Compute(monthEnds_[size_t(index)]);
    for (int r = 0; r < 5; ++r)
        showRow(r);
    Text1[7].setText(balance_.Amount());
}

void DTvaSld::showRow(int r)
{
    const VatRow& row = balance_.Rows()[size_t(r)];
    Text1[r].setText(row.account);
    Label2[r].setText(row.name);
    // No value without an account; the VAT payable is shown all the same when 44550000 is missing.
    const bool valued = row.num != 0 || (r == 4 && row.account.isEmpty());
    Label4[r].setText(valued ? FormatNum(row.value, AmountFormat()) : QString());
}

void DTvaSld::Check1_Click()
{
    const bool on = Check1->isChecked();
    Text1[5].setEnabled(on);
    Text1[6].setEnabled(on);
    if (!on) {
        Text1[5].clear();
        Text1[6].clear();
        return;
    }
    Text1[5].setText(ReadPref(Pref::JlCompteOffice).trimmed());
    Text1[5].selectAll();
    Text1[5].setFocus();
}

bool DTvaSld::validField(int index, QString& prompt)
{
    if (index < 5) {
        balance_.ValidRow(index, Text1[index].text().trimmed());
        showRow(index);
        if (index == 4)
            Text1[7].setText(balance_.Amount());
        return true;
    }
    if (!Check1->isChecked() || index == 7)
        return true;
    QString text = Text1[index].text();
    prompt = index == 5 ? VatBalance::ValidJournal(text) : balance_.ValidPiece(text);
    Text1[index].setText(text);
    return prompt.isEmpty();
}

void DTvaSld::FormatSoldes()
{
    for (int r = 0; r < 5; ++r)
        showRow(r);
}

void DTvaSld::Command1_Click(int index)
{
    if (index != 0) {
        Hide();
        return;
    }
    QString prompt;
    if (!validField(6, prompt) || !(prompt = balance_.OkRefusal()).isEmpty()) {
        MsgSaisieIncorrecteEcr(prompt);
        Text1[6].selectAll();
        Text1[6].setFocus();
        return;
    }
    EntryGrid& grid = entry_.Model();
    const std::vector<PostingLine> lines = balance_.Lines(
        grid.Grid().typing.noEcr, {Check1->isChecked(), Text1[5].text().trimmed(), Text1[6].text(), Text1[7].text()});
    AppendToEntryGrid(lines);
    Hide();
}

void OpenDTvaSld(QMdiArea* area)
{
    RunAutoEntryWindow(area, [](FSaisie& entry) { return new DTvaSld(entry); });
}

} // namespace kvb
