// The bank details of the account window: RIB or IBAN, the history of replaced details an EDI
// subscriber keeps, and new details started while a pending transfer holds the current ones.
#include "accounts/bank/ribhistory.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/controls/riblinkrow.h"

#include "core/bank/transfers/pendingtransferrib.h"
#include "core/bank/details/ribhisto.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "core/users/accessrights.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "core/ui/forms/controls/stylesheet.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace kvb {

namespace {

QString fcptBankText(const platform::db::Recordset& rs, const QString& field)
{
    return platform::CStr(GetField(rs, field));
}

} // namespace

void FCpt::buildBankControls(QGridLayout* frame)
{
    auto* formats = new QWidget(this);
    auto* links = new RibLinkRow(*formats, OptionBq, lblRIB, [this](int index) { lblRIB_Click(index); });
    formats->setLayout(links->layout());
    QHBoxLayout* row = links->layout();
    for (int index : {0, 1})
        connect(&OptionBq[index], &QRadioButton::clicked, this, [this, index] { OptionBq_Click(index); });
    const int top = frame->property("kvbNext").toInt();
    frame->addWidget(formats, top, 0, 1, 4);
    frame->setProperty("kvbNext", top + 1);
    if (!rentWindow_) {
        Command7 = new QPushButton(QStringLiteral("RMN"), this);
        Command7->setObjectName(QStringLiteral("Command7"));
        row->addWidget(Command7);
        connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    }
}

void FCpt::setRibLink(int index, bool active)
{
    RibLinkRow::SetLink(lblRIB[index], active);
}

void FCpt::showBankFormat(bool iban)
{
    for (const char* tag : {"BQ_IBAN", "BQ_BIC", "BQ_PAYSBENEF"}) {
        QLineEdit* box = Text1Box(QString::fromLatin1(tag));
        box->setVisible(iban);
        CaptionOf(box)->setVisible(iban);
    }
    for (const char* tag : {"BQ_CDBQ", "BQ_CDGUI", "BQ_CPT", "BQ_CLE"}) {
        QLineEdit* box = Text1Box(QString::fromLatin1(tag));
        box->setVisible(!iban);
        CaptionOf(box)->setVisible(!iban);
    }
    if (!iban)
        ListPays->hide();
}

void FCpt::lockBankBoxes(bool locked, bool browsing)
{
    bankLocked_ = locked;
    for (const auto& [index, tag] : tags_) {
        if (!tag.startsWith(QLatin1String("BQ_")))
            continue;
        QLineEdit& box = Text1[index];
        // The stamp keeps its own lock.
        if (!rentWindow_ && tag == QLatin1String("BQ_SAISIE"))
            continue;
        box.setReadOnly(locked);
        SetStyleSheet(box, browsing ? QStringLiteral("color: black; background: palette(window);")
                          : locked ? QStringLiteral("color: grey; background: white;")
                                   : QString());
    }
}

void FCpt::loadBankState()
{
    const bool iban = int(platform::Val(fcptBankText(cptRs, QStringLiteral("BQ_FORMAT")))) == 1;
    OptionBq[iban ? 1 : 0].setChecked(true);
    const QString version = Settings().EdiVersion;
    const bool from85 = EdiVersionPrefersIban();
    bool enabled = version > QLatin1String("8.3");
    if ((iban && enabled && from85) || (from85 && bankLocked_))
        enabled = false;
    if (!iban && from85 && !bankLocked_ && Text1Box(QStringLiteral("BQ_CPT"))->text().isEmpty()) {
        OptionBq[1].setChecked(true);
        enabled = false;
    }
    for (int option : {0, 1})
        OptionBq[option].setEnabled(enabled);
    showBankFormat(OptionBq[1].isChecked());

    const bool subscriber = Settings().EdiSubscriber;
    const int count = subscriber ? CountRibHisto(QStringLiteral("CPT"), qint32(platform::CLng(GetField(cptRs, QStringLiteral("NUM")))))
                                 : 0;
    lblRIB[0].setText(count >= 1 ? QStringLiteral(" %1 RIB historisé(s) ").arg(count) : QString());
    lblRIB[4].setText(QStringLiteral("0"));
    for (int link = 0; link <= 3; ++link)
        lblRIB[link].setVisible(subscriber && (link == 0 || link == 3 || count >= 1));
    setRibLink(1, count > 0);
    setRibLink(2, false);
    setRibLink(3, bankLocked_ && HasEdiRight(2));
    if (Command7 != nullptr)
        Command7->setEnabled(HasEdiRight(2));
}

