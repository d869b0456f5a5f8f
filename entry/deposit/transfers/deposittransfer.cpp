#include "entry/deposit/transfers/deposittransfer.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/records/rowvalues.h"
#include "accounts/saving/autonumbers.h"
#include "core/amounts/amounts.h"
#include "core/bank/transfers/cdccpttype.h"
#include "core/edi/transfers/edirequestnumber.h"
#include "core/edi/transfers/transferparticulars.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/text/accounts/cptcode.h"
#include "core/text/accounts/lcrstring.h"
#include "core/users/currentuser.h"
#include "entry/deposit/transfers/depositlines.h"
#include "entry/deposit/transfers/journalpayment.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"

#include <cmath>
#include <optional>
#include <utility>

namespace kvb {

namespace {

// A journal's row as the orders read it: its NUM, its REF and its bank details as payee details.
struct DepositJournal {
    qint32 num = 0;
    QString ref;
    PaymentDetails payee;
};

DepositJournal depositJournal(const QString& code)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=? AND TYPE=2"), platform::db::dbOpenSnapshot,
                               {platform::Format(platform::Val(code), QStringLiteral("00"))});
    if (rs.Eof()) {
        rs.Close();
        throw platform::Error(3021, QStringLiteral("Le journal ") + code + QStringLiteral(" n'existe pas."));
    }
    DepositJournal journal;
    journal.num = qint32(RowNumber(rs, "NUM"));
    journal.ref = RowText(rs, "REF");
    const QString details = JournalPaymentString(rs, RowText(rs, "BQ_BENEF"));
    rs.Close();
    ParseLcrString(details, journal.payee);
    return journal;
}

// CREDIT - DEBIT of an account's row rounded to the amounts.
double depositRowBalance(const platform::db::Recordset& rs)
{
    return RoundMtFormat(RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT"), 0);
}

// The balance of an account; 0 when there is no such account.
double depositBalance(qint32 num)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT DEBIT, CREDIT FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const double balance = rs.Eof() ? 0.0 : depositRowBalance(rs);
    rs.Close();
    return balance;
}

// What an order says besides its journals and amount.
struct DepositOrder {
    QString originJournal;
    QString label;
    double mt = 0;
    platform::Variant typeKvb; // Null leaves TYPEKVB empty (a consignation)
    QString idAff;
    QString libAff;
    qint32 num4119 = 0;
    qint32 clotNum4119 = 0; // a case-closing request only
};

// The held EDI line of an order and its VIREMENTS row, on the destination journal's bank details.
void depositWriteOrder(const DepositJournal& destination, const DepositOrder& order)
{
    const qint32 noEcr = GetLastNoEcr(true, QString(), true) + 1;
    const double lineMt = -std::abs(RoundMtFormat(order.mt, 0));
    const PaymentDetails& payee = destination.payee;
    const QString iban = QString(payee.iban).remove(u' ');
    const auto orElseIban = [&iban](const QString& value, int from, int length) {
        return value.isEmpty() ? iban.mid(from - 1, length) : value;
    };
    const qsizetype slash = destination.ref.indexOf(u'/');

    platform::db::Recordset vir =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(vir);
    SetField(vir, QStringLiteral("AVANCE"), 2);
    SetField(vir, QStringLiteral("NOECR"), noEcr);
    SetField(vir, QStringLiteral("PIECE"), QStringLiteral("E"));
    SetField(vir, QStringLiteral("BENEF"), payee.beneficiary);
    SetField(vir, QStringLiteral("FORMAT"), payee.format);
    SetField(vir, QStringLiteral("IBAN"), payee.iban);
    SetField(vir, QStringLiteral("BIC"), payee.bic);
    SetField(vir, QStringLiteral("PAYSBENEF"), payee.country);
    SetField(vir, QStringLiteral("BANQUE"), payee.bankName);
    SetField(vir, QStringLiteral("AGENCE"), payee.agency);
    SetField(vir, QStringLiteral("CDBQ"), orElseIban(payee.bank, 5, 5));
    SetField(vir, QStringLiteral("CDGUI"), orElseIban(payee.branch, 10, 5));
    SetField(vir, QStringLiteral("COMPTE"), orElseIban(payee.account, 15, 11));
    SetField(vir, QStringLiteral("CLE"), orElseIban(payee.key, 26, 2));
    SetField(vir, QStringLiteral("BQ_CP"), payee.postcode);
    SetField(vir, QStringLiteral("BQ_LOC"), payee.town);
    SetField(vir, QStringLiteral("ICRE"), payee.settlementCode);
    SetField(vir, QStringLiteral("INDICE"), 1);
    SetField(vir, QStringLiteral("ETAT"), 0);
    for (const auto& [field, value] : TransferParticulars(payee))
        SetField(vir, field, value);
    const platform::Variant now = platform::Now();
    SetField(vir, QStringLiteral("DATECREA"), now);
    SetField(vir, QStringLiteral("DTCREA"), now);
    SetField(vir, QStringLiteral("MULTI"), 0);
    SetField(vir, QStringLiteral("PREPARATEUR"), CurrentUserRef());
    SetField(vir, QStringLiteral("MT"), -lineMt);
    SetField(vir, QStringLiteral("LIB"), order.label);
    SetField(vir, QStringLiteral("NUMCPT"), destination.num);
    SetField(vir, QStringLiteral("NUMJL"), qint32(platform::Val(order.originJournal)));
    SetField(vir, QStringLiteral("CDANA"), QString());
    if (!order.typeKvb.isNull())
        SetField(vir, QStringLiteral("TYPEKVB"), order.typeKvb);
    SetField(vir, QStringLiteral("RESPONSABLE"), slash < 0 ? destination.ref : destination.ref.mid(slash + 1));
    SetField(vir, QStringLiteral("REFNOT"), slash < 0 ? QString() : destination.ref.left(slash).trimmed());
    const qint32 noEdi = GetLastNoEdi(true) + 1;
    SetField(vir, QStringLiteral("NOEDI"), noEdi);
    SetField(vir, QStringLiteral("LIBAFF"), order.libAff);
    SetField(vir, QStringLiteral("IDAFF"), order.idAff);
    SetField(vir, QStringLiteral("NUM4119"), order.num4119);
    if (order.clotNum4119 != 0)
        SetField(vir, QStringLiteral("CLOTNUM4119"), order.clotNum4119);
    UpdateRec(vir, true);
    vir.Close();
    SaveLastNoEdi(noEdi);

    AddDepositLine(2, noEcr, destination.num, qint32(platform::Val(order.originJournal)), QStringLiteral("E"), order.label,
                   lineMt);
}

