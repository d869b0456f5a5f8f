// The fee window's article information: the panel of the edited line's article and the "?" marker
// that opens and closes it, placed over the grid.
#include "core/ui/forms/keyboard/undotext.h"
#include "core/ui/forms/menus/statushelp.h"
#include "fees/note/lines/feearticleinfo.h"
#include "fees/note/lines/feecelledit.h"
#include "fees/note/lines/feelinecompute.h"
#include "fees/ui/note/articlepanelview.h"
#include "fees/ui/note/feegridmodel.h"
#include "fees/ui/note/ftaxe.h"
#include "platform/uiservices/twips.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace kvb {

namespace {

constexpr int ftaxearticleMarkerSize = 195; // twips
constexpr int ftaxearticlePanelWidth = 6600;

} // namespace

void FTaxe::buildArticleControls()
{
    T5_Picture = new ArticlePanelView(this);
    T5_Picture->setAutoFillBackground(true);
    T5_Picture->setFixedWidth(platform::ui::TwipsToPixelsX(ftaxearticlePanelWidth));
    T5_Picture->hide();

    PictInfoTarif = new QFrame(MSFlexGrid1->viewport());
    PictInfoTarif->setObjectName(QStringLiteral("PictInfoTarif"));
    PictInfoTarif->setFixedSize(platform::ui::TwipsToPixelsX(ftaxearticleMarkerSize),
                                platform::ui::TwipsToPixelsY(ftaxearticleMarkerSize));
    auto* layout = new QHBoxLayout(PictInfoTarif);
    layout->setContentsMargins(0, 0, 0, 0);
    Label10 = new QPushButton(QStringLiteral("?"), PictInfoTarif);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setFlat(true);
    // The editor keeps the focus while the panel is opened from its cell.
    Label10->setFocusPolicy(Qt::NoFocus);
    Label10->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid gray; background: #ffffe1; padding: 0; }"));
    layout->addWidget(Label10);
    PictInfoTarif->hide();
    connect(Label10, &QPushButton::clicked, this, [this] { Label10_Click(); });
}

void FTaxe::ShowTooltipT5()
{
    ArticlePanel panel;
    if (iLigEdit < 1 || iLigEdit > note_.RowCount() || !FeeLineArticlePanel(note_, iLigEdit, panel)) {
        T5_Picture->hide();
        return;
    }
    T5_Picture->Fill(panel);
    T5_Picture->adjustSize();
    const QRect cell = MSFlexGrid1->visualRect(grid_->index(iLigEdit - 1, iColEdit));
    const int cellTop = platform::ui::PixelsToTwipsY(MSFlexGrid1->viewport()->mapTo(this, cell.topLeft()).y());
    const int top = FeeArticlePanelTop(cellTop, platform::ui::PixelsToTwipsY(T5_Picture->height()),
                                       platform::ui::PixelsToTwipsY(height()));
    T5_Picture->move(platform::ui::TwipsToPixelsX(390), platform::ui::TwipsToPixelsY(top));
    T5_Picture->raise();
    T5_Picture->show();
}

void FTaxe::ShowPictInfoTarif(int row)
{
    if (row < 1 || row > note_.RowCount() || FeeLineArticleNumber(note_, row) <= 0) {
        PictInfoTarif->hide();
        return;
    }
    const QModelIndex current = MSFlexGrid1->currentIndex();
    const QRect cell = MSFlexGrid1->visualRect(grid_->index(row - 1, current.isValid() ? current.column() : iColEdit));
    const int inset = platform::ui::TwipsToPixelsX(15);
    PictInfoTarif->move(cell.right() - inset - PictInfoTarif->width() + 1, cell.top() + platform::ui::TwipsToPixelsY(15));
    PictInfoTarif->raise();
    PictInfoTarif->show();
}

void FTaxe::Label10_Click()
{
    if (T5_Picture->isHidden() && (note_.header.millesime == 1 || note_.header.millesime == 2))
        ShowTooltipT5();
    else
        T5_Picture->hide();
}

void FTaxe::Text1_GotFocus()
{
    // The "SPB" series takes its base from the first proportional emolument when "*" is typed.
    const QString base = GetBaseSPB(note_);
    const bool spb = iColEdit == static_cast<int>(FeeCol::Qte) && note_.Cell(iLigEdit, FeeCol::Serie).trimmed() == u"SPB";
    SetStatusHelp(spb && !base.isEmpty() ? QStringLiteral("<*> base automatique ") + base : QString());
    SetUndoText(Text1->text());
    if (iColEdit == static_cast<int>(FeeCol::Tarif) && note_.header.millesime == 1)
        ShowTooltipT5();
    else
        T5_Picture->hide();
}

void FTaxe::articleTyped()
{
    if (iColEdit != static_cast<int>(FeeCol::Tarif) || note_.header.millesime != 1 || !IsFeeArticleLine(note_, iLigEdit))
        return;
    note_.SetCell(iLigEdit, FeeCol::Serie, QString());
    note_.SetCell(iLigEdit, FeeCol::Prix, QString());
    if (!note_.Cell(iLigEdit, FeeCol::Total).isEmpty()) {
        note_.SetCurrentRow(iLigEdit);
        CalculLine(note_, true);
        showTotals();
    }
    grid_->Refresh();
    PictInfoTarif->hide();
    T5_Picture->hide();
}

} // namespace kvb
