#include "accounts/ui/controls/soldeslabels.h"

#include "accounts/entries/cptbalances.h"
#include "core/amounts/amounts.h"

namespace kvb {

void SetBalanceCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    label->setStyleSheet(ParseMt(caption) < 0 ? QStringLiteral("color: #FF0000;") : QStringLiteral("color: #000000;"));
}

void ShowSoldesCpt(QLabel* balanceLabel, QLabel* pendingLabel, QLabel* captionLabel, qint32 num, double balance,
                   bool leaveOutAdvance)
{
    const CptSoldesTexts texts = CptSoldes(num, balance, leaveOutAdvance);
    SetBalanceCaption(balanceLabel, texts.balance);
    SetBalanceCaption(pendingLabel, texts.pending);
    pendingLabel->setToolTip(texts.tooltip);
    for (QLabel* label : {pendingLabel, captionLabel}) {
        label->setVisible(texts.pendingShown);
        QFont font = label->font();
        font.setItalic(true);
        label->setFont(font);
    }
}

} // namespace kvb
