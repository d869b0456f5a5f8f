// The remittance window's field checks, its target account and its address menu.
#include "rents/ui/remittance/drevdet.h"

#include "accounts/ui/search/findtiers.h"
#include "core/records/year/maindb.h"
#include "core/settings/globalsettings.h"
#include "core/users/accessrights.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "platform/db/values/daoconstants.h"
#include "platform/uiservices/dialogservice.h"
#include "rents/postings/rentfields.h"
#include "rents/remittance/remittancechecks.h"
#include "rents/remittance/remittancefields.h"

#include <QMenu>

namespace kvb {

namespace {

// Keeps the part before the semicolon: "JL;UCASE" gives "JL", and a tag without a semicolon such
// as "ADR1" comes back whole.
QString drevdetfieldsTag(const QLineEdit& box)
{
    return box.property("Tag").toString().section(u';', 0, 0);
}

QString drevdetfieldsText(const platform::db::Recordset& rs, const char* field)
{
    return RentFieldText(rs, QString::fromLatin1(field)).trimmed();
}

} // namespace

// mes is emptied first, so an earlier message cannot remain with an accepted field. A refused
// field takes the focus back. Some checks also change the window: an owner accepted here is
// loaded, and a piece may be rewritten.
bool DRevDet::ValidControl(QString& mes, QLineEdit& control)
{
    mes.clear();
    const QString tag = drevdetfieldsTag(control);
    bool valid = true;
    if (tag == QLatin1String("PROP")) {
        valid = validOwner(mes);
    } else if (tag == QLatin1String("JL")) {
        // The journal check answers by its message alone; an empty one means accepted.
        mes = RemittanceJournalRefusal(control.text());
        valid = mes.isEmpty();
    } else if (tag == QLatin1String("CLI")) {
        valid = validTarget(mes);
    } else if (tag == QLatin1String("RECU")) {
        valid = validPiece(mes);
    } else if ((tag == QLatin1String("ORD1") || tag == QLatin1String("ORD2")) && control.text().trimmed() == QLatin1String("*")) {
        // A star typed in either payee box fills both, from the first and the fifth address line.
        Text1[13].setText(Text1[8].text());
        Text1[14].setText(Text1[12].text());
    } else {
        // Tags not handled above end here, the address lines included. The bank code, branch and
        // account number are joined without the key, which has its own box.
        valid = CheckRemittanceBankField(tag, control.text(), Combo1->currentIndex(), Text1[22].text(),
                                         Text1[15].text() + Text1[16].text() + Text1[17].text(), mes);
    }
    if (!valid)
        control.setFocus();
    return valid;
}

// Finds the typed account, checks that it is an owner of the right class and loads it. Cheap exits
// come first, because init would discard the lines already edited.
bool DRevDet::validOwner(QString& mes)
{
    QString text = Text1[0].text().trimmed();
    if (text.isEmpty()) {
        mes = QStringLiteral("Le propriétaire est obligatoire !");
        return false;
    }
    // The text is still the label init displayed and no typing has reset numCpt_, so the owner
    // loaded is kept.
    if (numCpt_ != 0 && text == ownerShown_)
        return true;
    if (text == QLatin1String("__"))
        text.clear();
    const qint32 num = FindCptClasseDlg(text, sClasseProp_, false);
    if (num == 0 || num == -1) {
        mes = num == 0 ? QStringLiteral("Le propriétaire est obligatoire !") : QStringLiteral("Ce compte n'existe pas !");
        Text1[0].clear();
        return false;
    }
    // Any other negative answer refuses the field and leaves mes empty, so there is no text to
    // show.
    if (num < 1)
        return false;
    if (num == numCpt_) {
        Text1[0].setText(ownerShown_);
        return true;
    }
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NUMECRVERSE, PROP_PER FROM CPT WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {num});
    // The values are copied out and the recordset closed before the checks, which may reload the
    // window or open a message box.
    const bool found = !rs.Eof();
    const QString classe = found ? drevdetfieldsText(rs, "CLASSE") : QString();
    const qint32 marker = found ? qint32(RentFieldNumber(rs, QStringLiteral("NUMECRVERSE"))) : 0;
    const int periodicity = found ? int(RentFieldNumber(rs, QStringLiteral("PROP_PER"))) : 0;
    rs.Close();
    if (!found) {
        mes = QStringLiteral("Ce compte n'existe pas !");
        Text1[0].clear();
        return false;
    }
    if (classe != sClasseProp_) {
        mes = QStringLiteral("Un propriétaire doit obligatoirement être un compte de classe ") + sClasseProp_ + QStringLiteral(" !");
        // The window is emptied as well, so no lines of the former owner remain beside a refused
        // account.
        init(0, 0);
        return false;
    }
    init(num, marker);
    // This only informs the user; the remittance goes on.
    if (periodicity == 5)
        platform::ui::MsgBox(QStringLiteral("La périodicité de reversement inscrite dans la fiche de ce propriétaire est 'JAMAIS'."),
                             platform::ui::vbInformation, QStringLiteral("Attention !"));
    // The total is taken from the lines that init has just loaded, so it cannot be computed
    // earlier.
    double total = 0;
    for (const RemittanceLine& line : lines_)
        total += line.amount;
    // True means the remittance must not go on: the window is emptied and the field refused, with
    // mes left empty.
    if (VerifAvantReversement(num, total)) {
        init(0, 0);
        return false;
    }
    return true;
}

