/*
 * Lists issued cheques that are still undebited and starts the printing or the letter for them.
 * SetData is the only place that reads the list: the date, the journal box, the activation of the
 * window and init all go through it. It replaces lines_, which the grid model reads through a
 * pointer and which the buttons use for the current row or for the whole list. init must set the
 * filters before its first SetData, since the query is built from what the controls show.
 */
#include "payments/ui/cheques/fchnondeb.h"

#include "accounts/bank/rbqrebuild.h"
#include "core/amounts/exercicedate.h"
#include "core/records/prefs/prefs.h"
#include "core/ui/forms/windows/formlook.h"
#include "core/ui/forms/windows/formplace.h"
#include "core/ui/forms/keyboard/typedfields.h"
#include "letters/ui/startletterforcpt.h"
#include "payments/printlog/lcriduplicate.h"
#include "payments/ui/listgrid.h"
#include "payments/ui/cheques/undebitedgridmodel.h"
#include "payments/undebited/undebitedprint.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/msgbox.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/conversions.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace kvb {

namespace {

const QString fchnondebCaption = QStringLiteral("Chèques émis non débités");

// The window as designed, and the tops of what lies under the grid, in twips.
constexpr int fchnondebHeight = 7800;
// These heights follow from each other: the grid starts at 600 and ends at 6600, the buttons run
// from 6700 to 7075, and the legend starts at 7200. A change to one must leave room for the next.
constexpr int fchnondebGridHeight = 6000;
constexpr int fchnondebButtonsTop = 6700;
constexpr int fchnondebLegendTop = 7200;

} // namespace

FChNonDeb::FChNonDeb()
    : Window(QStringLiteral("FChNonDeb"))
    , Text1_0(new QLineEdit(this))
    , ComboSel(new QComboBox(this))
    , SSDBGrid1(new QTableView(this))
    , Label4(new QLabel(QStringLiteral("La fonction 'Duplicata' est disponible pour les lignes apparaissant en vert."), this))
    , model_(new UndebitedGridModel(this))
{
    resize(platform::ui::TwipsToPixelsX(11100), platform::ui::TwipsToPixelsY(fchnondebHeight));
    auto* dateLabel = new QLabel(QStringLiteral("Date d'émission antérieure au "), this);
    PlaceInTwipsOn(*dateLabel, 120, 150, 3000, 300);
    PlaceInTwipsOn(*Text1_0, 3140, 120, 1200, 315);
    UpperCaseTyping(*Text1_0);
    connect(Text1_0, &QLineEdit::editingFinished, this, [this] { ValidControl(); });
    auto* journalLabel = new QLabel(QStringLiteral("Journal"), this);
    PlaceInTwipsOn(*journalLabel, 4600, 150, 800, 300);
    PlaceInTwipsOn(*ComboSel, 5400, 120, 4000, 315);
    // activated comes from the user's choice only, so filling the box in init does not list the
    // cheques once per item.
    connect(ComboSel, &QComboBox::activated, this, [this] { SetData(); });

    PlaceInTwipsOn(*SSDBGrid1, 120, 600, 10800, fchnondebGridHeight);
    SetUpListGrid(*SSDBGrid1, *model_, &UndebitedGridModel::ColumnWidth);
    // Same action as the "Duplicata..." button, which SetData disables when the list is empty;
    // this path needs its own test.
    connect(SSDBGrid1, &QTableView::doubleClicked, this, [this] {
        if (!lines_.isEmpty())
            Command1_Click(1);
    });

    const char* const buttons[] = {"Imprimer la liste des duplicata...", "Duplicata...", "Imprimer la liste...", "Courrier..."};
    // The first caption is long: its button takes the room it needs.
    const int lefts[] = {120, 3600, 5400, 7600};
    const int widths[] = {3400, 1700, 2100, 1700};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(buttons[i]), this);
        PlaceInTwipsOn(*button, lefts[i], fchnondebButtonsTop, widths[i], 375);
        Command1.Add(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Label4->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0)"));
    PlaceInTwipsOn(*Label4, 120, fchnondebLegendTop, 8000, 300);
    Label4->setVisible(false);
}

// RBQ is rebuilt before anything is listed, so that SetData reads it up to date.
bool FChNonDeb::init()
{
    ApplyFormLook(*this);
    RebuildRbq(0);
    SetCaption(fchnondebCaption);
    // At the top left of the main window, down to the bottom of its area.
    PlaceFormAtTop(*this, 200);
    // addMonths keeps to the end of a shorter month: 31/08/2023 less 6 months gives 28/02/2023. A
    // preference that is not a date leaves the field empty.
    const QDate today = QDate::fromString(ReadPref(Pref::DateComptable), QStringLiteral("dd/MM/yyyy"));
    Text1_0->setText(today.isValid() ? today.addMonths(-6).toString(QStringLiteral("dd/MM/yyyy")) : QString());
    ComboSel->clear();
    // "Tous" has to stay the first item, because SetData and ImprListe take index 0, or no
    // selection, as no journal chosen.
    ComboSel->addItem(QStringLiteral("Tous"), 0);
    for (const UndebitedJournal& journal : UndebitedJournals())
        ComboSel->addItem(journal.text, journal.number);
    ComboSel->setCurrentIndex(0);
    SetData();
    return true;
}

void FChNonDeb::changeEvent(QEvent* event)
{
    Window::changeEvent(event);
    // Qt sends ActivationChange on losing the activation too; isActiveWindow keeps only the gain.
    if (event->type() == QEvent::ActivationChange && !IsMdiChild() && isActiveWindow())
        Form_Activate();
}

