#include "accounts/labels/labelcodes.h"

#include "accounts/labels/labelheads.h"
#include "core/dialogs/questiondialog.h"
#include "core/text/accounts/libautoprefixhook.h"

#include <array>

namespace kvb {

namespace {

constexpr int labelcodesQuestMode = 25;
// The slots InitCodesLib fills; the label test looks at these only.
constexpr int labelcodesFilledSlots = 11;
const QString labelcodesList = QStringLiteral("List1(2)");

std::array<QString, LabelCodeSlots + 1>& labelcodesTable()
{
    static std::array<QString, LabelCodeSlots + 1> codeSlots;
    return codeSlots;
}

// The code of a slot: what comes before "=", ending with "/".
QString labelcodesCode(const QString& entry)
{
    return entry.section(u'=', 0, 0);
}

bool labelcodesHasPrefix(QString& label)
{
    StripPrefixesLib(label);
    for (int i = 1; i <= labelcodesFilledSlots; ++i) {
        const QString code = labelcodesCode(LabelCodeSlot(i));
        if (!code.isEmpty() && label.startsWith(code))
            return true;
    }
    return false;
}

} // namespace

void InitCodesLib()
{
    static const char* const entries[] = {
        "HY/=Hypothèques",
        "TM/=TVA sur Mutation",
        "PL/=Prélèvement libératoire",
        "EA/=Enregistrement sur acte",
        "DM/=Droits de mutation entre vifs",
        "DS/=Droits de succession",
        "D2/=Tiers D.A.S.2",
        "DC/=Tiers D.A.S.2 - Commissions",
        "DH/=Tiers D.A.S.2 - Honoraires",
        "OM/=Revenus sur opération mobilière à déclarer",
        "IP/=Impôt sur plus-value",
    };
    auto& codeSlots = labelcodesTable();
    codeSlots.fill(QString());
    int slot = 1;
    for (const char* entry : entries)
        codeSlots[std::size_t(slot++)] = QString::fromUtf8(entry);
    InstallHasPrefixeLibAuto(labelcodesHasPrefix);
}

QString LabelCodeSlot(int i)
{
    return i >= 1 && i <= LabelCodeSlots ? labelcodesTable()[std::size_t(i)] : QString();
}

QStringList LabelCodeEntries()
{
    QStringList entries;
    for (int i = 1; i <= LabelCodeSlots; ++i) {
        if (!LabelCodeSlot(i).isEmpty())
            entries << LabelCodeSlot(i);
    }
    return entries;
}

bool VerifPrefixeLib(QString& label)
{
    if (!label.endsWith(QLatin1String(" *"))) {
        for (const QString& entry : LabelCodeEntries()) {
            if (label.left(3) == entry.left(3))
                return true;
        }
    }
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(labelcodesQuestMode, false);
    dialog.ShowModal();
    const bool chosen = dialog.retVal == 1 && !dialog.Text(labelcodesList).isEmpty();
    const QString code = dialog.Text(labelcodesList).left(3);
    UnloadDQuestDiv();
    if (!chosen)
        return false;
    if (label.mid(2, 1) == QLatin1String("/"))
        label.remove(0, 3);
    label.prepend(code);
    return true;
}

} // namespace kvb
