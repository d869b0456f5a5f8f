// The fee window's cells that open a dialog instead of the editor (the stamps of the first line,
// the shared emoluments), the statistics code of a 1978 proportional line, the sale panel of the
// later tariffs and the Perval details of the deed.
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffarticlelists.h"
#include "core/records/tariff/tariffvintage.h"
#include "core/settings/amountsettings.h"
#include "fees/note/lines/feelinecompute.h"
#include "fees/note/feenoteinvoices.h"
#include "fees/notedialogs/salepanel.h"
#include "fees/notedialogs/stampsplit.h"
#include "fees/saving/feenotesave.h"
#include "fees/templateedit/grid/canevascells.h"
#include "fees/ui/tariff/dfindart444.h"
#include "fees/ui/dialogs/dstatimmo.h"
#include "fees/ui/dialogs/dtim.h"
#include "fees/ui/note/feegridmodel.h"
#include "fees/ui/note/ftaxe.h"
#include "fees/ui/note/salepanelview.h"
#include "platform/vb/variant/conversions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>

namespace kvb {

namespace {

const QString ftaxecellsWhole = QStringLiteral("###,###,###");

} // namespace

void FTaxe::buildCellControls()
{
    SSCommandPerval = new QPushButton(QStringLiteral("..."), Check3->parentWidget());
    SSCommandPerval->setFixedWidth(SSCommandPerval->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    SSCommandPerval->hide();
    for (auto* row : Check3->parentWidget()->findChildren<QHBoxLayout*>()) {
        const int at = row->indexOf(Check3);
        if (at >= 0)
            row->insertWidget(at + 1, SSCommandPerval);
    }
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    connect(SSCommandPerval, &QPushButton::clicked, this, [this] { PervalModif(); });

    PictStat = new SalePanelView(MSFlexGrid1->parentWidget());
    connect(PictStat, &SalePanelView::chosen, this, [this] { Combo5_Click(); });
    for (int index = 0; index < 3; ++index)
        PictStat->Combo5[index].installEventFilter(this);
}

// The sale lists: Enter (or Tab) leads to the next list, then to the next line's cell; Shift+Tab (or
// Escape) back to the previous list, then to the cell edited.
bool FTaxe::saleComboKey(int index, QKeyEvent* key)
{
    const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
    const bool back = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && shift);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || (key->key() == Qt::Key_Tab && !shift);
    if (enter) {
        if (index < 2)
            PictStat->Combo5[index + 1].setFocus();
        else
            moveEditor(iLigEdit + 1, iColEdit);
        return true;
    }
    if (back) {
        if (index > 0)
            PictStat->Combo5[index - 1].setFocus();
        else
            EditOpen();
        return true;
    }
    return false;
}

// The editor left for another control than the sale panel: the panel goes with it.
void FTaxe::editorLeft(const QFocusEvent& focus)
{
    if (focus.reason() == Qt::ActiveWindowFocusReason || focus.reason() == Qt::PopupFocusReason)
        return;
    const QWidget* now = QApplication::focusWidget();
    if (now != nullptr && (now == Text1 || now == PictStat || PictStat->isAncestorOf(now)))
        MaintainStat();
    else
        PictStat->hide();
}

bool FTaxe::openCellDialog()
{
    const QString account = note_.Cell(iLigEdit, FeeCol::Compte);
    if (iLigEdit == 1 && account.startsWith(u"4423") && iColEdit == static_cast<int>(FeeCol::Qte)) {
        stampCell();
        return true;
    }
    if ((account.startsWith(u"7068") || account.startsWith(u"7069")) && !note_.header.sansAlerteSolde) {
        if (isVisible())
            sharedFeeCell();
        return true;
    }
    return false;
}

void FTaxe::stampCell()
{
    MSFlexGrid1->setCurrentIndex(grid_->index(0, iColEdit));
    // The dialog takes plain numbers only: "1000", not "1 000,00".
    QString minute = StampAmountText(sTimMin_);
    QString copies = StampAmountText(sTimAut_);
    if (!AskTimbres(minute, copies, Text2[2].text().trimmed()))
        return;
    const double newMinute = ParseMt(minute);
    const double newCopies = ParseMt(copies);
    if (newMinute != sTimMin_ || newCopies != sTimAut_)
        note_.header.modif = true;
    sTimMin_ = newMinute;
    sTimAut_ = newCopies;
    note_.SetCell(1, FeeCol::Qte, FormatNum(newMinute + newCopies, ftaxecellsWhole, true));
    note_.SetCurrentRow(1);
    CalculLine(note_, true, true);
    grid_->Refresh();
    showTotals();
    // The dialog would only open again on a note of one line.
    if (note_.RowCount() > 1)
        moveEditor(2, iColEdit);
}

void FTaxe::sharedFeeCell()
{
    const int row = iLigEdit;
    const int millesime = note_.header.millesime;
    const auto [amount, percentage] = AroundFirstStar(note_.Cell(row, FeeCol::Prix));
    SharedFeeTexts texts;
    texts.nature = note_.Cell(row, FeeCol::Nature);
    texts.base = note_.Cell(row, FeeCol::Qte);
    texts.percentage = percentage;
    if (millesime > 0) {
        texts.series = note_.Cell(row, FeeCol::Tarif).trimmed();
        const qint32 article = texts.series.isEmpty() ? 0 : FindArt444(texts.series, 0, millesime, false, false, false);
        texts.coefficient = article > 0 ? QString::number(article) : QString();
        texts.fee = amount;
    } else {
        texts.series = note_.Cell(row, FeeCol::Serie);
        texts.coefficient = amount;
    }
    if (!AskEmolPartage(millesime, Text2[2].text().trimmed(), texts)) {
        activateWindow();
        return;
    }
    note_.header.modif = true;
    note_.SetCell(row, FeeCol::Nature, texts.nature);
    note_.SetCell(row, FeeCol::Qte, texts.base);
    if (millesime > 0) {
        note_.SetCell(row, FeeCol::Tarif, texts.series);
        note_.SetCell(row, FeeCol::Serie, texts.coefficient);
        const QString fee = texts.fee.isEmpty() ? FormatNum(0, AmountFormat()) : texts.fee;
        note_.SetCell(row, FeeCol::Prix, fee + QStringLiteral(" * ") + texts.percentage);
    } else {
        note_.SetCell(row, FeeCol::Serie, texts.series);
        QStringList parts;
        for (const QString& part : {texts.coefficient, texts.percentage})
            if (!part.trimmed().isEmpty())
                parts << part.trimmed();
        note_.SetCell(row, FeeCol::Prix, parts.join(QStringLiteral(" * ")));
    }
    note_.SetCurrentRow(row);
    CalculLine(note_, true, true);
    grid_->Refresh();
    showTotals();
    activateWindow();
}

QString FTaxe::askLineStatCode()
{
    const int row = iLigEdit;
    StatCodeLine line{note_.Cell(row, FeeCol::Nature), note_.Cell(row, FeeCol::Tarif),
                      {note_.Cell(row, FeeCol::Neuf), note_.Cell(row, FeeCol::Nego), note_.Cell(row, FeeCol::Type)}};
    const StatSaleCodes before = line.codes;
    MSFlexGrid1->setEnabled(false);
    const QString code = AskTaxeStatCode(&line);
    MSFlexGrid1->setEnabled(true);
    if (code.isEmpty())
        return {}; // closed from its title bar: the line keeps its codes
    note_.SetCell(row, FeeCol::Neuf, line.codes.neuf);
    note_.SetCell(row, FeeCol::Nego, line.codes.nego);
    note_.SetCell(row, FeeCol::Type, line.codes.type);
    if (line.codes != before || code != note_.Cell(row, FeeCol::Tarif))
        note_.header.modif = true;
    return code;
}

void FTaxe::statCodeOnTarif()
{
    if (iColEdit != static_cast<int>(FeeCol::Tarif) || note_.header.millesime != 0 ||
        !note_.Cell(iLigEdit, FeeCol::Compte).startsWith(u"7062") || note_.Cell(iLigEdit, FeeCol::Qte).trimmed().isEmpty())
        return;
    const QString typed = Text1->text().trimmed();
    const QString rest = QString(typed).remove(QStringLiteral("TI/"), Qt::CaseInsensitive).trimmed();
    if (rest == u"92" || (platform::Val(rest) == 0 && rest.toUpper() != u"XX")) {
        note_.SetCell(iLigEdit, FeeCol::Tarif, typed);
        const QString code = askLineStatCode();
        if (!code.isEmpty())
            Text1->setText(code);
    } else {
        Text1->setText(QStringLiteral("TI/") + rest);
    }
}

void FTaxe::saleCodesAfterQuantity(const QString& before)
{
    const int row = iLigEdit;
    const QString quantity = note_.Cell(row, FeeCol::Qte);
    if (iColEdit != static_cast<int>(FeeCol::Qte) || ParseMt(quantity) == 0 ||
        !note_.Cell(row, FeeCol::Compte).startsWith(u"7062"))
        return;
    if (!IsNouveauTarif(note_.header.decreeOption, Text2[2].text().trimmed())) {
        if (quantity == before)
            return;
        const QString code = askLineStatCode();
        if (!code.isEmpty())
            note_.SetCell(row, FeeCol::Tarif, code);
        grid_->Refresh();
        return;
    }
    QString tab5;
    if (!GetArticleTab5(static_cast<int>(platform::Val(note_.Cell(row, FeeCol::Serie))), tab5))
        return;
    StatSaleCodes codes{note_.Cell(row, FeeCol::Neuf), note_.Cell(row, FeeCol::Nego), note_.Cell(row, FeeCol::Type)};
    PictStat->Apply(codes);
    note_.SetCell(row, FeeCol::Neuf, codes.neuf);
    note_.SetCell(row, FeeCol::Nego, codes.nego);
    note_.SetCell(row, FeeCol::Type, codes.type);
    grid_->Refresh();
}

void FTaxe::fillStatCombos()
{
    if (iLigEdit < 1 || iLigEdit > note_.RowCount())
        return;
    PictStat->Load({note_.Cell(iLigEdit, FeeCol::Neuf), note_.Cell(iLigEdit, FeeCol::Nego), note_.Cell(iLigEdit, FeeCol::Type)});
    MaintainStat();
}

void FTaxe::MaintainStat()
{
    const bool line = iLigEdit >= 1 && iLigEdit <= note_.RowCount();
    const QString caption =
        line ? SalePanelCaption(IsNouveauTarif(note_.header.decreeOption, Text2[2].text().trimmed()),
                                note_.Cell(iLigEdit, FeeCol::Compte), note_.Cell(iLigEdit, FeeCol::Serie))
             : QString();
    if (caption.isEmpty()) {
        PictStat->hide();
        return;
    }
    PictStat->ShowAt(caption, *MSFlexGrid1, MSFlexGrid1->visualRect(grid_->index(iLigEdit - 1, iColEdit)));
}

void FTaxe::Combo5_Click()
{
    if (iLigEdit < 1 || iLigEdit > note_.RowCount())
        return;
    StatSaleCodes codes{note_.Cell(iLigEdit, FeeCol::Neuf), note_.Cell(iLigEdit, FeeCol::Nego),
                        note_.Cell(iLigEdit, FeeCol::Type)};
    if (PictStat->Apply(codes))
        note_.header.modif = true;
    note_.SetCell(iLigEdit, FeeCol::Neuf, codes.neuf);
    note_.SetCell(iLigEdit, FeeCol::Nego, codes.nego);
    note_.SetCell(iLigEdit, FeeCol::Type, codes.type);
    grid_->Refresh();
    Command7[0].setEnabled(note_.header.modif);
}

void FTaxe::Check3_Click()
{
    if (Check3->isChecked()) {
        if (!isVisible())
            return;
        note_.header.modif = true;
        PervalModif();
        SSCommandPerval->show();
        return;
    }
    note_.header.modif = true;
    perval_ = {};
    SSCommandPerval->hide();
}

void FTaxe::PervalModif()
{
    kvb::PervalModif(perval_, Text2[0].text().trimmed(), Text2[2].text().trimmed(), Text2[3].text().trimmed());
    note_.header.modif = true;
    SSTab1->setFocus();
}

void FTaxe::loadPerval()
{
    perval_ = {};
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM PERVAL WHERE NUMJTX=?"),
                                                        platform::db::dbOpenSnapshot, {numJTX_});
    const bool declared = !rs.Eof();
    if (declared) {
        perval_.noRep = platform::CStr(GetField(rs, QStringLiteral("NOREP"))).trimmed();
        perval_.date = FeeDateFieldText(GetField(rs, QStringLiteral("DATE")));
        perval_.desc = platform::CStr(GetField(rs, QStringLiteral("DESC"))).trimmed();
    }
    const bool locked = declared && platform::Val(platform::CStr(GetField(rs, QStringLiteral("ETAT")))) == 2;
    rs.Close();
    Check3->setChecked(declared);
    Check3->setEnabled(!locked);
    SSCommandPerval->setVisible(declared && !locked);
}

void FTaxe::fillPerval(FeeNoteSaveRequest& request) const
{
    request.perval = {Check3->isChecked(), Check3->isEnabled(), perval_.date, perval_.desc, perval_.noRep};
}

} // namespace kvb