bool DRevDet::validTarget(QString& mes)
{
    QString text = Text1[3].text().trimmed();
    if (text.isEmpty()) {
        mes = QStringLiteral("Le client est obligatoire !");
        return false;
    }
    if (numCLI_ != 0 && text == RemittanceTargetText(numCLI_))
        return true;
    // The label after this account number is cut off before the search: "41417000 ABC" is looked
    // up as "41417000".
    if (text.startsWith(QLatin1String("41417000")))
        text = QStringLiteral("41417000");
    const qint32 num = FindCptClasseDlg(text, QString(), false);
    mes = num < 1 ? QStringLiteral("Ce compte n'existe pas !") : RemittanceTargetRefusal(num);
    if (!mes.isEmpty()) {
        Text1[3].clear();
        return false;
    }
    SetCLI(num);
    return true;
}

// The box is rewritten only if the check returns another text. That setText triggers pieceChange,
// which may switch the group shown and reload the bank details.
bool DRevDet::validPiece(QString& mes)
{
    const PieceCheck check = CheckRemittancePiece(Combo1->currentIndex(), Text1[2].text(), lDernierNumPiece_, Text1[1].text().trimmed());
    if (check.text != Text1[2].text())
        Text1[2].setText(check.text);
    mes = check.message;
    return check.valid;
}

// Only the first line takes the new label, replacing what was typed there. The prefix has 7
// characters, so 33 remain for the target within the limit of 40. The box is set first because the
// label is read from it.
void DRevDet::SetCLI(qint32 account)
{
    Text1[3].setText(RemittanceTargetText(account));
    if (!lines_.empty()) {
        lines_.front().label = (QStringLiteral("VIRE A ") + Text1[3].text()).left(40);
        drawRemittanceLines();
    }
    numCLI_ = account;
}

// Each entry holds 17 items in the order of boxes 8 to 24: five address lines, two payee lines,
// ten bank fields. An item left out would move the following ones to the wrong box, which is why
// an empty string stands for the second payee line.
QStringList DRevDet::AddressEntries()
{
    QStringList entries;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT INTERV.* FROM INTERV, CPTINTERV WHERE (IFU_BENEF=0 OR IFU_BENEF IS NULL) AND NUMINTERV=INTERV.NUM "
                       "AND NUMCPT=? ORDER BY CPTINTERV.NUM"),
        platform::db::dbOpenSnapshot, {numCpt_});
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList items;
        for (const char* field : {"ADR1", "ADR2", "ADR3", "ADR4"})
            items << drevdetfieldsText(rs, field);
        items << (drevdetfieldsText(rs, "CP") + u' ' + drevdetfieldsText(rs, "LOC")).trimmed() << drevdetfieldsText(rs, "ADR1")
              << QString();
        for (const char* field : {"BQ_CDBQ", "BQ_CDGUI", "BQ_CPT", "BQ_CLE", "BQ_BANQUE", "BQ_AGENCE", "BQ_BENEF", "BQ_IBAN", "BQ_BIC",
                                  "BQ_PAYSBENEF"})
            items << drevdetfieldsText(rs, field);
        entries << items.join(u'\t');
    }
    rs.Close();
    // The first item serves as the menu caption, so a loaded entry that has none is not offered.
    for (const QString& loaded : {load_.coordLoaded, load_.coordAccount})
        if (!loaded.section(u'\t', 0, 0).trimmed().isEmpty())
            entries << loaded;
    return entries;
}