// The 4119 account's fields the orders quote.
struct DepositCase {
    QString code;
    QString reference;    // JFC_PAYS
    QString oldReference; // ANC_REFCDC
    bool closed = false;  // CONSICLOTURE set
    double balance = 0;
};

// The 4119 account; none when there is no such account.
std::optional<DepositCase> depositCase(qint32 num4119)
{
    std::optional<DepositCase> found;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num4119});
    if (!rs.Eof()) {
        found.emplace();
        found->code = GetCptCode(rs);
        found->reference = RowText(rs, "JFC_PAYS");
        found->oldReference = RowText(rs, "ANC_REFCDC");
        found->closed = RowDate(rs, "CONSICLOTURE").isValid();
        found->balance = depositRowBalance(rs);
    }
    rs.Close();
    return found;
}

void depositTransfer(const QString& jlDcn, const QString& jlDo, qint32 numCli, const QString& cptCli, const QString& libCli,
                     qint32& num4119, QString& lib4119, int mode, double amount, const QString& motif)
{
    using namespace depositmode;
    const bool interest = mode == OldDoInterest;
    const int passes = interest ? 2 : 1;
    for (int leg = 1; leg <= passes; ++leg) {
        std::optional<DepositCase> found = depositCase(num4119);
        double mt = 0;
        QString word;
        if (mode == Consignation) {
            mt = amount != 0 ? amount : depositBalance(numCli);
            word = QStringLiteral("TRANSFERT DCN/DO");
        } else if (!interest) {
            mt = amount == 0 || mode == DeconsignationClose ? -(found ? found->balance : 0.0) : amount;
            word = QStringLiteral("TRANSFERT DO/DCN");
        } else {
            mt = amount;
            if (mt == 0)
                return;
        }

        if (!interest && !found) {
            num4119 = CreateCpt4119(numCli, QStringLiteral("4119"), 1);
            lib4119 = libCli;
            found = depositCase(num4119);
        }
        const DepositCase held = found.value_or(DepositCase());
        const QString idAff = mode == Consignation && (held.closed || GetCdcCptType(held.reference.toUpper()) != QLatin1String("NV"))
                                  ? QString()
                                  : held.reference;

        DepositOrder order;
        order.mt = mt;
        order.libAff = lib4119;
        order.num4119 = num4119;
        order.idAff = idAff;
        QString destinationJournal;
        if (interest) {
            const QString tail = lib4119.trimmed() + QStringLiteral(" - INTERETS ANCIEN DO");
            order.typeKvb = leg;
            if (leg == 1) {
                order.originJournal = ReadPref(Pref::JlCdcAncienDo);
                destinationJournal = jlDcn;
                order.label = QStringLiteral("TRANSFERT ANC. DO/DCN ") + tail;
                order.idAff = held.oldReference;
            } else {
                order.originJournal = jlDcn;
                destinationJournal = jlDo;
                order.label = QStringLiteral("TRANSFERT DCN/DO ") + tail;
            }
        } else {
            const bool toDo = mt > 0;
            order.originJournal = toDo ? jlDcn : jlDo;
            destinationJournal = toDo ? jlDo : jlDcn;
            order.label = (toDo ? QStringLiteral("TRANSFERT DCN/DO ") : QStringLiteral("TRANSFERT DO/DCN ")) + cptCli + u' '
                          + libCli.trimmed();
            if (mode != Consignation)
                order.typeKvb = 4;
        }

        if (mt != 0) {
            depositWriteOrder(depositJournal(destinationJournal), order);
            if (!interest) {
                const QString clientWord = mt > 0 ? QStringLiteral("A ") : QStringLiteral("DE ");
                const QString caseWord = mt > 0 ? QStringLiteral("DE ") : QStringLiteral("A ");
                const QString end = QStringLiteral(" - ") + word + (motif.isEmpty() ? QString() : QStringLiteral(" - ") + motif);
                const qint32 noEcr = GetLastNoEcr(false, QString(), true) + 1;
                PostDepositLine(noEcr, numCli, 41, -mt, clientWord + held.code + u' ' + lib4119 + end);
                PostDepositLine(noEcr, num4119, 41, mt, caseWord + cptCli + u' ' + libCli + end);
            }
        }

        if (mode == DeconsignationClose) {
            DepositOrder closing;
            closing.originJournal = jlDo;
            closing.label = (QStringLiteral("DEMANDE DE CLOTURE D'AFFAIRE ") + idAff).trimmed() + QStringLiteral(" - ") + libCli;
            closing.typeKvb = 3;
            closing.idAff = idAff;
            closing.libAff = lib4119;
            closing.num4119 = numCli;
            closing.clotNum4119 = num4119;
            depositWriteOrder(depositJournal(jlDcn), closing);
        }
    }
}

} // namespace

