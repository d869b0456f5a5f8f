/*
 * Builds an owner's remittance letter or cumulative statement from the entry lines and merges it
 * into the letter template. LettreReversement reads the lines in two passes, those on a lot or
 * farm lease and then the others, and sums them into groups. The groups feed the summary table,
 * the balances and finally the detail pages. Values travel to the templates through the shared
 * fusion variables, so these are cleared first and must all be set before the final merge. Lines
 * are picked by date for a period and by entry number otherwise, while the opening and new
 * balances go by entry number.
 */
#include "rents/letters/owner/remittanceletter.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/officearea.h"
#include "core/text/accounts/cptcode.h"
#include "core/text/strings/textclean.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfmerge.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/codes/keepback.h"
#include "rents/letters/owner/remittancegroups.h"
#include "rents/letters/lease/rentlettertext.h"
#include "rents/letters/lease/rentlettervars.h"
#include "rents/records/leasetemplates.h"
#include "rents/settings/rentsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <cmath>

namespace kvb {

namespace {

using platform::db::Recordset;

Recordset remittanceletterRows(const QString& sql, const QList<platform::Variant>& parameters)
{
    return MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
}

double remittanceletterRound(double amount)
{
    return RoundMtFormat(amount, 0);
}

// "Entrée A / Batiment B / Niveau 2 / Porte 3": the lot's place in its building, each detail only
// when filled.
QString remittanceletterPlace(const Recordset& lot)
{
    QString text;
    // Runs after empty details too, so it adds a slash only when there is text that does not
    // already end in one.
    const auto slash = [&text] {
        if (!text.isEmpty() && !text.endsWith(u'/'))
            text += QStringLiteral(" /");
    };
    const QString entry = RentLetterTrimmed(lot, "ENTREE");
    if (!entry.isEmpty())
        text = QStringLiteral("Entrée ") + entry + QStringLiteral(" /");
    // With A, B, 2 and 3 filled, the text grows from "Entrée A /" to "Entrée A / Batiment B /",
    // then "Niveau 2 /" and "Porte 3" follow. With only the level filled, the leading space is
    // trimmed and "Niveau 2 /" loses its slash at the end.
    const struct {
        const char* field;
        const char* word;
        bool slashAfter;
    } details[] = {{"BATIMENT", " Batiment ", true}, {"NIVEAU", " Niveau ", true}, {"PORTE", " Porte ", false}};
    for (const auto& detail : details) {
        const QString value = RentLetterTrimmed(lot, detail.field);
        if (!value.isEmpty())
            text = (text + QString::fromUtf8(detail.word) + value).trimmed();
        if (detail.slashAfter)
            slash();
    }
    if (text.endsWith(u'/'))
        text.chop(1);
    return text.trimmed();
}

// A rent lot's label: its number, the building's address, the lot's place, postcode and town,
// each once between single " - ".
void remittanceletterLotGroup(RevLotGroup& group)
{
    Recordset lot = remittanceletterRows(QStringLiteral("SELECT * FROM LOT WHERE NUM=?"), {group.key});
    // If the lot or its building cannot be found, the label stays empty and the building 0, but
    // the group still collects its amounts.
    if (!lot.Eof()) {
        Recordset building =
            remittanceletterRows(QStringLiteral("SELECT * FROM IMMEUBLE WHERE NUM=?"), {qint32(RowNumber(lot, "NUMIMM"))});
        if (!building.Eof()) {
            QStringList texts;
            for (const QString& text : {RentLetterTrimmed(lot, "NOLOT"),
                                        (RowText(building, "NO").trimmed() + u' ' + RowText(building, "ADR").trimmed()).trimmed(),
                                        remittanceletterPlace(lot),
                                        (RowText(building, "CP").trimmed() + u' ' + RowText(building, "LOC").trimmed()).trimmed()}) {
                // Empty parts are dropped before joining, so a lot without place details does not
                // show two separators in a row.
                if (!text.isEmpty())
                    texts << text;
            }
            group.label = texts.join(QStringLiteral(" - "));
            group.building = qint32(RowNumber(building, "NUM"));
        }
        building.Close();
    }
    lot.Close();
}

void remittanceletterFarmGroup(RevLotGroup& group)
{
    Recordset lease = remittanceletterRows(QStringLiteral("SELECT NOBAIL, NUMLOC FROM BAILFERM WHERE NUM=?"), {group.key});
    if (!lease.Eof()) {
        Recordset tenant = remittanceletterRows(QStringLiteral("SELECT JFC_NOM, LIB FROM CPT WHERE NUM=?"),
                                                {qint32(RowNumber(lease, "NUMLOC"))});
        QString name;
        if (!tenant.Eof()) {
            // JFC_NOM is preferred and LIB stands in when it is blank. The building is left at 0,
            // so farm leases sort by label alone in the detail pages.
            name = RowText(tenant, "JFC_NOM").trimmed();
            if (name.isEmpty())
                name = RowText(tenant, "LIB");
        }
        tenant.Close();
        group.label = RowText(lease, "NOBAIL") + QStringLiteral(" - ") + name;
    }
    lease.Close();
}

// The owner's sum of the lines before first (or up to last with orEqual): old-currency lines
// converted, rounded.
double remittanceletterBalance(qint32 owner, qint32 bound, bool orEqual)
{
    const QString op = orEqual ? QStringLiteral("<=") : QStringLiteral("<");
    const QString base = QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND ECR.NUM") + op + QStringLiteral("? AND ");
    // The two currencies cannot be added together, so each has its own sum. The old-currency total
    // is converted and rounded once, whereas RemittanceLineAmount rounds line by line, so the two
    // ways may differ slightly. Lines with DEV 2 or 3 enter neither sum.
    const auto sum = [&](const QString& condition) {
        Recordset rs = remittanceletterRows(base + condition, {owner, bound});
        const double total = rs.Eof() ? 0 : RowNumber(rs, "TOT");
        rs.Close();
        return total;
    };
    return remittanceletterRound(remittanceletterRound(sum(QStringLiteral("DEV=1")) * Settings().CounterValueRate)
                                 + sum(QStringLiteral("(DEV=0 OR DEV IS NULL)")));
}

// The payment mode of a remittance line's piece; on journal 41 the account of the line after it.
QString remittanceletterModeOfPiece(const Recordset& line)
{
    // The first letter of the piece is tried before the journal, so a piece starting with V on
    // journal 41 still gives "virement".
    const QString piece = RowText(line, "PIECE").trimmed();
    if (piece.startsWith(u'L'))
        return QStringLiteral("chèque");
    if (piece.startsWith(u'V') || piece.startsWith(u'E'))
        return QStringLiteral("virement");
    if (RowText(line, "NUMJRL").trimmed() != QLatin1String("41"))
        return QString();
    Recordset next = remittanceletterRows(QStringLiteral("SELECT CPT.* FROM ECR,CPT WHERE CPT.NUM=ECR.NUMCPT AND ECR.NUM=?"),
                                          {qint32(RowNumber(line, "NUM")) + 1});
    const QString code = next.Eof() ? QString() : QStringLiteral("au cpte ") + GetCptCode(next);
    next.Close();
    return code;
}

QString remittanceletterOwnerMode(const Recordset& owner)
{
    switch (int(RowNumber(owner, "PROP_MODE"))) {
    case 0:
        return QStringLiteral("espèces");
    case 1:
        return QStringLiteral("chèque");
    case 2:
        return QStringLiteral("virement");
    // For mode 3 the money goes to another account, whose code is looked up through
    // PROP_NUMCPTREV.
    case 3: {
        Recordset target = remittanceletterRows(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), {qint32(RowNumber(owner, "PROP_NUMCPTREV"))});
        const QString code = target.Eof() ? QString() : GetCptCode(target);
        target.Close();
        return QStringLiteral("au cpte ") + code;
    }
    // Other values give no mode, and the letter then leaves out the brackets after the payment
    // date.
    default:
        return QString();
    }
}

// "Nouveau solde ..." with the charges kept at the office.
QString remittanceletterNewBalanceLabel(double balance, double kept)
{
    QString label = QStringLiteral("Nouveau solde");
    if (balance < 0)
        label += QStringLiteral(" débiteur");
    else
        label += QStringLiteral(" créditeur conservé à ") + RentParams().officeWord;
    // When the kept charges make up the whole balance their amount is not repeated: 500 with 500
    // kept gives "(charges locatives)", 500 with 120 kept adds the 120, and nothing kept adds
    // nothing. The caller asks for a label only from 0.01 up, because a zero balance with nothing
    // kept would pass the first test.
    if (std::abs(balance - kept) <= 0.01)
        label += QStringLiteral(" (charges locatives)");
    else if (std::abs(kept) > 0.01)
        label += QStringLiteral(" (charges locatives ") + RentLetterAmount(kept) + QStringLiteral(")");
    return label;
}

// The owner's variables; answers the owner text of PROP-CPT.
QString remittanceletterOwner(const Recordset& owner)
{
    const QString ref = RentLetterTrimmed(owner, "REF");
    // Only the last six digits of the account number are printed, with leading zeros: 4112000057
    // gives 000057. The 64-bit type matters because such a number does not fit in 32 bits.
    const QString number = QStringLiteral("%1").arg(qint64(RowNumber(owner, "NCPT")) % 1000000, 6, 10, QLatin1Char('0'));
    const QString text = (ref.isEmpty() ? QString() : ref + QStringLiteral(" - ")) + number + u' ' + RowText(owner, "LIB");
    SetRentLetterVar(QStringLiteral("PROP-CPT"), text);
    SetRentLetterAddress(owner, QString(), false);
    SetRentLetterVar(QStringLiteral("REF-CLIENT"), ref);
    return text;
}

QString remittanceletterSummary(const QList<RevLotGroup>& groups, const QString& folder)
{
    // One row per group in the order of the list. It is called before the detail pages sort that
    // list, so the rows keep the order of the first pass, with the miscellaneous lines last.
    RtfRowTable table;
    table.reset({QStringLiteral("REV-LIB"), QStringLiteral("REV-DEP"), QStringLiteral("REV-REC")});
    for (const RevLotGroup& group : groups)
        table.rows.append({RtfMergeText(group.label), RtfMergeText(RemittanceBlankAmount(group.debit)),
                           RtfMergeText(RemittanceBlankAmount(group.credit))});
    return GetRtfLetterBody(RemittanceTemplate(folder, QStringLiteral("Reversement - Relevé.rtf")), false, table);
}

} // namespace