// The menu is rebuilt at each opening, since its entries depend on the current owner. The button
// decides only the first search entry and the position; the entries below it are the same for both
// and fill both groups.
void DRevDet::showAddressMenu(int button)
{
    MenuAdresse->clear();
    MenuAdresse->addAction(QStringLiteral("Fermer ce menu"));
    MenuAdresse->addSeparator();
    const bool bank = button == 6;
    // bank is captured by value because the action runs after this method has returned.
    MenuAdresse->addAction(bank ? QStringLiteral("Coordonnées tiers...") : QStringLiteral("Adresse tiers..."), this, [this, bank] {
        QString search;
        const qint32 num = FindTiersDas2(search);
        if (num <= 0)
            return;
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TIERS WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        if (bank) {
            const char* fields[] = {"BQ_CDBQ", "BQ_CDGUI", "BQ_CPT", "BQ_CLE", "BQ_BANQUE", "BQ_AGENCE"};
            for (int i = 0; i < 6; ++i)
                Text1[15 + i].setText(drevdetfieldsText(rs, fields[i]));
            Text1[21].setText(drevdetfieldsText(rs, "ADR1"));
            Text1[22].setText(drevdetfieldsText(rs, "BQ_IBAN"));
            Text1[23].setText(drevdetfieldsText(rs, "BQ_BIC"));
            Text1[24].setText(RentFieldText(rs, QStringLiteral("BQ_PAYSBENEF")));
        } else {
            const QString cp = drevdetfieldsText(rs, "CP");
            // The fourth line is blanked on purpose of the layout: the postcode and town belong in
            // the fifth, Text1(12).
            const QString lines[] = {drevdetfieldsText(rs, "ADR1"), drevdetfieldsText(rs, "ADR2"), drevdetfieldsText(rs, "ADR3"), QString(),
                                     cp.isEmpty() ? drevdetfieldsText(rs, "LOC") : cp + u' ' + drevdetfieldsText(rs, "LOC")};
            for (int i = 0; i < 5; ++i)
                Text1[8 + i].setText(lines[i]);
            const QString ord1 = drevdetfieldsText(rs, "ORD1");
            // Without ORD1 the payee is made of the first address line and the town line, and ORD2
            // is not looked at.
            Text1[13].setText(ord1.isEmpty() ? lines[0] : ord1);
            Text1[14].setText(ord1.isEmpty() ? lines[4] : drevdetfieldsText(rs, "ORD2"));
        }
        rs.Close();
    });
    const QStringList entries = AddressEntries();
    if (!entries.isEmpty())
        MenuAdresse->addSeparator();
    for (const QString& entry : entries) {
        QString caption = entry.section(u'\t', 0, 0);
        // Qt reads a single ampersand in a caption as a shortcut mark, so "A & B" is passed as "A
        // && B". The entry itself keeps its text.
        caption.replace(u'&', QStringLiteral("&&"));
        MenuAdresse->addAction(caption, this, [this, entry] { ChooseAddress(entry); });
    }
    QPushButton& origin = Command1[button];
    MenuAdresse->popup(origin.mapToGlobal(QPoint(0, origin.height())));
}

// value() gives an empty string past the end, so a short list clears the remaining boxes and an
// empty one clears all 17.
void DRevDet::setAddressFields(const QStringList& items)
{
    for (int i = 0; i < 17; ++i)
        Text1[8 + i].setText(items.value(i));
}

void DRevDet::ChooseAddress(const QString& values)
{
    // split keeps empty items, so a blank address line does not shift the fields after it.
    setAddressFields(values.split(u'\t'));
    QString mes;
    validPiece(mes);
    MsgSaisieIncorrecteEcr(mes);
}

} // namespace kvb
