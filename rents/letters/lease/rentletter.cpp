/*
 * Produces one rent letter for a lease as an RTF file and reports whether it is due or why it
 * could not be made. LettreLoyer reads the lease's rows, chooses the templates and checks them
 * before anything is written, then lets the helpers fill the merge variables group by group and
 * merges letterhead and template into the output. The variables are cleared first and must all be
 * set before the merge. File lookups, template checks and split templates are kept for the length
 * of a run, while the fee split and the blank-letterhead request are file-level state set through
 * small public functions ahead of the letter.
 */
#include "rents/letters/lease/rentletter.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/leases/leaserevision.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "core/text/strings/textclean.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfmerge.h"
#include "print/letters/rtf/rtfoutput.h"
#include "print/letters/rtf/rtfworkfiles.h"
#include "rents/engine/callamounts.h"
#include "rents/letters/lease/calllines.h"
#include "rents/letters/lease/chargestatement.h"
#include "rents/indexation/leaseindexation.h"
#include "rents/indices/rentindices.h"
#include "rents/letters/lease/rentletterrows.h"
#include "rents/letters/templates/rentlettertemplates.h"
#include "rents/letters/lease/rentlettertext.h"
#include "rents/letters/lease/rentlettervars.h"
#include "rents/letters/lease/unpaidtable.h"
#include "rents/records/leasetemplates.h"
#include "rents/settings/rentsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cmath>