qint32 CreateCpt4119(qint32 srcNum, const QString& classe, int flagNvDo)
{
    platform::db::Recordset source =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {srcNum});
    if (source.Eof()) {
        source.Close();
        return 0;
    }
    const QString title = RowText(source, "LIB").trimmed();
    const QString ref = RowText(source, "REF");
    const QString aff = RowText(source, "AFF");
    source.Close();
    const QString number = GetNextNCptMeca(title);

    platform::db::Recordset cpt = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(cpt);
    const qint32 num = qint32(platform::Val(ValueText(cpt.Value(u"NUM"))));
    SetField(cpt, QStringLiteral("DATECREA"), platform::CDate(ReadPref(Pref::DateComptable)));
    SetField(cpt, QStringLiteral("CLASSE"), classe);
    SetField(cpt, QStringLiteral("LIB"), title);
    SetField(cpt, QStringLiteral("NCPT"), number);
    SetField(cpt, QStringLiteral("REF"), ref);
    SetField(cpt, QStringLiteral("DEBIT"), 0);
    SetField(cpt, QStringLiteral("CREDIT"), 0);
    if (classe == QLatin1String("4119")) {
        SetField(cpt, QStringLiteral("AFF"), aff);
        if (platform::Val(ReadPref(Pref::PeriodeNouveauDo)) > 0 && flagNvDo == 1)
            SetField(cpt, QStringLiteral("NV_DO"), 1);
    }
    UpdateRec(cpt, true);
    cpt.Close();
    if (!number.isEmpty())
        RaiseCptNumLastNum(AccountCode(classe, number));
    return num;
}

void MakeVirementDcnDo(const QString& jlDcn, const QString& jlDo, qint32 numCli, const QString& cptCli,
                       const QString& libCli, qint32& num4119, const QString& /*cpt4119*/, QString& lib4119, int mode,
                       double amount, const QString& motif)
{
    // The orders, the journal-41 move and a new 4119 account stand or fall together.
    const qint32 given4119 = num4119;
    const QString givenLib4119 = lib4119;
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        depositTransfer(jlDcn, jlDo, numCli, cptCli, libCli, num4119, lib4119, mode, amount, motif);
        workspace.CommitTrans();
    } catch (...) {
        workspace.Rollback();
        num4119 = given4119;
        lib4119 = givenLib4119;
        throw;
    }
}

void EDITransfertDO(const QString& jlDcn, const QString& jlDo, const QString& libCli, qint32 num4119,
                    const QString& cpt4119, const QString& lib4119, const QString& ref, double amount, const QString& reason)
{
    const bool leavesDo = amount < 0;
    DepositOrder order;
    order.originJournal = leavesDo ? jlDo : jlDcn;
    order.label = reason + QStringLiteral(" - ") + cpt4119 + u' ' + libCli.trimmed();
    order.mt = amount;
    order.typeKvb = leavesDo ? 1 : 2;
    order.idAff = ref;
    order.libAff = lib4119;
    order.num4119 = num4119;
    depositWriteOrder(depositJournal(leavesDo ? jlDcn : jlDo), order);
}

} // namespace kvb
