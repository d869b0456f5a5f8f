#include "rents/remittance/ownerremittanceload.h"

#include "accounts/records/cptkinds.h"
#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/uppercaseentry.h"
#include "core/text/accounts/cptcode.h"
#include "core/text/accounts/lcrstring.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "rents/codes/keepback.h"
#include "rents/postings/rentfields.h"

#include <algorithm>
#include <cmath>

namespace kvb {

namespace {

QString ownerremittanceloadText(const platform::db::Recordset& rs, const char* field)
{
    return RentFieldText(rs, QString::fromLatin1(field)).trimmed();
}

QString ownerremittanceloadTabbed(const QStringList& items)
{
    QString text;
    for (const QString& item : items)
        text += item + u'\t';
    return text;
}

void ownerremittanceloadPayee(const platform::db::Recordset& rs, OwnerRemittanceLoad& load)
{
    RemittancePayee& payee = load.proposal.payee;
    const QString name = ownerremittanceloadText(rs, "JFC_NOM");
    const QString town = (ownerremittanceloadText(rs, "JFC_CODPOST") + u' ' + ownerremittanceloadText(rs, "JFC_VILLE")).trimmed();
    const QStringList own{name, ownerremittanceloadText(rs, "JFC_ADRESSE"), ownerremittanceloadText(rs, "JFC_COMPADR1"),
                          ownerremittanceloadText(rs, "JFC_COMPADR2"), town};
    if (!ownerremittanceloadText(rs, "PROP_ADR1").isEmpty()) {
        for (int i = 0; i < 5; ++i)
            payee.address[i] = ownerremittanceloadText(rs, QStringLiteral("PROP_ADR%1").arg(i + 1).toLatin1().constData());
        payee.payee[0] = payee.address[0];
        const QString bank = ownerremittanceloadText(rs, "BQ_BANQUE");
        payee.payee[1] = ownerremittanceloadText(rs, "BQ_CDBQ").isEmpty() ? name
                                                                          : QStringLiteral("Compte ") + name + QStringLiteral(" - ") + bank;
        load.coordAccount = ownerremittanceloadTabbed(own + QStringList{name, town});
    } else {
        for (int i = 0; i < 5; ++i)
            payee.address[i] = own.at(i);
        payee.payee[0] = payee.address[0];
        payee.payee[1] = payee.address[4];
    }
    LoadOwnerBankDetails(load.proposal.owner, payee);
    const QStringList bankFields{payee.bankCode, payee.branchCode, payee.accountNumber, payee.ribKey,
                                 payee.bankName, payee.branchName, payee.beneficiary};
    QStringList loaded;
    for (const QString& line : payee.address)
        loaded << line;
    loaded << payee.payee[0] << payee.payee[1];
    load.coordLoaded = ownerremittanceloadTabbed(loaded + bankFields);
    if (!load.coordAccount.isEmpty())
        load.coordAccount += ownerremittanceloadTabbed(bankFields);
}

void ownerremittanceloadLines(qint32 owner, qint32 marker, bool advance, OwnerRemittanceLoad& load)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT [DATE], LIBELLE, MT, DEV, CODELF, NUMLF FROM ECR WHERE NUMCPT=? AND NUM>?")
            + (advance ? QString() : QStringLiteral(" AND AVANCE=0")) + QStringLiteral(" ORDER BY NOECR, NUM, [DATE]"),
        platform::db::dbOpenSnapshot, {owner, marker});
    for (; !rs.Eof(); rs.MoveNext()) {
        OwnerAccountLine line;
        const platform::Variant date = rs.Value(u"DATE");
        if (!date.isNull())
            line.date = platform::DateOfSerial(platform::CDate(date).dateSerial()).toString(QStringLiteral("dd/MM"));
        line.label = RentFieldText(rs, QStringLiteral("LIBELLE"));
        line.mt = RentFieldNumber(rs, QStringLiteral("MT"));
        const int dev = int(RentFieldNumber(rs, QStringLiteral("DEV")));
        if (dev == 1 || dev == 2)
            line.mt = OtherCurrencyToBooks(line.mt);
        (line.mt < 0 ? load.debit : load.credit) += std::abs(line.mt);
        line.keptBack = !load.farm
                        && IsMtAGarder(RentFieldText(rs, QStringLiteral("CODELF")), qint32(RentFieldNumber(rs, QStringLiteral("NUMLF"))));
        (line.keptBack ? load.keptBack : load.toRemit) += line.mt;
        load.lines.push_back(line);
    }
    rs.Close();
}

} // namespace

QStringList RemittanceJournals(bool farm)
{
    const QString bank = ReadPref(Pref(farm ? 110 : 84)).trimmed();
    return {QStringLiteral("01"), bank, bank, QStringLiteral("41")};
}

