/*
 * Picks the folder, caption and switch button for the letter question, then lists the templates
 * found there. Mode 3 weighs the RTF editor, Word and the flags in LetterState, while other modes
 * simply take RTF, then Word, then plain. A click goes through SwitchQuestLetters, which only
 * records the wish; the next ChooseQuestLetters call applies it and clears it.
 */
#include "shell/dialogs/questletters.h"

#include "platform/os/paths/paths.h"

#include <QDir>

namespace kvb {

namespace {

const QString questlettersTemplates = QStringLiteral("Lettres-types\\");
const QString questlettersRtfCaption = QStringLiteral("Courrier RTF");
const QString questlettersWordCaption = QStringLiteral("Courrier Word");

QString questlettersSubfolder(int mode)
{
    switch (mode) {
    case 46:
        return QStringLiteral("Participations dues\\");
    case 47:
        return QStringLiteral("Participations à recevoir\\");
    default:
        return QStringLiteral("Chèques non débités\\");
    }
}

QuestLetterSource questlettersOfMode3(const QuestLetterInputs& inputs, LetterState& state)
{
    // A mailing in progress keeps RTF whatever else is asked. Otherwise a requested switch rules
    // RTF out, and forceWord does so only while the dialog is not showing, so the user can still
    // switch back to RTF from the open dialog.
    const bool rtf = state.rtfEditorLoaded &&
                     (state.mailingInProgress ||
                      (!state.switchToWordAsked && (!inputs.forceWord || inputs.dialogShowing)));
    QuestLetterSource source;
    if (rtf) {
        source = {inputs.folders.rtf + questlettersTemplates, questlettersRtfCaption, 1};
        state.wordLettersChosen = false;
    } else if (inputs.wordAvailable) {
        source = {inputs.folders.word + questlettersTemplates, questlettersWordCaption, 2};
    } else {
        source = {inputs.folders.plain + questlettersTemplates, QStringLiteral("Courrier"), 3};
        state.wordLettersChosen = false;
    }
    // The switch asked holds for this choice only.
    state.switchToWordAsked = false;
    // The button appears only when the other kind is available, and never during a mailing.
    if (!state.mailingInProgress) {
        if (source.iCasCourrier == 1 && inputs.wordAvailable)
            source.switchCaption = QStringLiteral("Courriers Word...");
        else if (source.iCasCourrier == 2 && state.rtfEditorLoaded)
            source.switchCaption = QStringLiteral("Courriers RTF...");
    }
    return source;
}

} // namespace

QString WordLetterheadPath(const QuestLetterFolders& folders)
{
    return folders.word + questlettersTemplates + QStringLiteral("Entête vierge.rtf");
}

QuestLetterSource ChooseQuestLetters(const QuestLetterInputs& inputs, LetterState& state)
{
    if (inputs.mode == 3)
        return questlettersOfMode3(inputs, state);
    const QString subfolder = questlettersSubfolder(inputs.mode);
    // iCasCourrier stays 0 and the switch caption empty in these results, so no button is offered.
    if (state.rtfEditorLoaded)
        return {inputs.folders.rtf + subfolder, questlettersRtfCaption};
    if (inputs.wordAvailable)
        return {inputs.folders.word + subfolder, questlettersWordCaption};
    return {inputs.folders.plain + subfolder, QStringLiteral("Courrier")};
}

QStringList QuestLetterTemplates(const QString& folder, int mode)
{
    QStringList excluded{QStringLiteral("HIS"), QStringLiteral("Entête vierge"), QStringLiteral("Mailing DAS2")};
    if (mode != 3)
        excluded << QStringLiteral("ACCNOT2");
    QStringList templates;
    const QDir directory(platform::MapPath(folder));
    for (const QString& file :
         directory.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // Four characters are the ".rtf" extension: "Relance.rtf" gives "Relance".
        const QString name = file.left(file.size() - 4);
        if (!excluded.contains(name, Qt::CaseInsensitive))
            templates << name;
    }
    return templates;
}

void SwitchQuestLetters(const QuestLetterSource& listed, LetterState& state)
{
    if (listed.iCasCourrier == 1) {
        state.switchToWordAsked = true;
        state.wordLettersChosen = true;
    } else {
        // wordLettersChosen is left alone here; the next mode 3 choice clears it if it lists RTF
        // or plain letters.
        state.switchToWordAsked = false;
    }
}

} // namespace kvb
