// What the annual declaration tabs of the IFU history window show and note beside the records:
// the kind of each tab, the counts kept in IFU_DATA.TXT for the annual reminder, the button
// captions and the explanatory tips by kind and form vintage.
#pragma once

#include <QString>

namespace kvb {

// The office's "IFU_DATA.TXT", its folder made when missing so that the marks are kept.
QString IfuDataTxt();

// "TD-DE" for the savings-directive tab, else "TD-RCM".
QString TdKindOfTab(bool directive);

// The nature code "TYPE2561" (TD-RCM) or "TYPE2561Q" (TD-DE) of section "TELEDEPOT" of IFU.TXT,
// "1" when absent.
QString TdNatureCode(const QString& kind);

// "2561-NBENEF" = (rows - 2) / 2 for a TD-RCM, "2561Q-NBENEF" = rows - 2 for a TD-DE, in
// section "RCM<year>" of the office's IFU_DATA.TXT.
void WriteTdBeneficiaryCount(const QString& kind, const QString& year, int rows);

struct TdButtonCaptions {
    QString forms; // Command4
    QString notice; // Command7
    QString file; // Command5
    bool letters = true; // Command6 shown
};
TdButtonCaptions TdCaptions(const QString& kind, int vintage2561);

struct TdTip {
    QString title;
    QString text;
};
// The tips of Command4 ("forms"), Command5 ("file", titled by its caption) and Command6 ("letters").
TdTip TdFormsTip(const QString& kind, int vintage2561);
TdTip TdFileTip(const QString& kind, int vintage2561, const QString& caption);
TdTip TdLettersTip();
// The tip of the monthly declaration (Command1): the online declaration from the 2018 vintage on.
TdTip TdMonthlyTip(bool online);

} // namespace kvb