double RemittanceLineAmount(const Recordset& line)
{
    const double amount = RowNumber(line, "MT");
    const int dev = int(RowNumber(line, "DEV"));
    // Only converted amounts are rounded; an amount in the book currency is returned as stored.
    return dev == 1 || dev == 2 ? remittanceletterRound(amount * Settings().CounterValueRate) : amount;
}

QString RemittanceBlankAmount(double amount)
{
    return std::abs(amount) < 0.01 ? QString() : RentLetterAmount(amount);
}

QString RemittanceTemplate(const QString& rentFolder, const QString& name)
{
    return FindFileNoCase(rentFolder, QStringLiteral("Modèles loyers\\") + name);
}

QString RemittanceMiscLabel()
{
    return QStringLiteral("Opérations diverses");
}

QString RemittanceAmountText(double amount)
{
    // The result is RTF, not plain text: its words are already escaped while \tab must stay a
    // control word. Callers therefore store it with SetFusionVar and must not pass it through
    // RtfMergeText again.
    QString text = RtfMergeText(RentLetterMoney(amount));
    // The rate turns old currency into book currency by multiplying, so dividing goes back: at a
    // rate of 0.5, 100 is shown with 200 beside it. The test for a zero rate prevents a division
    // by zero.
    if (ReadPref(Pref(242)).trimmed() == QLatin1String("1") && IsSwitchedToEuro() && Settings().CounterValueRate != 0) {
        QString francs = RentLetterAmount(amount / Settings().CounterValueRate) + u' ' + Settings().OtherCurrency;
        text += QStringLiteral("\\tab (") + RtfMergeText(SpacesToNbsp(francs)) + QStringLiteral(")");
    }
    return text;
}

