/*
 * Turns the state of the letter dialogs' controls into one answer number, then that number back
 * into the name of a template, and adds a directory entry to a recipient list. The functions share
 * no state.
 */
#include "rents/ui/letters/leaseletterchoice.h"

#include "accounts/ui/search/findtiers.h"
#include "core/records/year/maindb.h"
#include "rents/records/buildingrecipients.h"

namespace kvb {

int LeaseLetterAnswer(int tab, const platform::ui::ControlArray<QRadioButton>& letters, int letterCount, int noneChecked)
{
    if (tab > 0)
        return tab >= 3 ? 3000 : tab * 1000;
    int answer = noneChecked;
    for (int i = 0; i < letterCount; ++i) {
        // Keeps the last checked button: with the third one checked the answer is 3.
        if (letters[i].isChecked())
            answer = i + 1;
    }
    return answer;
}

QString LeaseLetterTemplate(int answer, const platform::ui::ControlArray<QListWidget>& templates)
{
    const int list = answer == 1000 ? 0 : answer == 2000 ? 1 : answer == 3000 ? 2 : -1;
    // Another answer, or a list with no current row, yields an empty name.
    const QListWidgetItem* item = list >= 0 ? templates[list].currentItem() : nullptr;
    return item ? item->text() : QString();
}

void AddLetterRecipientFromDirectory(QListWidget& recipients)
{
    QString text;
    const LetterRecipient recipient = FindLetterRecipient(MainDb(), FindTiersDas2(text));
    if (recipient.num <= 0)
        return;
    auto* item = new QListWidgetItem(recipient.ref, &recipients);
    item->setData(Qt::UserRole, recipient.num);
    recipients.setCurrentItem(item);
}

} // namespace kvb
