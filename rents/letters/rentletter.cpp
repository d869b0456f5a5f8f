/*
 * Produces one rental letter: it reads a lease with its tenant, lot, building and owners, turns
 * their columns into named merge variables, and merges a letter template under a letterhead into
 * the requested output path. LettreLoyer drives the work and the helpers each fill one family of
 * variables. The variables live in a shared store that is emptied for each letter, so the fill has
 * to follow the clearing and come before the merge. Templates are chosen and checked first, so a
 * faulty one stops the letter before anything is written. Two file-level settings, the fee split
 * and the letterhead choice, are set through small public functions before the letter is asked
 * for.
 */
#include "rents/letters/rentletter.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/leases/leaserevision.h"
#include "core/records/maindb.h"
#include "core/records/prefs.h"
#include "core/records/tariffarticles.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "core/text/textclean.h"
#include "platform/db/daoconstants.h"
#include "platform/os/paths.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"
#include "print/letters/fusionvars.h"
#include "print/letters/rtfmerge.h"
#include "print/letters/rtfoutput.h"
#include "rents/data/lotutilities.h"
#include "rents/engine/callamounts.h"
#include "rents/letters/chargestatement.h"
#include "rents/indices/rentindices.h"
#include "rents/letters/rentlettertemplates.h"
#include "rents/letters/rentlettertext.h"
#include "rents/letters/unpaidtable.h"
#include "rents/records/leasetemplates.h"
#include "rents/settings/rentsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace kvb {

