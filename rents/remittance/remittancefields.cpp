#include "rents/remittance/remittancefields.h"

#include "accounts/records/cptkinds.h"
#include "core/bank/details/ribkey.h"
#include "core/records/year/maindb.h"
#include "core/settings/globalsettings.h"
#include "core/users/accessrights.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "print/cheques/chequebook.h"
#include "rents/postings/rentfields.h"
#include "rents/remittance/ownerremittance.h"

#include <QRegularExpression>

namespace kvb {

namespace {

// The number after the piece's letter, 0 when it is not a number.
qint32 remittancefieldsNumber(const QString& rest)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(rest.trimmed()).hasMatch() ? qint32(platform::Val(rest)) : 0;
}

QString remittancefieldsNumbered(QChar letter, qint32 number)
{
    return letter + QString::number(number).rightJustified(7, u'0');
}

} // namespace

QString RemittanceJournalRefusal(const QString& code)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM, JL, NCPT FROM CPT WHERE JL=?"), platform::db::dbOpenSnapshot, {code.trimmed()});
    const bool found = !rs.Eof();
    const QString account = found ? RentFieldText(rs, QStringLiteral("NCPT")).trimmed() : QString();
    rs.Close();
    if (!found)
        return QStringLiteral("Ce journal n'existe pas !");
    if ((account.startsWith(u'5') || code.trimmed() == QLatin1String("41")) && !account.startsWith(QLatin1String("51")))
        return QString();
    return QStringLiteral("Incompatibilité de compte");
}

PieceCheck CheckRemittancePiece(int mode, const QString& typed, qint32 lastPieceNumber, const QString& journal)
{
    PieceCheck check;
    const QString text = QString(typed).remove(u'\'').trimmed().toUpper();
    check.text = text;
    const bool edi = Settings().EdiSubscriber;
    if (mode == remittancemode::Cheque) {
        if (text == QLatin1String("*") || text == QLatin1String("L*")) {
            check.text = remittancefieldsNumbered(u'L', lastPieceNumber + 1);
        } else if (text == QLatin1String("L")) {
            if (GetChequePrinter(journal).trimmed().isEmpty()) {
                check.valid = false;
                check.message = QStringLiteral("L'imprimante dédiée aux lettres-chèques du journal ") + journal
                                + QStringLiteral(" n'est pas définie.");
            }
        } else if (text.startsWith(u'L') && remittancefieldsNumber(text.mid(1)) > 0) {
            check.text = remittancefieldsNumbered(u'L', remittancefieldsNumber(text.mid(1)));
        } else {
            check.valid = false;
            check.message = QStringLiteral("Le numéro de chèque doit commencer par 'L' !");
        }
    } else if (mode == remittancemode::BankTransfer) {
        if (text.startsWith(u'V') && remittancefieldsNumber(text.mid(1)) > 0) {
            check.text = remittancefieldsNumbered(u'V', remittancefieldsNumber(text.mid(1)));
        } else if (text == QLatin1String("V") || (text == QLatin1String("E") && edi && HasEdiRight(1))
                   || (edi && text.startsWith(u'E') && text.size() > 1)) {
            // valid as typed
        } else {
            check.valid = false;
            check.message = edi ? QStringLiteral("Le numéro de virement doit commencer par 'V' ou par 'E' !")
                                : QStringLiteral("Le numéro de virement doit commencer par 'V' !");
        }
    }
    return check;
}

QString RemittanceTargetRefusal(qint32 account)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {account});
    if (rs.Eof()) {
        rs.Close();
        return QStringLiteral("Ce compte n'existe pas !");
    }
    const QString classe = RentFieldText(rs, QStringLiteral("CLASSE")).trimmed();
    const QString ncpt = RentFieldText(rs, QStringLiteral("NCPT")).trimmed();
    rs.Close();
    const bool rentClass = classe == cptclass::RentTenants() || classe == cptclass::RentOwners() || classe == cptclass::FarmTenants()
                           || classe == cptclass::FarmOwners();
    if ((classe.isEmpty() && ncpt == QLatin1String("41417000")) || (!classe.isEmpty() && !rentClass))
        return QString();
    return QStringLiteral("Le client ne peut pas être un autre propriétaire ou un locataire, ni un compte général !");
}

bool CheckRemittanceBankField(const QString& tag, const QString& text, int mode, const QString& iban,
                              const QString& bankBranchAccount, QString& mes)
{
    static const QString tags[] = {QStringLiteral("PROP_CDBQ"), QStringLiteral("PROP_CDGUI"), QStringLiteral("PROP_CPT"),
                                   QStringLiteral("PROP_CLE"),  QStringLiteral("PROP_BANQUE"), QStringLiteral("JFC_NOM")};
    if (std::find(std::begin(tags), std::end(tags), tag) == std::end(tags) || mode != remittancemode::BankTransfer
        || !iban.trimmed().toUpper().startsWith(QLatin1String("FR")))
        return true;
    if (text.trimmed().isEmpty()) {
        mes = QStringLiteral("Ce champ est obligatoire !");
        return false;
    }
    if (tag == QLatin1String("PROP_CLE") && CalcRibKey(bankBranchAccount) != text.trimmed())
        mes = QStringLiteral("Clé RIB invalide !");
    return true;
}

} // namespace kvb
