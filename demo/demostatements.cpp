#include "demo/demostatements.h"

#include "accounts/bank/rbqrebuild.h"
#include "accounts/records/rowvalues.h"
#include "core/bank/details/ribkey.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/year/maindb.h"
#include "core/settings/globalsettings.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"
#include "reconciliation/choice/reconciliationplan.h"
#include "reconciliation/ending/reconciliationend.h"
#include "reconciliation/statement/cfonbstatement.h"
#include "reconciliation/statement/statementpointing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

// The office's current account at the CDC.
const QString demostatementsBank = QStringLiteral("40031");
const QString demostatementsBranch = QStringLiteral("00001");
const QString demostatementsAccount = QStringLiteral("00000321987");

// A 120-character CFONB record of the account.
QString demostatementsRecord(const QString& code, const QDate& date, qint64 cents, const QString& label = QString(),
                             const QString& piece = QString())
{
    QString record(120, u' ');
    const auto put = [&record](int from, const QString& value, int size) {
        record.replace(from - 1, size, value.leftJustified(size, u' ', true));
    };
    const bool operation = code == QLatin1String("04");
    put(1, code, 2);
    put(3, demostatementsBank, 5);
    put(12, demostatementsBranch, 5);
    put(17, QStringLiteral("EUR"), 3);
    put(20, QStringLiteral("2"), 1);
    put(22, demostatementsAccount, 11);
    put(33, operation ? (cents < 0 ? QStringLiteral("06") : QStringLiteral("05")) : QString(), 2);
    put(35, date.toString(QStringLiteral("ddMMyy")), 6);
    put(43, operation ? date.toString(QStringLiteral("ddMMyy")) : QString(), 6);
    put(49, label, 30);
    put(82, piece, 7);
    // Thirteen digits, then the last one and the sign in one character.
    static const char positive[] = "{ABCDEFGHI";
    static const char negative[] = "}JKLMNOPQR";
    const qint64 value = cents < 0 ? -cents : cents;
    put(91, QStringLiteral("%1").arg(value / 10, 13, 10, QLatin1Char('0')) + QLatin1Char((cents < 0 ? negative : positive)[value % 10]), 14);
    return record;
}

qint64 demostatementsCents(double amount)
{
    return qRound64(amount * 100);
}

} // namespace

DemoStatements::DemoStatements()
    : journal_(ReadPref(Pref::JlCompteOffice)), account_(demostatementsAccount), file_(QStringLiteral("Releves\\RELEVECAV.TXT"))
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE JL=? AND TYPE=2"),
                                                        platform::db::dbOpenDynaset, {journal_});
    if (rs.Eof() || !EditRec(rs))
        platform::Raise(3021, QStringLiteral("Le journal ") + journal_ + QStringLiteral(" n'existe pas !"));
    const std::pair<const char*, QString> boxes[] = {
        {"BQ_CDBQ", demostatementsBank},
        {"BQ_CDGUI", demostatementsBranch},
        {"BQ_CPT", demostatementsAccount},
        {"BQ_CLE", CalcRibKey(demostatementsBank + demostatementsBranch + demostatementsAccount)},
        {"BQ_BANQUE", QStringLiteral("CAISSE DES DEPOTS")},
        {"JFC_PAYS", demostatementsAccount},
        // The statement file of the bank's transmission, and nothing after it.
        {"AFF", file_ + u';'},
    };
    for (const auto& [field, value] : boxes)
        SetField(rs, QString::fromLatin1(field), value);
    UpdateRec(rs, true);
    rs.Close();
}

void DemoStatements::Day(const QDate& day, int rank)
{
    if (rank == 0 && statementEnd_.isValid() && !Settings().EdiSubscriber) {
        const QDate monthEnd = QDate(day.year(), day.month(), 1).addDays(-1);
        if (monthEnd > statementEnd_ && writeStatement(monthEnd))
            reconcile(monthEnd);
    }
    if (!statementEnd_.isValid())
        statementEnd_ = QDate(day.year(), day.month(), 1).addDays(-1);
}