namespace {

// Keeps its value from letter to letter until SetMandatFeeSplit changes it. Any value other than 0
// selects the split by fee type in rentletterMandate.
int rentletterFeeSplit = 0;
// Holds for one letter: rentletterLetterhead resets it as soon as it has used it.
bool rentletterNoLetterhead = false;

// Replaces an empty title. It carries no trailing comma, which matches a stored title once
// dropComma has been applied.
const QString rentletterDefaultTitle = QStringLiteral("Madame, Monsieur");

using platform::db::Recordset;

// Each ? in the SQL takes the parameter at the same position. The snapshot is for reading only,
// and the caller closes it.
Recordset rentletterRow(const QString& sql, const QList<platform::Variant>& parameters)
{
    return MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
}

// A plain value: printed as typed.
void rentletterSet(const QString& name, const QString& text)
{
    // Values that already contain RTF control words must not come through here, or the control
    // words would be treated as text. Those call SetFusionVar directly, as BAIL-DGINDEX and the
    // two JUSTIF variables do.
    SetFusionVar(name, RtfMergeText(text));
}

// A missing date becomes empty text, so its variable is still set but prints nothing.
QString rentletterDotted(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString rentletterAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

QString rentletterMoney(double amount)
{
    // The blanks become non-breaking so that an amount is never separated from its currency at the
    // end of a line.
    QString text = rentletterAmount(amount) + QStringLiteral(" ") + Settings().BookCurrency;
    return SpacesToNbsp(text);
}

// Rounds to the cent with halves away from zero: 0.125 becomes 0.13 and -0.125 becomes -0.13.
double rentletterRound(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}

QString rentletterTrimmed(const Recordset& rs, const char* field)
{
    return RowText(rs, field).trimmed();
}

// The address block P-ADR1 to P-ADR6 and P-TITRE of an account row; prefix "" gives ADR1 ... TITRE.
void rentletterAddress(const Recordset& account, const QString& prefix, bool dropComma)
{
    // The order gives the line numbers, with postcode and town sharing the fifth. An empty column
    // leaves its own line empty; later lines are not moved up.
    const QString lines[] = {rentletterTrimmed(account, "JFC_NOM"), rentletterTrimmed(account, "JFC_ADRESSE"),
                             rentletterTrimmed(account, "JFC_COMPADR1"), rentletterTrimmed(account, "JFC_COMPADR2"),
                             (RowText(account, "JFC_CODPOST") + QStringLiteral(" ") + RowText(account, "JFC_VILLE")).trimmed(),
                             rentletterTrimmed(account, "JFC_PAYS")};
    for (int i = 0; i < 6; ++i)
        rentletterSet(prefix + QStringLiteral("ADR%1").arg(i + 1), lines[i]);
    QString title = rentletterTrimmed(account, "TITRE");
    // With dropComma a stored "Madame," is set as "Madame". Only one comma is removed, and only
    // when it is the last character.
    if (title.isEmpty())
        title = rentletterDefaultTitle;
    else if (dropComma && title.endsWith(u','))
        title.chop(1);
    rentletterSet(prefix + QStringLiteral("TITRE"), title);
}

void rentletterTiers(qint32 tiers)
{
    // 0 means that no third party is involved. The TIERS- variables then stay unset, as they also
    // do when the number matches no row.
    if (tiers == 0)
        return;
    Recordset rs = rentletterRow(QStringLiteral("SELECT * FROM TIERS WHERE NUM=?"), {tiers});
    if (!rs.Eof()) {
        rentletterSet(QStringLiteral("TIERS-ADR1"), rentletterTrimmed(rs, "ADR1"));
        rentletterSet(QStringLiteral("TIERS-ADR2"), rentletterTrimmed(rs, "ADR2"));
        rentletterSet(QStringLiteral("TIERS-ADR3"), rentletterTrimmed(rs, "ADR3"));
        rentletterSet(QStringLiteral("TIERS-ADR4"), (RowText(rs, "CP") + QStringLiteral(" ") + RowText(rs, "LOC")).trimmed());
        rentletterSet(QStringLiteral("TIERS-MANDAT"), rentletterTrimmed(rs, "MANDAT"));
        rentletterSet(QStringLiteral("TIERS-TEL"), rentletterTrimmed(rs, "TEL"));
        rentletterSet(QStringLiteral("TIERS-FAX"), rentletterTrimmed(rs, "FAX"));
        rentletterSet(QStringLiteral("TIERS-TITRE"), rentletterDefaultTitle);
    }
    rs.Close();
}

void rentletterGuarantors(qint32 tenant)
{
    Recordset rs = rentletterRow(QStringLiteral("SELECT * FROM INTERV,CPTINTERV WHERE CPTINTERV.NUMINTERV=INTERV.NUM "
                                                "AND (IFONCTION=1 OR IFONCTION=12) AND NUMCPT=?"),
                                 {tenant});
    // Guarantors are numbered from 1 in the order the rows arrive, giving CAUTION1-, CAUTION2- and
    // so on. rentletterGuarantorTemplate writes the same numbered names into its notices, so the
    // prefix format must stay identical in both places.
    for (int n = 1; !rs.Eof(); rs.MoveNext(), ++n) {
        const QString prefix = QStringLiteral("CAUTION%1-").arg(n);
        for (int i = 1; i <= 4; ++i)
            rentletterSet(prefix + QStringLiteral("ADR%1").arg(i),
                          rentletterTrimmed(rs, QStringLiteral("ADR%1").arg(i).toLatin1().constData()));
        rentletterSet(prefix + QStringLiteral("ADR5"), (RowText(rs, "CP") + QStringLiteral(" ") + RowText(rs, "LOC")).trimmed());
        const QString title = rentletterTrimmed(rs, "TITRE");
        rentletterSet(prefix + QStringLiteral("TITRE"), title.isEmpty() ? rentletterDefaultTitle : title);
    }
    rs.Close();
}

QString rentletterSituation(const Recordset& lot)
{
    // Empty parts are left out before joining, so there are no double blanks: "A", "", "3", "12"
    // gives "A 3 12".
    QStringList parts;
    for (const char* field : {"ENTREE", "BATIMENT", "NIVEAU", "PORTE"}) {
        const QString part = rentletterTrimmed(lot, field);
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(u' ');
}

void rentletterLeaseLot(const Recordset& lease, const Recordset& lot, const Recordset& building)
{
    const QString no = rentletterTrimmed(building, "NO");
    // The comma belongs to the street number and the dash to the situation, so each disappears
    // with its part. Number 12 with situation "A 3" gives "12, street - A 3"; with neither, only
    // the street remains.
    QString adr1 = (no.isEmpty() ? QString() : no + QStringLiteral(", ")) + rentletterTrimmed(building, "ADR");
    const QString situation = rentletterSituation(lot);
    if (!situation.isEmpty())
        adr1 += QStringLiteral(" - ") + situation;
    rentletterSet(QStringLiteral("BAIL-ADR1"), adr1);
    const QString cp = rentletterTrimmed(building, "CP");
    rentletterSet(QStringLiteral("BAIL-ADR2"), (cp.isEmpty() ? QString() : cp + QStringLiteral(" ")) + rentletterTrimmed(building, "LOC"));
    rentletterSet(QStringLiteral("BAIL-NOLOT"), RowText(lot, "NOLOT"));
    rentletterSet(QStringLiteral("BAIL-NO"), RowText(lease, "NOBAIL"));
    rentletterSet(QStringLiteral("BAIL-REF"), RowText(lease, "REF"));
    rentletterSet(QStringLiteral("DT-ENTREE"), rentletterDotted(RowDate(lease, "DTENTREE")));
    rentletterSet(QStringLiteral("BAIL-DTSIGNATURE"), rentletterDotted(RowDate(lease, "DTBAIL")));
    rentletterSet(QStringLiteral("IMMEUBLE-NOM"), RowText(building, "NOM"));
    // LOYER of the lot is a yearly amount. With 9000, the monthly rent is 750 and LOT-DG, two
    // months of rent, is 1500.
    const double yearly = RowNumber(lot, "LOYER");
    rentletterSet(QStringLiteral("LOT-DG"), rentletterMoney(yearly / 12 * 2));
    rentletterSet(QStringLiteral("LOT-LO-MOIS"), rentletterMoney(yearly / 12));
    rentletterSet(QStringLiteral("LOT-CH-MOIS"), rentletterMoney(RowNumber(lot, "CH") / 12));
    rentletterSet(QStringLiteral("LOT-TXLIB"), RentParams().TaxLabel(int(RowNumber(lot, "TYPEDB"))));
    rentletterSet(QStringLiteral("LOT-TYPELIB"), GetLibTypeImm(qint32(RowNumber(lot, "TYPE"))));
    rentletterSet(QStringLiteral("LOT-TERME"), RowNumber(lease, "TERME") == 1 ? QStringLiteral("Avance") : QStringLiteral("Echu"));
    // This deposit comes from the lease's own CAUTION column, unlike LOT-DG, which is worked out
    // from the lot's rent. It is set without the currency.
    rentletterSet(QStringLiteral("MT-DG"), rentletterAmount(GetCautionBail(RowText(lease, "CAUTION"))));
}

QString rentletterWorkDateText()
{
    return platform::CStr(GetWorkDate());
}

// The latest index of the lease's kind, "Q/YYYY - (value)"; nothing when the store has no row.
void rentletterLatestIndex(int indexKind)
{
    platform::db::Database indices = RentIndexStore();
    if (indices.isNothing() || !indices.IsOpen())
        return;
    // The key begins with the year and ends with the quarter digit, so sorting it as text puts the
    // latest quarter last, where MoveLast picks it up.
    Recordset rs = indices.OpenRecordset(QStringLiteral("SELECT * FROM INDICE ORDER BY TRIMESTRE"), platform::db::dbOpenSnapshot);
    if (!rs.Eof()) {
        rs.MoveLast();
        const QString quarter = RowText(rs, "TRIMESTRE");
        // Only the first four characters and the last one are used: a key starting with 2023 and
        // ending with 3 prints as 3/2023. The column read for the value depends on the index kind.
        QString text = quarter.right(1) + QStringLiteral("/") + quarter.left(4) + QStringLiteral(" - (")
                       + rentletterAmount(RowNumber(rs, RentIndexColumn(indexKind).toLatin1().constData())) + QStringLiteral(")");
        rentletterSet(QStringLiteral("INDICEACTUEL"), SpacesToNbsp(text));
    }
    rs.Close();
}

// The mandate variables, for every kind but the call.
void rentletterMandate(const Recordset& lease, const Recordset& lot)
{
    const double yearly = RowNumber(lot, "LOYER");
    double monthlyTax = 0;
    // TYPEDB decides where the rate comes from: 0 the general duty rate, 1 the VAT rate at the
    // work date, 2 the lot's own DB column. Any other value means no tax. All three are
    // percentages: a yearly rent of 12000 at 10 gives 1000 a month and a tax of 100.
    switch (int(RowNumber(lot, "TYPEDB"))) {
    case 0:
        monthlyTax = yearly / 12 * RentParams().dutyRate / 100;
        break;
    case 1:
        monthlyTax = yearly / 12 * GetTauxTVADate(rentletterWorkDateText()) / 100;
        break;
    case 2:
        monthlyTax = yearly / 12 * RowNumber(lot, "DB") / 100;
        break;
    default:
        break;
    }
    rentletterSet(QStringLiteral("LOT-TX-MOIS"), rentletterMoney(monthlyTax));
    rentletterLatestIndex(int(RowNumber(lease, "TYPEINDICE")));
    const QString date = rentletterWorkDateText();
    // Unlike the percentages above, this rate is used as a fraction, so 0.2 stands for twenty
    // percent. MDPRC is likewise multiplied directly by the yearly rent.
    const double vat = ParseMt(ResolveTaxeVar(QStringLiteral("TVA"), date));
    // Every step is rounded to the cent, so the printed figures derive from one another. With a
    // yearly rent of 10000, MDPRC 0.05, MDFIX 100 and VAT 0.2, p is 500 and pTaxed 600, f is 100
    // and fTaxed 120, total is 720 and half 360.
    const double p = rentletterRound(ParseMt(ResolveTaxeVar(QStringLiteral("MDPRC"), date)) * yearly);
    const double pTaxed = rentletterRound(p + rentletterRound(p * vat));
    const double f = rentletterRound(ParseMt(ResolveTaxeVar(QStringLiteral("MDFIX"), date)));
    const double fTaxed = rentletterRound(f + rentletterRound(f * vat));
    const double total = rentletterRound(pTaxed + fTaxed);
    const double half = rentletterRound(total / 2);
    rentletterSet(QStringLiteral("MANDAT-FRAISDEMI"), rentletterMoney(half));
    // The printed total is twice the rounded half rather than total itself, so two halves always
    // add up to it. A total of 0.25 gives halves of 0.13 and prints 0.26.
    rentletterSet(QStringLiteral("MANDAT-FRAISTOT"), rentletterMoney(rentletterRound(half * 2)));
    // With a fee split the first share is the whole fixed fee and the second the whole
    // proportional fee, both with tax. Without one, each side takes half of the total.
    rentletterSet(QStringLiteral("MANDAT-FRAISETUDE"), rentletterMoney(rentletterFeeSplit != 0 ? fTaxed : half));
    rentletterSet(QStringLiteral("MANDAT-FRAISAGENCE"), rentletterMoney(rentletterFeeSplit != 0 ? pTaxed : half));
    rentletterSet(QStringLiteral("MANDAT-ELSFRAIS"), rentletterMoney(ParseMt(ResolveTaxeVar(QStringLiteral("MDELS"), date))));
}

void rentletterRegularisation(const Recordset& lease, int kind)
{
    // This sentence serves every kind but 41, and also kind 41 when REGULDEST is neither 1 nor 2.
    QString destination = QStringLiteral("Ce solde sera reporté sur votre prochain avis d'échéance.");
    QDate start;
    QDate end;
    if (kind == 41) {
        const int dest = int(RowNumber(lease, "REGULDEST"));
        if (dest == 1)
            destination = QStringLiteral("Vous trouverez ci-joint un chèque en remboursement de votre solde créditeur.");
        else if (dest == 2)
            destination = QStringLiteral("Votre solde créditeur vous est remboursé par virement ce jour.");
        // Kind 41 takes the charge period stored on the lease, without limiting it to a calendar
        // year.
        start = RowDate(lease, "DT-DEBCH");
        end = RowDate(lease, "DT-FINCH");
    } else {
        // The other kinds use the calendar year of the accounting date, whose text ends with the
        // year, narrowed to the time the tenant was there. For 2023, an entry on 15.03.2023 with
        // no departure gives 15.03.2023 to 31.12.2023; an entry in 2020 gives 01.01.2023 as the
        // start.
        const int year = ReadPref(Pref::DateComptable).right(4).toInt();
        const QDate first(year, 1, 1);
        const QDate last(year, 12, 31);
        start = RowDate(lease, "DTENTREE");
        if (!start.isValid() || start < first)
            start = first;
        end = last;
        const QDate departure = RowDate(lease, "DTFIN");
        if (departure.isValid() && departure < last)
            end = departure;
    }
    rentletterSet(QStringLiteral("REGULCH-DEST"), destination);
    // An invalid date leaves its variable unset. This can happen with kind 41, where the dates
    // come straight from the lease.
    if (start.isValid())
        rentletterSet(QStringLiteral("REGULCH-PERDEB"), rentletterDotted(start));
    if (end.isValid())
        rentletterSet(QStringLiteral("REGULCH-PERFIN"), rentletterDotted(end));
}

double rentletterIndexOf(QString quarter, int indexKind)
{
    platform::db::Database indices = RentIndexStore();
    // Without an open index store or a quarter the result is 0, which the caller prints as an
    // ordinary amount.
    if (indices.isNothing() || !indices.IsOpen() || quarter.trimmed().isEmpty())
        return 0;
    return GetIndiceTrimestre(indices, quarter, indexKind);
}

void rentletterIndexation(const Recordset& lease)
{
    rentletterSet(QStringLiteral("BAIL-DTINDEX"), RowText(lease, "DTINDEX"));
    const QString currency = Settings().BookCurrency;
    const double deposit = GetCautionBail(RowText(lease, "CAUTION"));
    // The deposit sentence is added only when the lease does not exclude the deposit from
    // indexation. Otherwise BAIL-DGINDEX stays unset.
    if (RowNumber(lease, "NONINDEXABLEDG") == 0) {
        QString amount = QStringLiteral("à   ") + rentletterAmount(deposit) + QStringLiteral(" ") + currency + QStringLiteral(".");
        // Only the sentence passes through RtfMergeText. The paragraph mark is appended afterwards
        // so that it remains a control word, and the whole value therefore bypasses rentletterSet.
        SetFusionVar(QStringLiteral("BAIL-DGINDEX"),
                     RtfMergeText(QStringLiteral("Sur les mêmes bases, le montant du dépôt de garantie a également été révisé "
                                                 "et s'élève désormais ")
                                  + SpacesToNbsp(amount))
                         + QStringLiteral("\\par "));
    }
    const double percent = RowNumber(lease, "PRCINDEX");
    const double increase = RowNumber(lease, "AUGMENTATION");
    const QDate increaseEnd = RowDate(lease, "DTFINAUGMENTATION");
    const QDate indexDate = RowDate(lease, "DTINDEX");
    const QString previous = rentletterAmount(RowNumber(lease, "LOYERANT"));
    QString indexName = QStringLiteral("indice courant");
    QString previousIndexName = QStringLiteral("indice antérieur");
    // An increase takes precedence over a percentage. It applies when it has no end date, or when
    // it ends on or after the index date; with an end date but no index date it does not apply.
    if (increase != 0 && (!increaseEnd.isValid() || (indexDate.isValid() && increaseEnd >= indexDate))) {
        // Payments per year by PERIODICITE: 0 monthly, 1 quarterly, 2 yearly, 3 half-yearly. A
        // value outside the table counts as monthly. AUGMENTATION is yearly, so 1200 paid
        // quarterly adds 300 to the previous rent, which is printed undivided.
        static const double perPeriod[] = {12, 4, 1, 2};
        const int periodicity = int(RowNumber(lease, "PERIODICITE"));
        const double k = periodicity >= 0 && periodicity < 4 ? perPeriod[periodicity] : 12;
        rentletterSet(QStringLiteral("LOYERBASE"), QStringLiteral("(loyer + augmentation)"));
        rentletterSet(QStringLiteral("LOYERANT"),
                      QStringLiteral("(") + previous + QStringLiteral(" + ") + rentletterAmount(increase / k) + QStringLiteral(")"));
    } else if (percent != 0) {
        rentletterSet(QStringLiteral("LOYERBASE"), QStringLiteral("loyer antérieur"));
        rentletterSet(QStringLiteral("LOYERANT"), previous);
        // A lease revised by percentage has no index to quote, so the formula's wording changes to
        // a percentage over 100.
        indexName = QStringLiteral("pourcentage");
        previousIndexName = QStringLiteral("100");
    } else {
        rentletterSet(QStringLiteral("LOYERBASE"), QStringLiteral("loyer de base"));
        rentletterSet(QStringLiteral("LOYERANT"), previous);
    }
    rentletterSet(QStringLiteral("INDICE-NOM"), indexName);
    rentletterSet(QStringLiteral("INDICEANT-NOM"), previousIndexName);
    rentletterSet(QStringLiteral("LOYER"), rentletterAmount(RowNumber(lease, "LOYER")));
    const QDate departure = RowDate(lease, "DTFIN");
    const int noticeMonths = int(RowNumber(lease, "DUREEPREAVIS"));
    rentletterSet(QStringLiteral("DTDEPART"), rentletterDotted(departure));
    // Counts the notice back from the departure: three months before 30.06.2024 is 30.03.2024.
    // When the target month is shorter, the date falls on its last day. Without a departure both
    // dates are empty.
    rentletterSet(QStringLiteral("DTPREAVIS"), rentletterDotted(departure.isValid() ? departure.addMonths(-noticeMonths) : QDate()));
    rentletterSet(QStringLiteral("DUREEPREAVIS"), platform::Format(noticeMonths, QStringLiteral("#")));
    const int indexKind = int(RowNumber(lease, "TYPEINDICE"));
    const QString quarter = RowText(lease, "INDICE").trimmed();
    // A percentage is shown as a ratio to 100: 2.5 gives 102.5 against 100. In that case the index
    // store is not consulted.
    if (percent != 0) {
        rentletterSet(QStringLiteral("INDICE"), rentletterAmount(100 + percent));
        rentletterSet(QStringLiteral("INDICEANT"), QStringLiteral("100"));
    } else {
        rentletterSet(QStringLiteral("INDICE"), rentletterAmount(rentletterIndexOf(quarter, indexKind)));
        // The earlier quarter: the same quarter, the revision interval's years before.
        QString earlier = quarter;
        // The suffix P, in either case, has to go before the year is read, because the last four
        // characters are taken as the year below.
        if (earlier.endsWith(u'P', Qt::CaseInsensitive))
            earlier.chop(1);
        // The interval is in months and is rounded to whole years. With 36 months, "2/2023P" is
        // first cut to "2/2023" and then becomes "2/2020". A text shorter than six characters is
        // looked up unchanged.
        const int years = int(std::lround(GetMoisRevision(int(RowNumber(lease, "TYPEBAIL"))) / 12.0));
        if (earlier.size() >= 6)
            earlier = earlier.left(2) + QString::number(earlier.right(4).toInt() - years);
        rentletterSet(QStringLiteral("INDICEANT"), rentletterAmount(rentletterIndexOf(earlier, indexKind)));
    }
}

// The proof paragraph of a template when the proof is missing and due; "" otherwise.
QString rentletterProof(const QString& templatePath, bool received, const QDate& dueDate)
{
    const QDate work = platform::DateOfSerial(platform::CDate(GetWorkDate()).dateSerial());
    // A proof with no due date counts as due at once, and so does one due on the work date itself.
    // Only a later date holds the paragraph back.
    if (received || (dueDate.isValid() && dueDate > work) || templatePath.isEmpty())
        return QString();
    QString prolog;
    QString body;
    // A template that cannot be split costs only this paragraph; the letter itself goes on.
    if (!SplitRtfFile(templatePath, prolog, body))
        return QString();
    return TrimRtfTail(body);
}

QString rentletterLetterhead()
{
    if (rentletterNoLetterhead) {
        // Reading the choice uses it up, so this function must be called once per letter and its
        // result kept.
        rentletterNoLetterhead = false;
        return QStringLiteral("Entête vide.rtf");
    }
    // The configured number is appended to the name: 2 gives "Entête vierge2.rtf", and an empty
    // setting gives the plain name.
    return QStringLiteral("Entête vierge") + ReadProgramParam(QStringLiteral("NUMENTETEGESTION"), QString()).trimmed()
           + QStringLiteral(".rtf");
}

bool rentletterUnpaidKind(int kind)
{
    // These kinds carry the table of unpaid amounts, and therefore need a detail template as well
    // as the main one.
    return (kind >= 20 && kind <= 29) || kind == 1000 || kind == 2000 || kind == 3000;
}

int rentletterGuarantorCount(qint32 tenant)
{
    // The filter must match the one in rentletterGuarantors. A difference would produce notices
    // whose CAUTIONn- variables are never filled, or guarantors who get no notice.
    Recordset rs = rentletterRow(QStringLiteral("SELECT COUNT(*) AS N FROM INTERV,CPTINTERV WHERE CPTINTERV.NUMINTERV=INTERV.NUM "
                                                "AND (IFONCTION=1 OR IFONCTION=12) AND NUMCPT=?"),
                                 {tenant});
    const int count = rs.Eof() ? 0 : int(RowNumber(rs, "N"));
    rs.Close();
    return count;
}

// The letter followed by one notice per guarantor, each on its page and addressed through its own
// CAUTIONn- variables, written in the work folder (never in the shared templates' folder); "" when
// there is no notice to add.
QString rentletterGuarantorTemplate(const QString& mainPath, const QString& noticePath, qint32 tenant, const QString& workFolder)
{
    // A notice file without content means that no notice is wanted. The size is also 0 for a file
    // that does not exist.
    if (noticePath.isEmpty() || QFileInfo(noticePath).size() == 0)
        return QString();
    const int guarantors = rentletterGuarantorCount(tenant);
    QString prolog;
    QString body;
    QString noticeProlog;
    QString notice;
    if (guarantors < 1 || !SplitRtfFile(mainPath, prolog, body) || !SplitRtfFile(noticePath, noticeProlog, notice))
        return QString();
    QString combined = body;
    for (int n = 1; n <= guarantors; ++n) {
        QString addressed = notice;
        // Each pass starts from the untouched notice, since the replacement consumes the generic
        // marker. For the second guarantor CAUTION-ADR1 becomes CAUTION2-ADR1.
        addressed.replace(QStringLiteral("CAUTION-"), QStringLiteral("CAUTION%1-").arg(n));
        // The tail is trimmed before the page break so that the next notice continues the same
        // document. The groups are closed once, when the file is written.
        combined = TrimRtfTail(combined) + QStringLiteral("\\page ") + addressed;
    }
    // The name is fixed, so a leftover from an earlier letter is removed first. LettreLoyer
    // deletes the file after its merge.
    const QString path = QDir(workFolder).filePath(QStringLiteral("relance.rtf"));
    QFile::remove(path);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    // The notices go out under the main letter's prolog; their own is dropped. The file is closed
    // when out leaves scope, before the caller opens it for the merge.
    out.write(CloseRtfGroups(prolog + combined).toLatin1());
    return path;
}

QString rentletterMissing(const QString& name)
{
    return QStringLiteral("Le modèle « %1 » est introuvable.").arg(name);
}

} // namespace

bool RentLetterKindAvailable(int kind)
{
    // The test is narrower than rentletterUnpaidKind: 25 to 28 belong to that range but are turned
    // down here.
    return (kind >= 20 && kind <= 24) || kind == 30 || kind == 40 || kind == 41 || kind == 60 || kind == 70 || kind == 1000
           || kind == 2000 || kind == 3000;
}

int LeaseLetterKind(int answer, bool officeOption)
{
    // Indexed by the answer less one: answer 6 gives 22 and answer 9 gives 70. The 0 in eighth
    // place is never read, because answer 8 is settled first by the office option. An answer
    // outside 1 to 9 gives 0.
    static const int kinds[] = {1, 11, 20, 21, 30, 22, 60, 0, 70};
    if (answer == 8)
        return officeOption ? 40 : 41;
    return answer >= 1 && answer <= 9 ? kinds[answer - 1] : 0;
}

// Must be called before LettreLoyer, which reads the value while filling the mandate variables. It
// stays in force for later letters too.
void SetMandatFeeSplit(int split)
{
    rentletterFeeSplit = split;
}

int MandatFeeSplit()
{
    return rentletterFeeSplit;
}

void SetNextRentLetterWithoutLetterhead(bool without)
{
    rentletterNoLetterhead = without;
}

bool NextRentLetterWithoutLetterhead()
{
    // Looking at the choice here does not use it up, unlike rentletterLetterhead.
    return rentletterNoLetterhead;
}

// A filled fault tells why no letter was made. An unknown lease or kind 29 returns early without
// one, so an empty fault alone does not prove that a letter was written.
RentLetterResult LettreLoyer(const RentLetterRequest& request)
{
    RentLetterResult result;
    if (request.kind == 29)
        return result;
    if (!RentLetterKindAvailable(request.kind)) {
        result.fault = QStringLiteral("Ce courrier n'est pas disponible dans cette version.");
        return result;
    }
    FusionLetterWrites writes;
    // Many helpers leave a variable unset when its data is missing. Without this clearing, such a
    // variable would keep the value of the previous letter.
    ClearFusionVars();
    Recordset lease = rentletterRow(QStringLiteral("SELECT * FROM BAIL WHERE NUM=?"), {request.lease});
    if (lease.Eof()) {
        lease.Close();
        return result;
    }
    const qint32 tenantNum = qint32(RowNumber(lease, "NUMLOC"));
    Recordset tenant = rentletterRow(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), {tenantNum});

    RentLetterTemplateInputs inputs;
    inputs.kind = request.kind;
    inputs.receipt = request.receipt;
    inputs.callLetterType = ReadPref(Pref(89));
    inputs.secondWithThreat = ReadPref(Pref(88)) == QLatin1String("1");
    inputs.indexQuarter = RowText(lease, "INDICE");
    inputs.freeTemplate = request.templateName;
    // A missing tenant does not stop the letter: the template choice goes ahead without the
    // tenant's own call template and payment mode.
    if (!tenant.Eof()) {
        inputs.callTemplate = RowText(tenant, "NOMAPPEL");
        inputs.directDebit = RowNumber(tenant, "PROP_MODE") == 3;
    }
    const RentLetterTemplates templates = ChooseRentLetterTemplates(inputs);
    // Having no main template ends the letter even when no fault is given. The output path is left
    // untouched here.
    if (!templates.fault.isEmpty() || templates.main.isEmpty()) {
        result.fault = templates.fault;
        tenant.Close();
        lease.Close();
        return result;
    }
    const QString rentFolder = platform::MapPath(RentLettersFolder());
    const QString mainTemplate = FindFileNoCase(rentFolder, QStringLiteral("Modèles loyers\\") + templates.main);
    const QString letterheadName = rentletterLetterhead();
    const QString letterhead = FindFileNoCase(rentFolder, letterheadName);
    // The first fault found is the one reported, in the order main template, letterhead, detail,
    // guarantor notice.
    if (mainTemplate.isEmpty())
        result.fault = rentletterMissing(templates.main);
    else if (letterhead.isEmpty())
        result.fault = rentletterMissing(letterheadName);
    else if (QString fault = RtfTemplateFault(mainTemplate); !fault.isEmpty())
        result.fault = fault;
    else if (QString fault = RtfTemplateFault(letterhead); !fault.isEmpty())
        result.fault = fault;
    const bool needsDetail = request.kind == 40 || request.kind == 41 || rentletterUnpaidKind(request.kind);
    const QString detail = needsDetail ? FindFileNoCase(rentFolder, QStringLiteral("Modèles loyers\\") + templates.detail) : QString();
    if (result.fault.isEmpty() && needsDetail) {
        if (detail.isEmpty())
            result.fault = rentletterMissing(templates.detail);
        else if (QString fault = RtfTemplateFault(detail); !fault.isEmpty())
            result.fault = fault;
    }
    const QString notice = templates.guarantorNotice.isEmpty()
                               ? QString()
                               : FindFileNoCase(rentFolder, QStringLiteral("Modèles loyers\\") + templates.guarantorNotice);
    // The notice is optional, so an absent or empty file is not a fault. One with content must
    // pass the same check as the other templates.
    if (result.fault.isEmpty() && !notice.isEmpty() && QFileInfo(notice).size() > 0) {
        if (QString fault = RtfTemplateFault(notice); !fault.isEmpty())
            result.fault = fault;
    }
    if (!result.fault.isEmpty()) {
        tenant.Close();
        lease.Close();
        // Removes any earlier letter at this path, so that the caller cannot take it for the
        // result of this request.
        QFile::remove(request.outputPath);
        return result;
    }

    // The folder must exist before the next call, which writes its combined template there.
    QDir().mkpath(QFileInfo(request.outputPath).absolutePath());
    const QString combined = rentletterGuarantorTemplate(mainTemplate, notice, tenantNum, QFileInfo(request.outputPath).absolutePath());
    rentletterSet(QStringLiteral("SIGNATURE1"), ReadPref(Pref(185)));
    rentletterSet(QStringLiteral("SIGNATURE2"), ReadPref(Pref(186)));
    rentletterTiers(request.tiers);

    Recordset link = rentletterRow(QStringLiteral("SELECT * FROM BAIL_LOT WHERE NUMBAIL=?"), {request.lease});
    // A lease linked to several lots is described by the first row returned. A missing link passes
    // 0 on to the lot query.
    const qint32 lotNum = link.Eof() ? 0 : qint32(RowNumber(link, "NUMLOT"));
    link.Close();
    Recordset lot = rentletterRow(QStringLiteral("SELECT * FROM LOT WHERE NUM=?"), {lotNum});
    Recordset building = rentletterRow(QStringLiteral("SELECT * FROM IMMEUBLE WHERE NUM=?"),
                                       {lot.Eof() ? 0 : qint32(RowNumber(lot, "NUMIMM"))});
    Recordset lotOwner = rentletterRow(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"),
                                       {lot.Eof() ? 0 : qint32(RowNumber(lot, "NUMPROP"))});
    // Without a lot, its building and its owner, the variables of the block below stay unset. The
    // letter is still merged, but is not reported as due.
    const bool complete = !lot.Eof() && !building.Eof() && !lotOwner.Eof();
    bool tableDue = true;
    if (complete) {
        rentletterLeaseLot(lease, lot, building);
        if (request.kind != 1)
            rentletterMandate(lease, lot);
        Recordset owner = rentletterRow(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), {qint32(RowNumber(lease, "NUMPROP"))});
        // The lease's own owner comes first for the name, with the lot's owner as fallback.
        // PROP-AFFAIRE is taken from the lot's owner in both cases, and the PROP- address is
        // filled only from the lease's owner.
        const Recordset& ownerRow = owner.Eof() ? lotOwner : owner;
        rentletterSet(QStringLiteral("BAIL-PROP"), RowText(ownerRow, "LIB"));
        rentletterSet(QStringLiteral("PROP-AFFAIRE"), RowText(lotOwner, "AFF"));
        if (!owner.Eof())
            rentletterAddress(owner, QStringLiteral("PROP-"), true);
        owner.Close();
        if (!tenant.Eof()) {
            rentletterSet(QStringLiteral("BAIL-LOC"), RowText(tenant, "LIB"));
            rentletterAddress(tenant, QStringLiteral("LOC-"), true);
            // The same address is set again without a prefix, so a template can use ADR1 to ADR6
            // and TITRE for the person the letter goes to.
            rentletterAddress(tenant, QString(), true);
            rentletterSet(QStringLiteral("REF-CLIENT"), rentletterTrimmed(tenant, "REF"));
            rentletterGuarantors(tenantNum);
        }
        rentletterRegularisation(lease, request.kind);
        rentletterSet(QStringLiteral("PROVCH"),
                      FormatNum(RowNumber(lease, "CH"), AmountFormat()) + QStringLiteral(" ") + Settings().BookCurrency);
        rentletterIndexation(lease);
        const QString insurance = FindFileNoCase(rentFolder, QStringLiteral("Modèles loyers\\") + templates.proofInsurance);
        const QString upkeep = FindFileNoCase(rentFolder, QStringLiteral("Modèles loyers\\") + templates.proofUpkeep);
        // The proof paragraphs are template bodies already in RTF, so they are stored as they are,
        // without passing through rentletterSet.
        SetFusionVar(QStringLiteral("JUSTIFASSURANCE"),
                     rentletterProof(insurance, RowNumber(lease, "JUSTIFASSU") != 0, RowDate(lease, "DJUST1")));
        SetFusionVar(QStringLiteral("JUSTIFENTRETIEN"),
                     rentletterProof(upkeep, RowNumber(lease, "JUSTIFENTRETIEN") != 0, RowDate(lease, "DJUST2")));
        // Kind 40 and the unpaid kinds can answer that there is nothing to claim, which clears
        // tableDue. Kind 41 leaves it true, as do the kinds without a table.
        if (request.kind == 40)
            tableDue = FillChargeRegularisation(request.lease, tenantNum, detail);
        else if (request.kind == 41)
            FillChargeStatement(request.lease, detail);
        else if (rentletterUnpaidKind(request.kind))
            tableDue = FillUnpaidTable(lease, tenantNum, request.kind, request.withFee, RentLetterTenantBalance(tenantNum), detail);
    }
    lotOwner.Close();
    building.Close();
    lot.Close();
    tenant.Close();
    lease.Close();

    // Comes after all the fills, because the values have to be in the store when the templates are
    // merged. An empty combined path means there are no guarantor notices, and the main template
    // is used alone.
    const bool merged = MergeRtfLetterhead(letterhead, combined.isEmpty() ? mainTemplate : combined, request.outputPath, false);
    if (!combined.isEmpty())
        QFile::remove(combined);
    if (!merged) {
        result.fault = QStringLiteral("Le courrier n'a pas pu être écrit dans « %1 ».").arg(request.outputPath);
        return result;
    }
    // The file exists by now even when due is false. The caller must test due, not the presence of
    // the file, to know whether the letter is to be sent.
    result.due = complete && tableDue;
    return result;
}

} // namespace kvb
