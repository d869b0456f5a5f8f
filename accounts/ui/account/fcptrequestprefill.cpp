#include "accounts/ui/account/fcptrequestprefill.h"

#include "accounts/card/requestprefill.h"
#include "accounts/ui/account/fcpt.h"

#include <QComboBox>
#include <iterator>

namespace kvb {

void FillCardFromTransferRequest(FCpt& card, const QString& path)
{
    const RequestAccountPrefill prefill = ReadRequestAccountPrefill(path);
    const auto put = [&card](const char* tag, const QString& value) {
        if (QLineEdit* box = card.Text1Box(QString::fromLatin1(tag)))
            box->setText(value);
    };
    put("JFC_NOM", prefill.name);
    put("REF", prefill.reference);
    const char* const addressTags[] = {"JFC_ADRESSE", "JFC_COMPADR1", "JFC_COMPADR2"};
    for (int line = 0; line < int(std::size(addressTags)); ++line)
        put(addressTags[line], prefill.address.value(line));
    put("JFC_CODPOST", prefill.postcode);
    put("JFC_VILLE", prefill.town);
    put("JFC_PAYS", prefill.country);
    put("AFF", prefill.matter);
    card.Combo5->setCurrentText(prefill.salutation);
    put("TITRE", prefill.salutation);
    QLineEdit* title = card.Text1Box(QStringLiteral("LIB"));
    if (title != nullptr && !prefill.title.isEmpty()) {
        title->setText(prefill.title);
        QString message;
        card.ValidChampCpt(1, message);
        title->setCursorPosition(int(title->text().size()));
    }
    card.Modif = QStringLiteral("*");
}

} // namespace kvb
