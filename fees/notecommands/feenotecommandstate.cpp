#include "fees/notecommands/feenotecommandstate.h"

#include "platform/vb/variant/conversions.h"

namespace kvb {

FeeCommandState MaintainCommand(const FeeCommandInputs& in)
{
    FeeCommandState state;
    state.lineCommands = !in.settled && in.editing;
    // The leading number of the total: "0,00" and "" leave nothing to reverse.
    state.reverse = platform::Val(QString(in.totalText).remove(u' ').replace(u',', u'.')) != 0 && !in.consultation
                    && in.entryAllowed && !in.collaborator;
    return state;
}

FeeLineMenu LineMenu(const FeeCommandState& state, const QString& templateName)
{
    FeeLineMenu menu;
    menu.linesEnabled = state.lineCommands;
    // The adjustment answers the amount a fellow office proposed for its participation.
    menu.adjustmentShown = state.lineCommands && templateName.trimmed().toUpper() == u"ACCNOT2";
    menu.raiseTwips = menu.adjustmentShown ? 1400 + 360 : 1400;
    return menu;
}

bool SelectNextPlaceholder(const QString& text, int& selStart, int& selLength)
{
    const qsizetype found = text.indexOf(QStringLiteral("[]"), selStart + selLength);
    if (found < 0)
        return false;
    // Just after "[]", back onto its "[" unless another "[" follows.
    int caret = int(found) + 2;
    if (caret >= text.size() || text.at(caret) != u'[')
        caret -= 2;
    selStart = caret;
    selLength = 2;
    return true;
}

} // namespace kvb