bool DemoStatements::writeStatement(const QDate& until)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT [DATE], PIECE, LIBELLE, MT FROM ECR WHERE NUMJRL=? AND NOECR>1 AND (AVANCE=0 OR AVANCE IS NULL) "
                       "AND [DATE]>? AND [DATE]<=? ORDER BY [DATE], NUM"),
        platform::db::dbOpenSnapshot, {journal_.toInt(), statementEnd_, until});
    QStringList records{demostatementsRecord(QStringLiteral("01"), statementEnd_, demostatementsCents(bankBalance_))};
    double balance = bankBalance_;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double amount = RowNumber(rs, "MT");
        balance += amount;
        // The bank's reference is the office's order number.
        records << demostatementsRecord(QStringLiteral("04"), RowDate(rs, "DATE"), demostatementsCents(amount), RowText(rs, "LIBELLE"),
                                        RowText(rs, "PIECE").mid(1));
    }
    rs.Close();
    if (records.size() == 1)
        return false;
    records << demostatementsRecord(QStringLiteral("07"), until, demostatementsCents(balance));
    const QString path = platform::MapPath(file_);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        platform::Raise(75, QStringLiteral("Le relevé ") + path + QStringLiteral(" n'a pas pu être écrit."));
    file.write((records.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    file.close();
    statementEnd_ = until;
    bankBalance_ = balance;
    return true;
}

// The reconciliation of the journal up to the statement's last day, as its window runs it: the
// outstanding lines loaded, the statement read and pointed, the reconciliation ended.
void DemoStatements::reconcile(const QDate& limit)
{
    if (!RebuildRbq(qint32(journal_.toInt())))
        platform::Raise(3260, QStringLiteral("La saisie est verrouillée par un autre poste."));
    EnsureStatementPieceField();
    if (AjoutReleve(file_, account_) != CfonbImport::Imported)
        platform::Raise(3146, QStringLiteral("Le relevé ") + file_ + QStringLiteral(" n'a pas été lu."));
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT LIB, CREDIT, DEBIT FROM CPT WHERE JL=? AND TYPE=2"),
                                                        platform::db::dbOpenSnapshot, {journal_});
    const ReconciliationRequest request{.journal = journal_,
                                        .label = RowText(rs, "LIB"),
                                        .balance = RowNumber(rs, "CREDIT") - RowNumber(rs, "DEBIT"),
                                        .baseCaption = QStringLiteral("Rapprochement bancaire"),
                                        .limitDate = limit,
                                        .sortByRbqTri = false};
    rs.Close();
    const ReconciliationPlan plan = PlanReconciliation(request);
    PointingSession session({.journalCode = journal_,
                             .limitDate = plan.limitDate,
                             .accountingBalance = ReconciliationBalance(request, plan),
                             .lines = {plan.lines.sql, plan.lines.parameters},
                             .totals = {plan.pieceTotals.sql, plan.pieceTotals.parameters}});
    MainDb().Execute(QStringLiteral("DELETE * FROM RBQTMP"));
    session.Reload();
    StatementPointing pointing(session, false);
    const QString state = pointing.Run([](const QString&) { return false; });
    if (StatementClosingOf(state) != StatementClosing::Full)
        platform::Raise(3146, QStringLiteral("Pointage du relevé : ") + state);
    QHash<QString, double> totals;
    for (const QString& piece : session.Pieces())
        totals.insert(piece, session.PieceTotal(piece));
    if (!ValidateReconciliation({.caption = plan.caption,
                                 .journalCode = journal_,
                                 .limitDate = plan.limitDate,
                                 .accountingBalance = session.Setup().accountingBalance,
                                 .bankBalance = session.BankBalance(),
                                 .lines = session.Setup().lines,
                                 .pieceTotals = totals,
                                 .sortSuffix = PointingSession::SortSuffix()}))
        platform::Raise(3146, QStringLiteral("Le rapprochement du ") + limit.toString(QStringLiteral("dd/MM/yyyy"))
                                  + QStringLiteral(" n'a pas été archivé."));
    KeepStatementPointing(file_, account_);
}

} // namespace kvb