QString RemittanceTargetText(qint32 account)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {account});
    const QString text = rs.Eof() ? QString() : GetCptCode(rs) + u' ' + RentFieldText(rs, QStringLiteral("LIB"));
    rs.Close();
    return text;
}

void LoadOwnerBankDetails(qint32 owner, RemittancePayee& payee)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {owner});
    if (rs.Eof()) {
        rs.Close();
        return;
    }
    payee.bankCode = ownerremittanceloadText(rs, "BQ_CDBQ");
    payee.branchCode = ownerremittanceloadText(rs, "BQ_CDGUI");
    payee.accountNumber = ownerremittanceloadText(rs, "BQ_CPT");
    payee.ribKey = ownerremittanceloadText(rs, "BQ_CLE");
    payee.bankName = ownerremittanceloadText(rs, "BQ_BANQUE");
    payee.branchName = ownerremittanceloadText(rs, "BQ_AGENCE");
    payee.beneficiary = ownerremittanceloadText(rs, "BQ_BENEF");
    const QStringList fields{ownerremittanceloadText(rs, "BQ_TYPEIBAN"), payee.bankCode, payee.branchCode, payee.accountNumber,
                             payee.ribKey, payee.bankName, payee.branchName, payee.beneficiary,
                             ownerremittanceloadText(rs, "BQ_FORMAT"), ownerremittanceloadText(rs, "BQ_IBAN"),
                             ownerremittanceloadText(rs, "BQ_BIC"), RentFieldText(rs, QStringLiteral("BQ_PAYSBENEF")), QString(),
                             ownerremittanceloadText(rs, "BQ_CP"), ownerremittanceloadText(rs, "BQ_LOC")};
    rs.Close();
    PaymentDetails details;
    ParseLcrString(fields.join(u'\t'), details);
    payee.iban = details.iban;
    payee.bic = details.bic;
    payee.country = details.country;
}

OwnerRemittanceLoad LoadOwnerRemittance(qint32 owner, qint32 marker, bool advance)
{
    OwnerRemittanceLoad load;
    load.proposal.advance = advance;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {owner});
    if (rs.Eof()) {
        rs.Close();
        load.proposal.journal = RemittanceJournals(false).at(0);
        return load;
    }
    const QString classe = ownerremittanceloadText(rs, "CLASSE");
    load.farm = classe == cptclass::FarmOwners;
    OwnerRemittance& r = load.proposal;
    r.owner = owner;
    r.ownerLabel = RentOwnerLabel(owner);
    load.fixed = ParseMt(RentFieldText(rs, QStringLiteral("PROP_FIXE")));
    load.balance = RoundMtFormat(RentFieldNumber(rs, QStringLiteral("CREDIT")) - RentFieldNumber(rs, QStringLiteral("DEBIT")), 0);
    load.periodicity = int(RentFieldNumber(rs, QStringLiteral("PROP_PER")));
    r.mode = std::clamp(int(RentFieldNumber(rs, QStringLiteral("PROP_MODE"))), 0, 3);
    r.journal = RemittanceJournals(load.farm).at(r.mode);
    ownerremittanceloadPayee(rs, load);
    const qint32 target = qint32(RentFieldNumber(rs, QStringLiteral("PROP_NUMCPTREV")));
    rs.Close();
    if (advance) {
        platform::db::Recordset sum = MainDb().OpenRecordset(
            QStringLiteral("SELECT SUM(MT) AS TOT FROM ECR WHERE NUMCPT=? AND AVANCE=9"), platform::db::dbOpenSnapshot, {owner});
        load.balance = RoundMtFormat(load.balance + RentFieldNumber(sum, QStringLiteral("TOT")), 0);
        sum.Close();
    }
    ownerremittanceloadLines(owner, marker, advance, load);
    load.report = RoundMtFormat(load.balance - (load.credit - load.debit), 0);
    load.keptBack = RoundMtFormat(load.keptBack, 0);
    load.toRemit = RoundMtFormat(load.toRemit, 0);

    QString label = ReadPref(Pref(classe == cptclass::RentOwners ? 133 : 134)).trimmed();
    if (r.mode == remittancemode::ClientTransfer) {
        r.target = target;
        label = QStringLiteral("VIRE A ") + RemittanceTargetText(target);
    }
    if (label.trimmed().isEmpty())
        label = QStringLiteral("REVERSEMENT SUIVANT DECOMPTE");
    double amount = load.toRemit;
    if (load.fixed > 0 && load.balance - load.fixed >= 0.01) {
        amount = load.fixed;
        label += QStringLiteral(" (provision)");
    }
    UCaseTextIfPref(label);
    r.lines = {{label.left(40), amount}};
    r.piece = DefaultRemittancePiece(r.mode);
    return load;
}

} // namespace kvb