namespace kvb {

namespace {

// Stays in force for all following letters until SetMandatFeeSplit changes it. Zero shares the
// mandate fees in two equal halves; any other value gives each side its own part.
int rentletterFeeSplit = 0;
// Holds for one letter: rentletterLetterhead clears it when it uses it.
bool rentletterNoLetterhead = false;


using platform::db::Recordset;

Recordset rentletterRow(const QString& sql, const QList<platform::Variant>& parameters)
{
    return MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
}





double rentletterRound(double amount)
{
    return std::round(amount * 100.0) / 100.0;
}



// Sets one group of variables per guarantor, CAUTION1-, CAUTION2- and so on, in the order the rows
// arrive. The join and the filter on IFONCTION must stay the same as in rentletterGuarantorCount,
// whose count decides how many notices refer to these groups.
void rentletterGuarantors(qint32 tenant)
{
    Recordset rs = rentletterRow(QStringLiteral("SELECT * FROM INTERV,CPTINTERV WHERE CPTINTERV.NUMINTERV=INTERV.NUM "
                                                "AND (IFONCTION=1 OR IFONCTION=12) AND NUMCPT=?"),
                                 {tenant});
    for (int n = 1; !rs.Eof(); rs.MoveNext(), ++n) {
        const QString prefix = QStringLiteral("CAUTION%1-").arg(n);
        for (int i = 1; i <= 4; ++i)
            SetRentLetterVar(prefix + QStringLiteral("ADR%1").arg(i),
                          RentLetterTrimmed(rs, QStringLiteral("ADR%1").arg(i).toLatin1().constData()));
        // Postcode and town share the fifth address line; the trim removes the joining space when
        // one of them is empty.
        SetRentLetterVar(prefix + QStringLiteral("ADR5"), (RowText(rs, "CP") + QStringLiteral(" ") + RowText(rs, "LOC")).trimmed());
        const QString title = RentLetterTrimmed(rs, "TITRE");
        SetRentLetterVar(prefix + QStringLiteral("TITRE"), title.isEmpty() ? RentLetterDefaultTitle() : title);
    }
    rs.Close();
}


// The building's street and name, the same for every lot of the building.
struct RentLetterBuilding {
    RentLetterStreet street;
    QString name;
};

RentLetterBuilding rentletterBuildingOf(const Recordset& building)
{
    return {RentLetterStreetOf(building), RowText(building, "NOM")};
}

// Read once for a run, whose buildings' rows stay as they were read (RentLetterRows).
RentLetterBuilding rentletterBuilding(const Recordset& lot, const Recordset& building)
{
    // The key is the lot's NUMIMM, so the building row passed in must be that of the lot: what the
    // first lot of a building yields is handed to the later ones without reading their row.
    static RentLetterRunMemo<qint32, RentLetterBuilding> kept;
    return kept.Get(qint32(RowNumber(lot, "NUMIMM")), [&building] { return rentletterBuildingOf(building); });
}

void rentletterLeaseLot(const Recordset& lease, const Recordset& lot, const Recordset& building, double deposit)
{
    const RentLetterBuilding place = rentletterBuilding(lot, building);
    SetRentLetterLotAddress(place.street, lot);
    SetRentLetterVar(QStringLiteral("BAIL-NOLOT"), RowText(lot, "NOLOT"));
    SetRentLetterVar(QStringLiteral("BAIL-NO"), RowText(lease, "NOBAIL"));
    SetRentLetterVar(QStringLiteral("BAIL-REF"), RowText(lease, "REF"));
    SetRentLetterVar(QStringLiteral("DT-ENTREE"), RentLetterDotted(RowDate(lease, "DTENTREE")));
    SetRentLetterVar(QStringLiteral("BAIL-DTSIGNATURE"), RentLetterDotted(RowDate(lease, "DTBAIL")));
    SetRentLetterVar(QStringLiteral("IMMEUBLE-NOM"), place.name);
    // The lot's rent and charges are yearly figures. A LOYER of 12000 gives a monthly rent of 1000
    // and a LOT-DG of two months, 2000, whereas MT-DG further down is the deposit passed in by the
    // caller.
    const double yearly = RowNumber(lot, "LOYER");
    SetRentLetterVar(QStringLiteral("LOT-DG"), RentLetterMoney(yearly / 12 * 2));
    SetRentLetterVar(QStringLiteral("LOT-LO-MOIS"), RentLetterMoney(yearly / 12));
    SetRentLetterVar(QStringLiteral("LOT-CH-MOIS"), RentLetterMoney(RowNumber(lot, "CH") / 12));
    SetRentLetterVar(QStringLiteral("LOT-TXLIB"), RentParams().TaxLabel(int(RowNumber(lot, "TYPEDB"))));
    SetRentLetterVar(QStringLiteral("LOT-TYPELIB"), RentLetterLotTypeLabel(qint32(RowNumber(lot, "TYPE"))));
    SetRentLetterVar(QStringLiteral("LOT-TERME"), RowNumber(lease, "TERME") == 1 ? QStringLiteral("Avance") : QStringLiteral("Echu"));
    SetRentLetterVar(QStringLiteral("MT-DG"), RentLetterAmount(deposit));
}

// The owners' variables: the lease's owner, or the lot's, and the lot owner's business.
QList<std::pair<QString, QString>> rentletterOwnerVars(const RentLetterRows& rows)
{
    // BAIL-PROP falls back on the lot's owner when the lease names none of its own. The PROP-
    // address has no such fallback: without a lease owner this function adds no address variables.
    const Recordset& ownerRow = rows.owner.Eof() ? rows.lotOwner : rows.owner;
    QList<std::pair<QString, QString>> vars{{QStringLiteral("BAIL-PROP"), RtfMergeText(RowText(ownerRow, "LIB"))},
                                            {QStringLiteral("PROP-AFFAIRE"), RtfMergeText(RowText(rows.lotOwner, "AFF"))}};
    if (!rows.owner.Eof())
        vars += RentLetterAddressVars(rows.owner, QStringLiteral("PROP-"), true);
    return vars;
}

// The same for every lease of the same owners: merged once for a run, whose owners' rows stay
// as they were read (RentLetterRows).
void rentletterOwner(const RentLetterRows& rows)
{
    static RentLetterRunMemo<quint64, QList<std::pair<QString, QString>>> kept;
    const auto number = [](const Recordset& rs, const char* field) { return quint32(qint32(RowNumber(rs, field))); };
    // Packs both owner numbers into one key, the lease's in the upper 32 bits and the lot's in the
    // lower. Going through quint32 keeps a negative number from spreading its sign bits over the
    // other half.
    const quint64 owners = quint64(number(rows.lease, "NUMPROP")) << 32 | number(rows.lot, "NUMPROP");
    for (const auto& [name, text] : kept.Get(owners, [&rows] { return rentletterOwnerVars(rows); }))
        SetFusionVar(name, text);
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
    Recordset rs = indices.OpenRecordset(QStringLiteral("SELECT * FROM INDICE ORDER BY TRIMESTRE"), platform::db::dbOpenSnapshot);
    if (!rs.Eof()) {
        // TRIMESTRE begins with the year and ends with the quarter, so the ascending order puts
        // the latest one last. A value beginning with 2020 and ending with 3 prints as 3/2020
        // followed by the index in brackets.
        rs.MoveLast();
        const QString quarter = RowText(rs, "TRIMESTRE");
        QString text = quarter.right(1) + QStringLiteral("/") + quarter.left(4) + QStringLiteral(" - (")
                       + RentLetterAmount(RowNumber(rs, RentIndexColumn(indexKind).toLatin1().constData())) + QStringLiteral(")");
        SetRentLetterVar(QStringLiteral("INDICEACTUEL"), SpacesToNbsp(text));
    }
    rs.Close();
}

// The mandate variables, for every kind but the call.
void rentletterMandate(const Recordset& lease, const Recordset& lot)
{
    const double yearly = RowNumber(lot, "LOYER");
    double monthlyTax = 0;
    // TYPEDB chooses the rate applied to the monthly rent: the office's duty rate, the VAT rate at
    // the work date, or the lot's own DB; other types carry no tax. All three are percentages, so
    // a yearly rent of 12000 at 20 gives 1000 x 20 / 100 = 200.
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
    SetRentLetterVar(QStringLiteral("LOT-TX-MOIS"), RentLetterMoney(monthlyTax));
    rentletterLatestIndex(int(RowNumber(lease, "TYPEINDICE")));
    const QString date = rentletterWorkDateText();
    const double vat = ParseMt(ResolveTaxeVar(QStringLiteral("TVA"), date));
    // Here the rates are fractions, not percentages. With a yearly rent of 12000, MDPRC 0.05,
    // MDFIX 100 and TVA 0.2, the proportional part is 600, or 720 with tax, and the fixed part
    // 100, or 120 with tax. That makes a total of 840 and a half of 420. Each step is rounded to
    // the cent before the next one uses it.
    const double p = rentletterRound(ParseMt(ResolveTaxeVar(QStringLiteral("MDPRC"), date)) * yearly);
    const double pTaxed = rentletterRound(p + rentletterRound(p * vat));
    const double f = rentletterRound(ParseMt(ResolveTaxeVar(QStringLiteral("MDFIX"), date)));
    const double fTaxed = rentletterRound(f + rentletterRound(f * vat));
    const double total = rentletterRound(pTaxed + fTaxed);
    const double half = rentletterRound(total / 2);
    SetRentLetterVar(QStringLiteral("MANDAT-FRAISDEMI"), RentLetterMoney(half));
    // Twice the rounded half rather than the total itself, so that the two printed halves add up
    // to it: a total of 100.01 gives halves of 50.01 and prints 100.02.
    SetRentLetterVar(QStringLiteral("MANDAT-FRAISTOT"), RentLetterMoney(rentletterRound(half * 2)));
    // With a fee split the fixed part goes to MANDAT-FRAISETUDE and the proportional part to
    // MANDAT-FRAISAGENCE, 120 and 720 in the figures above; without one both receive the half.
    SetRentLetterVar(QStringLiteral("MANDAT-FRAISETUDE"), RentLetterMoney(rentletterFeeSplit != 0 ? fTaxed : half));
    SetRentLetterVar(QStringLiteral("MANDAT-FRAISAGENCE"), RentLetterMoney(rentletterFeeSplit != 0 ? pTaxed : half));
    SetRentLetterVar(QStringLiteral("MANDAT-ELSFRAIS"), RentLetterMoney(ParseMt(ResolveTaxeVar(QStringLiteral("MDELS"), date))));
}

void rentletterRegularisation(const Recordset& lease, int kind)
{
    // This sentence stands for each kind other than 41, and for kind 41 when REGULDEST is neither
    // 1 nor 2.
    QString destination = QStringLiteral("Ce solde sera reporté sur votre prochain avis d'échéance.");
    QDate start;
    QDate end;
    if (kind == 41) {
        const int dest = int(RowNumber(lease, "REGULDEST"));
        if (dest == 1)
            destination = QStringLiteral("Vous trouverez ci-joint un chèque en remboursement de votre solde créditeur.");
        else if (dest == 2)
            destination = QStringLiteral("Votre solde créditeur vous est remboursé par virement ce jour.");
        start = RowDate(lease, "DT-DEBCH");
        end = RowDate(lease, "DT-FINCH");
    } else {
        // Outside kind 41 the period is the accounting year, taken from the last four characters
        // of the preference, and narrowed to the tenant's stay. For 2023, an entry on 15/03/2023
        // moves the start to that day, an entry in 2019 leaves it at 01/01/2023, and a departure
        // on 30/09/2023 ends the period there.
        const int year = RentLetterPref(Pref::DateComptable).right(4).toInt();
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
    SetRentLetterVar(QStringLiteral("REGULCH-DEST"), destination);
    // Kind 41 can come here with no dates on the lease; the period variables are then left unset.
    if (start.isValid())
        SetRentLetterVar(QStringLiteral("REGULCH-PERDEB"), RentLetterDotted(start));
    if (end.isValid())
        SetRentLetterVar(QStringLiteral("REGULCH-PERFIN"), RentLetterDotted(end));
}

// The rent-index store, when it is open and there is a quarter to read.
platform::db::Database rentletterIndicesFor(const QString& quarter)
{
    platform::db::Database indices = RentIndexStore();
    if (indices.isNothing() || !indices.IsOpen() || quarter.trimmed().isEmpty())
        return {};
    return indices;
}

double rentletterIndexOf(QString quarter, int indexKind)
{
    platform::db::Database indices = rentletterIndicesFor(quarter);
    // An index of 0 stands for a store that cannot be read or a blank quarter, and the letter
    // prints it as an amount like any other.
    return indices.isNothing() ? 0 : GetIndiceTrimestre(indices, quarter, indexKind);
}

// The lease's index for the quarter (GetIndiceBail): a nine-year lease revised in its ninth year
// takes that of an older quarter.
double rentletterLeaseIndexOf(QString quarter, const Recordset& lease)
{
    platform::db::Database indices = rentletterIndicesFor(quarter);
    if (indices.isNothing())
        return 0;
    LeaseIndexing indexing;
    indexing.num = qint32(RowNumber(lease, "NUM"));
    indexing.typeBail = int(RowNumber(lease, "TYPEBAIL"));
    indexing.typeIndice = int(RowNumber(lease, "TYPEINDICE"));
    indexing.dtIndex = lease.Value("DTINDEX");
    indexing.calendar = LeaseCalendarOf(lease);
    // The work date serves as the reference date of the revision, so the same lease and quarter
    // can give another index when the office works at another date.
    return GetIndiceBail(indices, quarter, indexing, platform::DateOfSerial(platform::CDate(GetWorkDate()).dateSerial()));
}

// The revised deposit's sentence, made once for a run for each amount.
QString rentletterDepositSentence(double deposit)
{
    static RentLetterRunMemo<quint64, QString> kept;
    // The amount alone is the key although the sentence also holds the currency, so the book
    // currency must not change within a run.
    return kept.Get(RentLetterAmountKey(deposit), [deposit] {
        // The sentence is escaped once: escaping goes character by character.
        static const QString sentence = RtfMergeText(QStringLiteral("Sur les mêmes bases, le montant du dépôt de garantie a "
                                                                    "également été révisé et s'élève désormais "));
        // The blanks of the amount part become non-breaking to keep the figure and its currency on
        // one line. The paragraph mark is added after the escaping, which would otherwise turn its
        // backslash into printed text.
        QString amount = QStringLiteral("à   ") + RentLetterAmount(deposit) + QStringLiteral(" ") + Settings().BookCurrency
                         + QStringLiteral(".");
        return sentence + RtfMergeText(SpacesToNbsp(amount)) + QStringLiteral("\\par ");
    });
}

void rentletterIndexation(const Recordset& lease, double deposit)
{
    SetRentLetterVar(QStringLiteral("BAIL-DTINDEX"), RowText(lease, "DTINDEX"));
    // A deposit excluded from indexation leaves BAIL-DGINDEX unset, so the letter says nothing of
    // a revised deposit.
    if (RowNumber(lease, "NONINDEXABLEDG") == 0)
        SetFusionVar(QStringLiteral("BAIL-DGINDEX"), rentletterDepositSentence(deposit));
    const double percent = RowNumber(lease, "PRCINDEX");
    const double increase = RowNumber(lease, "AUGMENTATION");
    const QDate increaseEnd = RowDate(lease, "DTFINAUGMENTATION");
    const QDate indexDate = RowDate(lease, "DTINDEX");
    const QString previous = RentLetterAmount(RowNumber(lease, "LOYERANT"));
    QString indexName = QStringLiteral("indice courant");
    QString previousIndexName = QStringLiteral("indice antérieur");
    // Three wordings are possible, and an increase takes precedence over a percentage. It counts
    // when it has no end date or ends on or after the indexation date; with an end date but no
    // valid indexation date it is passed over.
    if (increase != 0 && (!increaseEnd.isValid() || (indexDate.isValid() && increaseEnd >= indexDate))) {
        static const double perPeriod[] = {12, 4, 1, 2};
        const int periodicity = int(RowNumber(lease, "PERIODICITE"));
        // AUGMENTATION is a yearly amount brought down to one rent period. PERIODICITE 0 to 3
        // divides it by 12, 4, 1 or 2, and a value outside that range by 12: 1200 with PERIODICITE
        // 1 prints as 300 beside the previous rent.
        const double k = periodicity >= 0 && periodicity < 4 ? perPeriod[periodicity] : 12;
        SetRentLetterVar(QStringLiteral("LOYERBASE"), QStringLiteral("(loyer + augmentation)"));
        SetRentLetterVar(QStringLiteral("LOYERANT"),
                      QStringLiteral("(") + previous + QStringLiteral(" + ") + RentLetterAmount(increase / k) + QStringLiteral(")"));
    } else if (percent != 0) {
        SetRentLetterVar(QStringLiteral("LOYERBASE"), QStringLiteral("loyer antérieur"));
        SetRentLetterVar(QStringLiteral("LOYERANT"), previous);
        indexName = QStringLiteral("pourcentage");
        previousIndexName = QStringLiteral("100");
    } else {
        SetRentLetterVar(QStringLiteral("LOYERBASE"), QStringLiteral("loyer de base"));
        SetRentLetterVar(QStringLiteral("LOYERANT"), previous);
    }
    SetRentLetterVar(QStringLiteral("INDICE-NOM"), indexName);
    SetRentLetterVar(QStringLiteral("INDICEANT-NOM"), previousIndexName);
    SetRentLetterVar(QStringLiteral("LOYER"), RentLetterAmount(RowNumber(lease, "LOYER")));
    const QDate departure = RowDate(lease, "DTFIN");
    const int noticeMonths = int(RowNumber(lease, "DUREEPREAVIS"));
    SetRentLetterVar(QStringLiteral("DTDEPART"), RentLetterDotted(departure));
    // Whole calendar months are taken off, and Qt falls back to the last day of a shorter month: a
    // departure on 31/05 with three months' notice gives 28/02, or 29/02 in a leap year. Without a
    // departure an invalid date is passed on.
    SetRentLetterVar(QStringLiteral("DTPREAVIS"), RentLetterDotted(departure.isValid() ? departure.addMonths(-noticeMonths) : QDate()));
    // As Format(months, "#") writes them: no digit for none.
    SetRentLetterVar(QStringLiteral("DUREEPREAVIS"), noticeMonths == 0 ? QString() : QString::number(noticeMonths));
    const int indexKind = int(RowNumber(lease, "TYPEINDICE"));
    const QString quarter = RowText(lease, "INDICE").trimmed();
    if (percent != 0) {
        // A percentage revision is shown as a pair of indices on a base of 100: 2.5 percent prints
        // 102.5 against 100, and no index is looked up.
        SetRentLetterVar(QStringLiteral("INDICE"), RentLetterAmount(100 + percent));
        SetRentLetterVar(QStringLiteral("INDICEANT"), QStringLiteral("100"));
    } else {
        SetRentLetterVar(QStringLiteral("INDICE"), RentLetterAmount(rentletterIndexOf(quarter, indexKind)));
        // The earlier quarter: the same quarter, the revision interval's years before.
        QString earlier = quarter;
        // A trailing P would shift the last four characters off the year, so it is dropped before
        // the year is read. The current index above is looked up with the quarter as it stands.
        if (earlier.endsWith(u'P', Qt::CaseInsensitive))
            earlier.chop(1);
        // The revision interval is in months, rounded here to whole years. For 2/2023 and 36
        // months the result is 2/2020; a text shorter than six characters is left as it is, since
        // it cannot hold both parts.
        const int years = int(std::lround(GetMoisRevision(int(RowNumber(lease, "TYPEBAIL"))) / 12.0));
        if (earlier.size() >= 6)
            earlier = earlier.left(2) + QString::number(earlier.right(4).toInt() - years);
        SetRentLetterVar(QStringLiteral("INDICEANT"), RentLetterAmount(rentletterLeaseIndexOf(earlier, lease)));
    }
}

// The proof paragraph of a template when the proof is missing and due; "" otherwise.
QString rentletterProof(const QString& templatePath, bool received, const QDate& dueDate)
{
    if (received || templatePath.isEmpty())
        return QString();
    const QDate work = platform::DateOfSerial(platform::CDate(GetWorkDate()).dateSerial());
    // A proof without a due date counts as due at once, and one due on the work date itself is due
    // as well.
    if (dueDate.isValid() && dueDate > work)
        return QString();
    QString prolog;
    QString body;
    if (!SplitRtfFile(templatePath, prolog, body))
        return QString();
    // The body alone is returned, without the prolog and the closing tail, because the paragraph
    // is placed inside the letter, which has its own.
    return TrimRtfTail(body);
}

// What the letters of one run find the same: the folder, the letterhead's name, where each
// template is and whether it can be merged.
struct RentLetterRunFiles {
    quint64 run = 0;
    QString folder;
    QString letterheadName;
    QString outputPath;
    QString madeFolder; // of outputPath
    QHash<QString, QString> found;
    QHash<QString, QString> faults;
    QHash<QString, RtfLetterParts> parts; // by letterhead and template
};

RentLetterRunFiles& rentletterRunFiles()
{
    static RentLetterRunFiles files;
    const quint64 run = FusionRunId();
    // Run number 0 means no run is open, so each call starts from an empty record and nothing is
    // reused. Since any call may empty the maps, the helpers return their values by copy; a
    // reference into the record must not be kept across another call.
    if (run == 0 || files.run != run) {
        files = RentLetterRunFiles{};
        files.run = run;
        files.folder = platform::MapPath(RentLettersFolder());
    }
    return files;
}

// The native path of the file relative to the rent letters' folder; "" when missing.
QString rentletterFind(const QString& relative)
{
    RentLetterRunFiles& files = rentletterRunFiles();
    if (const auto it = files.found.constFind(relative); it != files.found.cend())
        return it.value();
    const QString path = FindFileNoCase(files.folder, relative);
    // A missing file is remembered too, as an empty path, so a template added during a run is not
    // noticed until the next one.
    files.found.insert(relative, path);
    return path;
}

QString rentletterFault(const QString& path)
{
    RentLetterRunFiles& files = rentletterRunFiles();
    if (const auto it = files.faults.constFind(path); it != files.faults.cend())
        return it.value();
    const QString fault = RtfTemplateFault(path);
    files.faults.insert(path, fault);
    return fault;
}

// The letterhead and the template as a letter merges them, split once for a run.
RtfLetterParts rentletterParts(const QString& letterhead, const QString& templatePath)
{
    RentLetterRunFiles& files = rentletterRunFiles();
    // The line break keeps the two paths apart, so two different pairs cannot run together into
    // the same key.
    const QString key = letterhead + u'\n' + templatePath;
    auto it = files.parts.find(key);
    if (it == files.parts.end())
        it = files.parts.insert(key, SplitRtfLetterParts(letterhead, templatePath));
    return it.value();
}

// The output's folder, made when missing (once for a run).
QString rentletterWorkFolder(const QString& outputPath)
{
    RentLetterRunFiles& files = rentletterRunFiles();
    // Calling mkpath again for a folder that exists does no harm, but it costs a disk access per
    // letter; it is repeated when the output path changes.
    if (files.madeFolder.isEmpty() || files.outputPath != outputPath) {
        files.outputPath = outputPath;
        files.madeFolder = QFileInfo(outputPath).absolutePath();
        QDir().mkpath(files.madeFolder);
    }
    return files.madeFolder;
}

QString rentletterLetterhead()
{
    // The request is cleared as it is used, and the blank name is not stored in the run's record,
    // so the next letter returns to the office's letterhead.
    if (rentletterNoLetterhead) {
        rentletterNoLetterhead = false;
        return QStringLiteral("Entête vide.rtf");
    }
    RentLetterRunFiles& files = rentletterRunFiles();
    if (files.letterheadName.isEmpty())
        files.letterheadName = RentLetterheadName();
    return files.letterheadName;
}

// These kinds need a detail template and are filled by FillUnpaidTable. The range is wider than
// the kinds LettreLoyer accepts: 25 to 28 are refused by RentLetterKindAvailable, and 29 returns
// even before that.
bool rentletterUnpaidKind(int kind)
{
    return (kind >= 20 && kind <= 29) || kind == 1000 || kind == 2000 || kind == 3000;
}

int rentletterGuarantorCount(qint32 tenant)
{
    Recordset rs = rentletterRow(QStringLiteral("SELECT COUNT(*) AS N FROM INTERV,CPTINTERV WHERE CPTINTERV.NUMINTERV=INTERV.NUM "
                                                "AND (IFONCTION=1 OR IFONCTION=12) AND NUMCPT=?"),
                                 {tenant});
    const int count = rs.Eof() ? 0 : int(RowNumber(rs, "N"));
    rs.Close();
    return count;
}

// A combined template: the main template followed by each added body on its own page, written in
// the work folder (never in the shared templates' folder) under a name of this process, so that
// neither another workstation nor another session of the same user overwrites or deletes it.
// "" when a template does not split or the file cannot be written.
QString rentletterCombined(const QString& mainPath, const QStringList& added, const QString& name, const QString& workFolder)
{
    QString prolog;
    QString body;
    if (added.isEmpty() || !SplitRtfFile(mainPath, prolog, body))
        return QString();
    QString combined = body;
    // The closing tail of what has been gathered must go before each page is added, or the text
    // would end there for an RTF reader. Only the main template's prolog is kept, so the added
    // pages are read with its font and colour tables.
    for (const QString& page : added)
        combined = TrimRtfTail(combined) + QStringLiteral("\\page ") + page;
    const QString path =
        QDir(workFolder).filePath(QStringLiteral("%1-%2.rtf").arg(name).arg(QCoreApplication::applicationPid()));
    QFile::remove(path);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    // Characters outside Latin-1 would be written as question marks, so they must already be RTF
    // escapes at this point. The file is flushed and closed when the function returns, before the
    // caller merges it; the caller also deletes it.
    out.write(CloseRtfGroups(prolog + combined).toLatin1());
    return path;
}

// The letter followed by one notice per guarantor, each addressed through its own CAUTIONn-
// variables; "" when there is no notice to add.
QString rentletterGuarantorTemplate(const QString& mainPath, const QString& noticePath, qint32 tenant, bool hasGuarantors,
                                    const QString& workFolder)
{
    // An office can switch the notice off by leaving its file empty, which counts the same as
    // having none.
    if (noticePath.isEmpty() || QFileInfo(noticePath).size() == 0)
        return QString();
    const int guarantors = hasGuarantors ? rentletterGuarantorCount(tenant) : 0;
    QString noticeProlog;
    QString notice;
    if (guarantors < 1 || !SplitRtfFile(noticePath, noticeProlog, notice))
        return QString();
    QStringList notices;
    for (int n = 1; n <= guarantors; ++n) {
        QString addressed = notice;
        // Gives each copy of the notice its own guarantor: CAUTION-ADR1 becomes CAUTION2-ADR1 in
        // the second copy, the name rentletterGuarantors sets for the second row.
        notices << addressed.replace(QStringLiteral("CAUTION-"), QStringLiteral("CAUTION%1-").arg(n));
    }
    return rentletterCombined(mainPath, notices, QStringLiteral("relance"), workFolder);
}

// The indexation call followed by the notice to the owner, when the office sends one (parameter
// 171) and the index is final; "" otherwise.
QString rentletterOwnerTemplate(const QString& mainPath, const QString& noticePath, const QString& workFolder)
{
    if (noticePath.isEmpty() || RentLetterPref(Pref(171)).trimmed() != QLatin1String("1"))
        return QString();
    QString noticeProlog;
    QString notice;
    if (!SplitRtfFile(noticePath, noticeProlog, notice))
        return QString();
    return rentletterCombined(mainPath, {notice}, QStringLiteral("Indexation"), workFolder);
}

QString rentletterMissing(const QString& name)
{
    return QStringLiteral("Le modèle « %1 » est introuvable.").arg(name);
}

} // namespace

bool RentLetterKindAvailable(int kind)
{
    return kind == 1 || kind == 2 || kind == 11 || (kind >= 20 && kind <= 24) || kind == 30 || kind == 40 || kind == 41
           || kind == 60 || kind == 70 || kind == 1000 || kind == 2000 || kind == 3000;
}

int LeaseLetterKind(int answer, bool officeOption)
{
    // Answers count from 1, so answer 4 gives kind 21 and answer 9 gives 70. Answer 8 is settled
    // before the table is read and its entry is a mere placeholder; an answer outside 1 to 9 gives
    // 0, meaning no letter.
    static const int kinds[] = {1, 11, 20, 21, 30, 22, 60, 0, 70};
    if (answer == 8)
        return officeOption ? 40 : 41;
    return answer >= 1 && answer <= 9 ? kinds[answer - 1] : 0;
}

void SetMandatFeeSplit(int split)
{
    rentletterFeeSplit = split;
}

void SetNextRentLetterWithoutLetterhead(bool without)
{
    rentletterNoLetterhead = without;
}

bool NextRentLetterWithoutLetterhead()
{
    return rentletterNoLetterhead;
}

// A filled fault means no letter was made. Neither a fault nor due is returned for kind 29 and for
// a lease that is not found, where nothing is written. A letter can also be written with due
// false, when rows are lacking or its amounts call for no letter, so the caller must look at both.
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
    // Several variables are set only under a condition, such as the guarantors' and the PROP-
    // address; without this they would keep the values of the previous letter.
    ClearFusionVars();
    const RentLetterRows rows = ReadRentLetterRows(request.lease, request.kind);
    const Recordset& lease = rows.lease;
    if (lease.Eof())
        return result;
    const qint32 tenantNum = qint32(RowNumber(lease, "NUMLOC"));
    const Recordset& tenant = rows.tenant;