bool LettreReversement(RemittanceLetterRequest& request)
{
    RemittanceLetterScope scope;
    scope.owner = request.owner;
    scope.first = request.first;
    scope.last = request.last;
    scope.remittance = request.remittance;
    scope.callerRemitted = request.remitted;
    QString periodText;
    // The end date stands before the TAB and the start date after it, but the printed period puts
    // the start first. The request's own dateText is cut down to the end date, which the caller
    // will see. Without a TAB the entry numbers select the lines.
    if (const int tab = request.dateText.indexOf(u'\t'); tab >= 0) {
        const QString startText = request.dateText.mid(tab + 1).trimmed();
        request.dateText = request.dateText.left(tab).trimmed();
        periodText = startText + QStringLiteral(" au ") + request.dateText;
        scope.period = true;
        scope.start = QDate::fromString(startText, QStringLiteral("dd/MM/yyyy"));
        scope.end = QDate::fromString(request.dateText, QStringLiteral("dd/MM/yyyy"));
    }
    FusionLetterWrites writes;
    // The variables outlive a letter. Those set only under a condition, such as the previous
    // balance or the receipt, would otherwise carry over from the letter before.
    ClearFusionVars();
    Recordset owner = remittanceletterRows(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), {request.owner});
    if (!owner.Eof()) {
        // Class 4112 means rent management and another class farm leases. This choice selects the
        // signatures, how groups are labelled and whether amounts can be kept back. An owner that
        // is not found leaves rent at its default of true.
        scope.rent = RowText(owner, "CLASSE").trimmed() == QLatin1String("4112");
        SetRentLetterVar(QStringLiteral("SIGNATURE1"), ReadPref(Pref(scope.rent ? 185 : 201)));
        SetRentLetterVar(QStringLiteral("SIGNATURE2"), ReadPref(Pref(scope.rent ? 186 : 202)));
    }
    // The balances are sums up to this entry number, so without one no letter can be made.
    if (request.last <= 0) {
        owner.Close();
        return false;
    }
    const QString rentFolder = platform::MapPath(RentLettersFolder());
    scope.rentFolder = rentFolder;

    // Pass 1: the lines on a lot or a farm lease, grouped by it in the order they are met.
    QList<RevLotGroup> groups;
    QHash<qint32, int> groupOf;
    // Lines of the range or period itself; the previous balance alone makes no letter.
    bool linesFound = false;
    {
        // The left join keeps lines whose NUMLF matches no lot, as happens with farm leases; an
        // inner join would drop them. Sorting by NUMIMM first brings a building's lots together in
        // the summary.
        const QString head = QStringLiteral("SELECT ECR.* FROM ECR LEFT JOIN LOT ON ECR.NUMLF = LOT.NUM WHERE NUMLF>0 AND NUMCPT=? AND ");
        Recordset lines = scope.period
                              ? remittanceletterRows(head + QStringLiteral("DATE>=? AND DATE<=? ORDER BY LOT.NUMIMM, DATE, ECR.NUM"),
                                                     {request.owner, scope.start, scope.end})
                              : remittanceletterRows(head + QStringLiteral("ECR.NUM>=? AND ECR.NUM<=? ORDER BY LOT.NUMIMM, DATE, ECR.NUM"),
                                                     {request.owner, request.first, request.last});
        for (; !lines.Eof(); lines.MoveNext()) {
            linesFound = true;
            const qint32 key = qint32(RowNumber(lines, "NUMLF"));
            auto found = groupOf.constFind(key);
            // The group is created, and its label read from the database, only at the first line
            // of its key. The hash stores a position rather than a pointer because appending to
            // the list may move its elements.
            if (found == groupOf.cend()) {
                RevLotGroup group;
                group.key = key;
                if (scope.rent)
                    remittanceletterLotGroup(group);
                else
                    remittanceletterFarmGroup(group);
                found = groupOf.insert(key, int(groups.size()));
                groups << group;
            }
            // Taken after the append for the same reason: an earlier reference could be left
            // dangling.
            RevLotGroup& group = groups[*found];
            const double amount = RemittanceLineAmount(lines);
            // Both totals are positive: -50 adds 50 to debit and 800 adds 800 to credit. A kept
            // line is counted here as well and again, with its sign, in kept.
            if (amount < 0)
                group.debit += -amount;
            else
                group.credit += amount;
            if (scope.rent && IsMtAGarder(RowText(lines, "CODELF"), key))
                group.kept += amount;
        }
        lines.Close();
    }
    // Asked for the owner up to the last entry, not for the range, so it may differ from the kept
    // total of the groups. It serves only the label of the new balance.
    const double keptSum = scope.rent ? SumMtAGarder(request.owner, request.last) : 0;

    double miscDebit = 0;
    double miscCredit = 0;
    bool miscLines = false;
    // Only a cumulative statement carries earlier operations into its groups; a remittance
    // statement shows them as a separate previous balance further down.
    if (!scope.remittance) {
        Recordset rs = scope.period ? remittanceletterRows(QStringLiteral("SELECT SUM(MT) AS [TOTANT] FROM ECR WHERE DATE<? AND NUMCPT=?"),
                                                           {scope.start, request.owner})
                                    : remittanceletterRows(QStringLiteral("SELECT SUM(MT) AS [TOTANT] FROM ECR WHERE NUMCPT=? AND ECR.NUM<?"),
                                                           {request.owner, request.first});
        scope.previousBalance = remittanceletterRound(rs.Eof() ? 0 : RowNumber(rs, "TOTANT"));
        rs.Close();
        // Setting miscLines creates the miscellaneous group even when the range has no such line,
        // so the earlier balance has a place in the summary and the detail.
        if (std::abs(scope.previousBalance) >= 0.01) {
            miscLines = true;
            (scope.previousBalance < 0 ? miscDebit : miscCredit) += std::abs(scope.previousBalance);
        }
    }

    // Pass 2: the lines on no lot, the remittance lines of the range among them.
    QString modeText = request.paymentMode;
    double remittedFromLines = 0;
    int remittanceLines = 0;
    QString further;
    const auto addFurther = [&further](const QString& label, double amount) {
        if (!further.isEmpty())
            further += QStringLiteral("\\tab ");
        further += RtfMergeText(label) + QStringLiteral("\\tab ") + RemittanceAmountText(amount) + QStringLiteral("\\par ");
    };
    // Starts at 1, so the first payment gets no line of its own, and a list of one or none adds
    // nothing.
    for (int row = 1; row < request.payments.size(); ++row) {
        if (request.payments.at(row).amount < 0)
            addFurther(request.payments.at(row).label, request.payments.at(row).amount);
    }
    // A remitted amount of 0 means the caller gives none, and the payment is then read from the
    // REV lines among the entries. RemittanceDetailPages makes the same test through
    // callerRemitted.
    const bool linesHoldRemittance = scope.remittance && request.remitted == 0;
    QString lineMode;
    {
        const QString head = QStringLiteral("SELECT * FROM ECR WHERE ((DEV<>2 AND DEV<>3) OR DEV IS NULL) AND (NUMLF<1 OR NUMLF IS NULL) "
                                            "AND NUMCPT=? AND ");
        Recordset lines = scope.period ? remittanceletterRows(head + QStringLiteral("DATE>=? AND DATE<=? ORDER BY DATE, NUM"),
                                                              {request.owner, scope.start, scope.end})
                                       : remittanceletterRows(head + QStringLiteral("ECR.NUM>=? AND ECR.NUM<=? ORDER BY DATE, NUM"),
                                                              {request.owner, request.first, request.last});
        for (; !lines.Eof(); lines.MoveNext()) {
            linesFound = true;
            const double amount = RemittanceLineAmount(lines);
            if (linesHoldRemittance && RowText(lines, "CODELF").trimmed() == QLatin1String("REV")) {
                // A payment to the owner is a negative entry, so its sign is turned: lines of -900
                // and -100 give 1000 remitted. Only the second and later lines are listed one by
                // one.
                remittedFromLines += -amount;
                if (++remittanceLines > 1)
                    addFurther(RowText(lines, "LIBELLE"), -amount);
                // Overwritten at each remittance line, so the last one decides the payment mode.
                lineMode = remittanceletterModeOfPiece(lines);
                // Skipping the rest keeps the payment out of the miscellaneous totals, and so out
                // of the balance of the period.
                continue;
            }
            miscLines = true;
            (amount < 0 ? miscDebit : miscCredit) += std::abs(amount);
        }
        lines.Close();
    }
    // The key keeps its default of 0, by which the detail pages recognise this group.
    if (miscLines) {
        RevLotGroup misc;
        misc.label = RemittanceMiscLabel();
        misc.debit = miscDebit;
        misc.credit = miscCredit;
        groups << misc;
    }
    if (!linesFound) {
        owner.Close();
        return false;
    }

    double debits = 0;
    double credits = 0;
    double kept = 0;
    for (const RevLotGroup& group : groups) {
        debits += group.debit;
        credits += group.credit;
        kept += group.kept;
    }
    // Must come before RemittanceDetailPages, which sorts the groups in place.
    SetFusionVar(QStringLiteral("RELEVE"), remittanceletterSummary(groups, rentFolder));
    if (!owner.Eof())
        scope.ownerText = remittanceletterOwner(owner);
    // A mode given in the request wins. Otherwise an amount from the caller, or a cumulative
    // statement, takes the owner's usual mode, while a remittance found among the lines takes the
    // mode read from its piece.
    if (request.remitted != 0 || !scope.remittance) {
        if (modeText.isEmpty() && !owner.Eof())
            modeText = remittanceletterOwnerMode(owner);
    } else if (modeText.isEmpty()) {
        modeText = lineMode;
    }
    owner.Close();
    scope.modeText = modeText;
    SetRentLetterVar(QStringLiteral("REV-DT"), scope.period ? periodText : request.dateText);
    // Credits of 1000, debits of 200 and 100 kept leave 700. Below 0.01 neither the label nor the
    // amount is set.
    const double periodBalance = remittanceletterRound(credits - debits - kept);
    if (std::abs(periodBalance) >= 0.01) {
        SetRentLetterVar(QStringLiteral("REV-LIBSOLDE"), (periodBalance > 0 ? QStringLiteral("Solde créditeur") : QStringLiteral("Solde débiteur"))
                                                             + QStringLiteral(" des opérations de la période"));
        SetFusionVar(QStringLiteral("REV-SOLDE"), RemittanceAmountText(periodBalance));
    }

    bool previous = false;
    double newBalance = 0;
    if (scope.remittance) {
        // Sums the entries numbered before the first one of the range; for a period no previous
        // balance is shown.
        const double before = scope.period ? 0 : remittanceletterBalance(request.owner, request.first, false);
        if (std::abs(before) >= 0.01) {
            previous = true;
            SetRentLetterVar(QStringLiteral("REV-LIBSLDANC"),
                             QStringLiteral("Solde antérieur") + (before < 0 ? QStringLiteral(" débiteur") : QStringLiteral(" créditeur")));
            SetFusionVar(QStringLiteral("REV-SLDANC"), RemittanceAmountText(before));
        }
        // An amount given by the caller is taken off here: 1000 up to the last entry less 900
        // remitted leaves 100. When it is 0, the REV lines within the sum have already lowered the
        // balance.
        newBalance = remittanceletterRound(remittanceletterBalance(request.owner, request.last, true) - request.remitted);
    } else {
        newBalance = remittanceletterBalance(request.owner, request.last, true);
    }
    // A zero balance is announced as settled only if a previous balance was printed above it;
    // otherwise the line is left out.
    if (std::abs(newBalance) >= 0.01) {
        SetRentLetterVar(QStringLiteral("REV-LIBSLDNOUV"), remittanceletterNewBalanceLabel(newBalance, keptSum));
        SetFusionVar(QStringLiteral("REV-SLDNOUV"), RemittanceAmountText(newBalance));
    } else if (previous) {
        SetRentLetterVar(QStringLiteral("REV-LIBSLDNOUV"), QStringLiteral("Compte soldé"));
    }
    if (scope.remittance) {
        // Closes the list of further payments with a row of dashes, so that the main payment
        // starts on its own line below.
        if (!further.isEmpty())
            further += QStringLiteral("\\tab \\tab ") + QString(20, u'-') + QStringLiteral("\\par \\tab ");
        SetFusionVar(QStringLiteral("REV-LIBREV"), further + RtfMergeText(QStringLiteral("Versement du ") + request.dateText
                                                                          + (modeText.isEmpty() ? QString() : QStringLiteral(" (") + modeText + u')')));
        SetFusionVar(QStringLiteral("REV-MT"), RemittanceAmountText(request.remitted != 0 ? request.remitted : remittanceletterRound(remittedFromLines)));
    }

    ProgressWindow* progress = InstalledProgressWindow();
    // The window belongs to this letter only when one is installed and the request asks for it. In
    // a run of letters it stays with the caller and is not unloaded here.
    scope.ownProgress = progress && request.ownProgress;
    // The pages are already merged RTF, so they are stored as they are. This has to precede the
    // final merge, which places them in the letter.
    SetFusionVar(QStringLiteral("DETAIL-RELEVE"), RemittanceDetailPages(groups, scope));
    QString prolog;
    QString body;
    // The receipt is added only to a remittance by cheque, and the mode must be exactly this word.
    // If its template cannot be read, the variable stays unset and the letter is still made.
    if (scope.remittance && modeText == QStringLiteral("chèque")
        && SplitRtfFile(RemittanceTemplate(rentFolder, QStringLiteral("Reversement - Décharge.rtf")), prolog, body))
        SetFusionVar(QStringLiteral("REV-DECHARGE"), TrimRtfTail(body));
    QDir().mkpath(QFileInfo(request.outputPath).absolutePath());
    const QString mainTemplate = RemittanceTemplate(rentFolder, QStringLiteral("Reversement - Lettre.rtf"));
    // The empty path is tested first, so a missing main template gives false without attempting
    // the merge.
    const bool written = !mainTemplate.isEmpty()
                         && MergeRtfLetterhead(FindFileNoCase(rentFolder, RentLetterheadName()), mainTemplate, request.outputPath, false);
    // Reached whether or not the merge succeeded, so a failed letter does not leave its progress
    // window open.
    if (scope.ownProgress)
        progress->Unload();
    return written;
}

} // namespace kvb
