// The modes of the question dialog as data: the frame each mode shows, the dialog's caption, and
// the fields of each frame with their captions, tags and lengths. A new mode is a new frame and a
// new row here; what a mode prepares beyond its fields goes with the dialog's preparation.
#pragma once

#include <QString>
#include <span>

namespace kvb {

enum class QuestFieldKind {
    Text,  // one-line text box, with its caption beside it
    Memo,  // multi-line text box
    Label, // a caption of its own
    Heading, // a caption between two lines, heading the controls after it
    Option,
    Check,
    Combo, // with its caption beside it; items separated by "|"
    List,
};

struct QuestField {
    QuestFieldKind kind;
    const char* name; // "Text1", "Check5", "ComboDest"
    int index;        // the element of the control array; -1 for a single control
    const char* caption = "";
    const char* tag = "";     // text boxes: the check before ";", "UCASE" after it
    int maxLength = 0;        // text boxes: 0 for no limit
    bool hidden = false;      // until a caller shows it
    const char* items = "";   // combo boxes
    int group = 0;            // option buttons of one group exclude each other
    int labelIndex = -1;      // the Label1 element that captions a text box or combo box
};

struct QuestFrame {
    int frame;
    const char* caption;
    std::span<const QuestField> fields;
};

struct QuestMode {
    int mode;
    int frame;
    // nullptr: the caller gives the caption.
    const char* caption;
    // The control that has the focus when the dialog shows; "" for the first in tab order.
    const char* focus;
};

std::span<const QuestFrame> QuestFrames();
std::span<const QuestMode> QuestModes(); // tests alone: a benchmark walks every mode
// nullptr for a mode the dialog has not.
const QuestMode* FindQuestMode(int mode);

// "Text1(26)" for an element, "Check5" for a single control.
QString QuestControlName(const char* name, int index);

} // namespace kvb