    RentLetterTemplateInputs inputs;
    inputs.kind = request.kind;
    inputs.receipt = request.receipt;
    inputs.callLetterType = RentLetterPref(Pref(89));
    inputs.secondWithThreat = RentLetterPref(Pref(88)) == QLatin1String("1");
    inputs.indexQuarter = RowText(lease, "INDICE");
    inputs.freeTemplate = request.templateName;
    if (!tenant.Eof()) {
        inputs.callTemplate = RowText(tenant, "NOMAPPEL");
        inputs.directDebit = RowNumber(tenant, "PROP_MODE") == 3;
    }
    const RentLetterTemplates templates = ChooseRentLetterTemplates(inputs);
    if (!templates.fault.isEmpty() || templates.main.isEmpty()) {
        result.fault = templates.fault;
        return result;
    }
    const QString mainTemplate = rentletterFind(QStringLiteral("Modèles loyers\\") + templates.main);
    const QString letterheadName = rentletterLetterhead();
    const QString letterhead = rentletterFind(letterheadName);
    // The first problem found is the one reported, a missing file coming before one that cannot be
    // merged. Nothing has been written to the output so far.
    if (mainTemplate.isEmpty())
        result.fault = rentletterMissing(templates.main);
    else if (letterhead.isEmpty())
        result.fault = rentletterMissing(letterheadName);
    else if (QString fault = rentletterFault(mainTemplate); !fault.isEmpty())
        result.fault = fault;
    else if (QString fault = rentletterFault(letterhead); !fault.isEmpty())
        result.fault = fault;
    const bool needsDetail = request.kind == 40 || request.kind == 41 || rentletterUnpaidKind(request.kind);
    const QString detail = needsDetail ? rentletterFind(QStringLiteral("Modèles loyers\\") + templates.detail) : QString();
    if (result.fault.isEmpty() && needsDetail) {
        if (detail.isEmpty())
            result.fault = rentletterMissing(templates.detail);
        else if (QString fault = rentletterFault(detail); !fault.isEmpty())
            result.fault = fault;
    }
    // A letter takes at most one kind of notice, the guarantors' before the owner's. A notice that
    // is not found is no fault: the letter goes out without it.
    const QString& addedName = templates.guarantorNotice.isEmpty() ? templates.ownerNotice : templates.guarantorNotice;
    const QString notice = addedName.isEmpty() ? QString() : rentletterFind(QStringLiteral("Modèles loyers\\") + addedName);
    if (result.fault.isEmpty() && !notice.isEmpty() && QFileInfo(notice).size() > 0) {
        if (QString fault = rentletterFault(notice); !fault.isEmpty())
            result.fault = fault;
    }
    if (!result.fault.isEmpty()) {
        // Removes what an earlier letter may have left at this path, so that it cannot be taken
        // for the one that failed.
        RemoveRtfWorkFile(request.outputPath);
        return result;
    }

