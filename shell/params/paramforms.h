// How the parameter windows show a stored parameter in its control and store it back: every
// parameter is one text of PREF, written through the audited WritePref.
#pragma once

#include "core/records/prefs/prefnames.h"

#include <QString>

namespace kvb {

// How a control shows its parameter.
enum class ParamLoad {
    Text,      // the stored text
    Amount,    // the stored number in the amount format
    Index,     // the combo entry of that number
    Check,     // the check box ticked for 1
    TwoDigits, // the number on two digits
    Rate,      // the stored number as "##0.00"
    Trimmed,   // the stored text without surrounding blanks
};

// How a control's value is stored.
enum class ParamSave {
    Text,    // as typed
    Trimmed, // trimmed
    Number,  // the amount read from the field, written with a decimal point
    Index,   // the combo's index
    Check,   // 0 or 1
};

// The kinds of control a parameter is shown in.
enum class ParamControl { Text, Combo, Check };

// A control of a parameter window and the parameter it shows.
struct ParamField {
    ParamControl control;
    int index;
    Pref pref;
    ParamLoad load;
    ParamSave save;
    // The field's tag (the name its checks know it by); "" when none.
    const char* tag;
    // Maximum length of a text field; 0 for none.
    int maxLength;
};

// The value the control takes: its text, or the index or check state ("1" ticked) as text.
QString ParamShownValue(ParamLoad form, const QString& stored);
// The text stored for what the control shows (its text, or its index or check state as text).
QString ParamStoredValue(ParamSave form, const QString& shown);

// An amount typed in a field, put back in the amount format.
QString ParamAmountText(const QString& typed);
// A rate typed in a field (or stored), shown as "##0.00".
QString ParamRateText(const QString& typed);

} // namespace kvb