void FChNonDeb::Form_Activate()
{
    // An activation can arrive before init has set the caption; nothing is listed until then.
    if (!IsLoaded() || Caption().isEmpty())
        return;
    // The row is noted first because SetData selects row 0. It is the position that is kept, not
    // the cheque: from row 5, a new list of 4 lines stays on its first row.
    const int row = SSDBGrid1->currentIndex().isValid() ? SSDBGrid1->currentIndex().row() : 0;
    SetData();
    if (row > 0 && row < lines_.size())
        SSDBGrid1->selectRow(row);
}

void FChNonDeb::resizeEvent(QResizeEvent* event)
{
    Window::resizeEvent(event);
    // Added equally to the grid's height and to the tops below it, so the gaps are kept. At 9000
    // twips extra is 1200: grid 7200 high, buttons at 7900, legend at 8400. Under the designed
    // height it is 0 and nothing moves up.
    const int extra = std::max(0, platform::ui::PixelsToTwipsY(height()) - fchnondebHeight);
    SSDBGrid1->resize(SSDBGrid1->width(), platform::ui::TwipsToPixelsY(fchnondebGridHeight + extra));
    for (QPushButton* button : Command1.Elements())
        button->move(button->x(), platform::ui::TwipsToPixelsY(fchnondebButtonsTop + extra));
    Label4->move(Label4->x(), platform::ui::TwipsToPixelsY(fchnondebLegendTop + extra));
}

QDate FChNonDeb::before() const
{
    // An empty or unreadable text gives an invalid QDate, which is passed on as it is.
    return QDate::fromString(Text1_0->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void FChNonDeb::SetData()
{
    // Val reads the number at the start of the item's text, so each journal's text must begin with
    // its number: one starting with "51 " gives 51.
    const int journal = ComboSel->currentIndex() <= 0 ? 0 : int(platform::Val(ComboSel->currentText()));
    lines_ = ListUndebitedCheques(journal, before());
    // The model keeps the address of lines_, which does not change; this call is what makes the
    // grid read the new content.
    model_->SetLines(&lines_);
    const bool any = !lines_.isEmpty();
    if (any)
        SSDBGrid1->selectRow(0);
    for (int i = 0; i < 4; ++i)
        Command1[i].setEnabled(any);
    Label4->setVisible(std::any_of(lines_.cbegin(), lines_.cend(), [](const UndebitedLine& line) { return line.logged; }));
}

bool FChNonDeb::ValidControl()
{
    // An empty date is accepted as it is. The check may empty the field, so it has to come before
    // SetData reads it.
    if (!Text1_0->text().trimmed().isEmpty())
        EmptyUnlessDateInExercice(*Text1_0);
    SetData();
    return true;
}

const UndebitedLine* FChNonDeb::current() const
{
    // With no current row the first one is used, and an empty list gives null. The pointer leads
    // into lines_ and is good only until the next SetData.
    const int row = SSDBGrid1->currentIndex().isValid() ? SSDBGrid1->currentIndex().row() : 0;
    return row < lines_.size() ? &lines_[row] : nullptr;
}

void FChNonDeb::Command1_Click(int index)
{
    if (index == 0 || index == 2) {
        ImprListe(index == 0);
        return;
    }
    const UndebitedLine* line = current();
    if (line == nullptr)
        return;
    if (index == 1) {
        if (!PrintLcriDuplicata(UndebitedLogRow(*line)))
            platform::ui::MsgBox(QStringLiteral("Ce duplicata n'est pas disponible car il s'agit d'une édition antérieure à la "
                                                "fonctionnalité 'Duplicata', ou d'un chèque manuel !"),
                                 platform::ui::vbInformation, QStringLiteral("Duplicata"));
        return;
    }
    platform::ui::Hourglass busy;
    // line is not used past this call: closing the message box below can reactivate the window,
    // and Form_Activate then replaces lines_.
    const UndebitedLetter letter = UndebitedLetterFor(*line);
    if (!letter.addressFromLog)
        platform::ui::MsgBox(QStringLiteral("L'adresse du chèque n'est pas disponible car il s'agit d'un chèque 'manuel', ou "
                                            "'automatique' mais antérieur au stockage de la liste des chèques édités !\r\n\r\n"
                                            "Le programme va utiliser la dernière adresse connue inscrite dans le compte."),
                             platform::ui::vbInformation, QStringLiteral("Courrier"));
    // The letter is started in both cases; the message only warns which address will be used.
    StartLetterForCpt(0, QString(), letter.parameter);
}

void FChNonDeb::ImprListe(bool duplicates)
{
    // The titles take the date and journal from the same controls as the list, with an empty
    // journal text for "Tous".
    const UndebitedTitles titles =
        UndebitedPrintTitles(Caption(), before(), ComboSel->currentIndex() <= 0 ? QString() : ComboSel->currentText());
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(titles.title, answer))
        return;
    // Hidden only once the print dialog is accepted, so a cancelled one leaves the window as it
    // was.
    Hide();
    {
        // The block ends the hourglass before the window is shown again. The job is dispatched
        // only if the print function returns true.
        platform::ui::Hourglass busy;
        if (PrintUndebitedCheques(lines_, titles, duplicates))
            DispatchPrintJob(answer);
    }
    if (!lines_.isEmpty())
        SSDBGrid1->selectRow(0);
    Show();
}

} // namespace kvb