void FCpt::OptionBq_Click(int index)
{
    if (rentWindow_) {
        OptionBq[index].setFocusPolicy(Qt::NoFocus);
    } else {
        for (int option : {0, 1})
            OptionBq[option].setFocusPolicy(Qt::NoFocus);
    }
    const bool iban = index == 1;
    showBankFormat(iban);
    QLineEdit* ibanBox = Text1Box(QStringLiteral("BQ_IBAN"));
    QLineEdit* bankCode = Text1Box(QStringLiteral("BQ_CDBQ"));
    if (iban && ibanBox->text().trimmed().isEmpty())
        ibanBox->setFocus();
    else if (!iban && bankCode->text().isEmpty())
        bankCode->setFocus();
    else
        SSTab1->setFocus();
    if (!rentWindow_ && SSTab1->currentIndex() == 1)
        Modif = QStringLiteral("*");
}

void FCpt::lblRIB_Click(int index)
{
    if (!RibLinkRow::IsActive(lblRIB[index]))
        return;
    if (index == 1 || index == 2) {
        if (!AskSaveCpt())
            return;
        ShowRibHisto(index);
        Modif.clear();
        return;
    }
    if (index != 3)
        return;
    const QString question = rentWindow_ ? QStringLiteral("Voulez-vous vraiment créer un nouveau RIB et historiser celui-ci ?")
                                         : QStringLiteral("Voulez-vous vraiment créer un nouveau RIB/IBAN et historiser celui-ci ?");
    if (platform::ui::MsgBox(question, platform::ui::vbQuestion + platform::ui::vbYesNo + platform::ui::vbDefaultButton2,
                             QStringLiteral("Nouveau RIB"))
        != platform::ui::vbYes)
        return;
    while (lblRIB[4].text().toInt() != 0)
        ShowRibHisto(2);
    NewRibCpt();
}

void FCpt::ShowRibHisto(int direction)
{
    const int position = StepRibHistoPosition(lblRIB[4].text().toInt(), direction);
    const qint32 num = qint32(platform::CLng(GetField(cptRs, QStringLiteral("NUM"))));
    BankDetailsSet set;
    bool locked = true;
    if (position == 0) {
        for (const QString& field : RibHistoFields())
            set.fields[field] = fcptBankText(cptRs, field);
        set.format = int(platform::Val(fcptBankText(cptRs, QStringLiteral("BQ_FORMAT"))));
        const auto stored = [this](const char* field) { return fcptBankText(cptRs, QString::fromLatin1(field)); };
        locked = IsRibInPendingVrt(stored("BQ_CDBQ"), stored("BQ_CDGUI"), stored("BQ_CPT"), stored("BQ_CLE"), stored("BQ_BENEF"),
                                   stored("BQ_BANQUE"), stored("BQ_AGENCE"), set.format == 1, stored("BQ_IBAN"),
                                   stored("BQ_BIC"))
                 || !HasEdiRight(2);
    } else {
        set = ReadRibHistoSet(num, position);
    }
    lblRIB[4].setText(QString::number(position));
    for (int option : {0, 1})
        OptionBq[option].setEnabled(!locked);
    OptionBq[set.format == 1 ? 1 : 0].setChecked(true);
    if (OptionBq[1].isEnabled() && EdiVersionPrefersIban())
        OptionBq[1].setChecked(true);
    for (int option : {0, 1})
        OptionBq[option].setEnabled(false);
    const bool wasLoading = loading_;
    loading_ = true;
    for (const auto& [index, tag] : tags_) {
        if (tag.startsWith(QLatin1String("BQ_")))
            Text1[index].setText(set.value(tag));
    }
    loading_ = wasLoading;
    lockBankBoxes(locked, position > 0);
    showBankFormat(OptionBq[1].isChecked());
    const int count = lblRIB[0].text().trimmed().section(u' ', 0, 0).toInt();
    const RibHistoLinks links = RibHistoLinksAt(position, count);
    setRibLink(1, links.previous);
    setRibLink(2, links.next);
}

void FCpt::NewRibCpt()
{
    const bool wasLoading = loading_;
    loading_ = true;
    for (const auto& [index, tag] : tags_) {
        if (!tag.startsWith(QLatin1String("BQ_")) || (rentWindow_ && tag == QLatin1String("BQ_SAISIE")))
            continue;
        Text1[index].clear();
        Text1[index].setReadOnly(false);
        Text1[index].setStyleSheet(QString());
    }
    loading_ = wasLoading;
    bankLocked_ = false;
    const bool iban = EdiVersionPrefersIban();
    OptionBq[iban ? 1 : 0].setChecked(true);
    for (int option : {0, 1})
        OptionBq[option].setEnabled(false);
    showBankFormat(iban);
    Text1Box(iban ? QStringLiteral("BQ_IBAN") : QStringLiteral("BQ_CDBQ"))->setFocus();
}

} // namespace kvb