    // The folder must exist before the combined template is written into it, which is earlier than
    // the merge itself.
    const QString workFolder = rentletterWorkFolder(request.outputPath);
    const QString combined =
        request.kind == 11 ? rentletterOwnerTemplate(mainTemplate, notice, workFolder)
                           : rentletterGuarantorTemplate(mainTemplate, notice, tenantNum, rows.guarantors, workFolder);
    SetRentLetterVar(QStringLiteral("SIGNATURE1"), RentLetterPref(Pref(185)));
    SetRentLetterVar(QStringLiteral("SIGNATURE2"), RentLetterPref(Pref(186)));
    SetRentLetterTiers(request.tiers);

    const Recordset& lot = rows.lot;
    const Recordset& building = rows.building;
    const Recordset& lotOwner = rows.lotOwner;
    // The lot, its building and the lot's owner are all required for the amounts. When one is
    // lacking the letter is still merged, with little more than the signatures and the tiers
    // filled in, and it is reported as not due.
    const bool complete = !lot.Eof() && !building.Eof() && !lotOwner.Eof();
    bool tableDue = true;
    if (complete) {
        const double deposit = GetCautionBail(RowText(lease, "CAUTION"));
        rentletterLeaseLot(lease, lot, building, deposit);
        if (request.kind != 1)
            rentletterMandate(lease, lot);
        rentletterOwner(rows);
        if (!tenant.Eof()) {
            SetRentLetterVar(QStringLiteral("BAIL-LOC"), RowText(tenant, "LIB"));
            SetRentLetterAddress(tenant, {QStringLiteral("LOC-"), QString()}, true);
            SetRentLetterVar(QStringLiteral("REF-CLIENT"), RentLetterTrimmed(tenant, "REF"));
            if (rows.guarantors)
                rentletterGuarantors(tenantNum);
        }
        rentletterRegularisation(lease, request.kind);
        SetRentLetterVar(QStringLiteral("PROVCH"), RentLetterAmount(RowNumber(lease, "CH")) + QStringLiteral(" ") + Settings().BookCurrency);
        rentletterIndexation(lease, deposit);
        CallLinesInputs calls;
        calls.kind = request.kind;
        calls.receipt = request.receipt;
        if (request.receipt) {
            // Text in another form than dd/MM/yyyy gives an invalid date, which is passed on as
            // such.
            calls.receiptFrom = QDate::fromString(request.receiptFrom, QStringLiteral("dd/MM/yyyy"));
            calls.receiptTo = QDate::fromString(request.receiptTo, QStringLiteral("dd/MM/yyyy"));
        }
        const QString callType = inputs.callLetterType.trimmed();
        // The receipt is printed for kinds 1 and 2 in receipt mode, and for an ordinary call of
        // kind 1 when the office's call letter type is 2 or 3.
        calls.receiptLines = ((request.kind == 1 || request.kind == 2) && request.receipt)
                             || (request.kind == 1 && (callType == QLatin1String("2") || callType == QLatin1String("3")));
        calls.directDebit = inputs.directDebit;
        // Read once and used twice: by the call lines here and by the unpaid table below, which
        // therefore work from the same balance.
        calls.tenantBalance = RentLetterTenantBalance(tenantNum);
        // Kind 40 and the unpaid kinds replace this answer with that of their own table. Kind 41
        // keeps it, and it is true there because FillCallLines answers true for kinds above 29.
        tableDue = FillCallLines(lease, tenantNum, calls);
        const QString insurance = rentletterFind(QStringLiteral("Modèles loyers\\") + templates.proofInsurance);
        const QString upkeep = rentletterFind(QStringLiteral("Modèles loyers\\") + templates.proofUpkeep);
        SetFusionVar(QStringLiteral("JUSTIFASSURANCE"),
                     rentletterProof(insurance, RowNumber(lease, "JUSTIFASSU") != 0, RowDate(lease, "DJUST1")));
        SetFusionVar(QStringLiteral("JUSTIFENTRETIEN"),
                     rentletterProof(upkeep, RowNumber(lease, "JUSTIFENTRETIEN") != 0, RowDate(lease, "DJUST2")));
        if (request.kind == 40)
            tableDue = FillChargeRegularisation(request.lease, tenantNum, detail);
        else if (request.kind == 41)
            FillChargeStatement(request.lease, detail);
        else if (rentletterUnpaidKind(request.kind))
            tableDue = FillUnpaidTable(lease, tenantNum, request.kind, request.withFee, calls.tenantBalance, detail);
    }

    // A combined template is made again for each letter.
    const bool merged = combined.isEmpty() ? MergeRtfLetterParts(rentletterParts(letterhead, mainTemplate), request.outputPath, false)
                                           : MergeRtfLetterhead(letterhead, combined, request.outputPath, false);
    // Deleted whether or not the merge succeeded, since the next letter writes its own under the
    // same name.
    if (!combined.isEmpty())
        QFile::remove(combined);
    if (!merged) {
        result.fault = QStringLiteral("Le courrier n'a pas pu être écrit dans « %1 ».").arg(request.outputPath);
        return result;
    }
    result.due = complete && tableDue;
    return result;
}

} // namespace kvb
