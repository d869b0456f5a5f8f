// The letter question (modes 3, 46, 47 and 50): which letters are listed (RTF, Word or plain),
// the templates of the folder, and the button that switches between RTF and Word letters.
#pragma once

#include "core/dialogs/letterstate.h"

#include <QString>
#include <QStringList>

namespace kvb {

struct QuestLetterFolders {
    QString rtf;   // "<data>Courriers RTF\"
    QString word;  // "<data>Courriers Word\"
    QString plain; // "<data>Courriers\"
};

struct QuestLetterInputs {
    int mode = 3;
    QuestLetterFolders folders;
    bool wordAvailable = false;   // "Courriers Word\Lettres-types\Entête vierge.rtf" exists
    bool forceWord = false;       // KVB.INI [PARAM] FORCE_COURRIER_WORD is 1
    bool dialogShowing = false;
};

struct QuestLetterSource {
    QString folder;
    QString caption;
    qint16 iCasCourrier = 0; // 1 RTF, 2 Word, 3 plain; 0 in modes 46, 47 and 50
    // The switch button's caption; "" keeps it hidden.
    QString switchCaption;
};

// Word letters are offered when the blank letterhead of their templates exists.
QString WordLetterheadPath(const QuestLetterFolders& folders);

// Chooses the letters to list; mode 3 clears the Word-chosen flag when it lists RTF or plain
// letters.
QuestLetterSource ChooseQuestLetters(const QuestLetterInputs& inputs, LetterState& state);

// The templates ("*.rtf") of a folder by name without extension, those that are no letter left
// out ("HIS", "Entête vierge", "Mailing DAS2", and "ACCNOT2" outside mode 3), sorted as a
// Windows folder lists them.
QStringList QuestLetterTemplates(const QString& folder, int mode);

// A click on the switch button: asks for Word letters when RTF ones are listed, else back.
void SwitchQuestLetters(const QuestLetterSource& listed, LetterState& state);

} // namespace kvb
