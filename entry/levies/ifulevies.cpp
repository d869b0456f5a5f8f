#include "entry/levies/ifulevies.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "accounts/parties/levies/ifubeneficiaries.h"
#include "accounts/parties/levies/ifurates.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/declarations/ifumonthtotals.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "core/text/addresses/intervtext.h"
#include "entry/centralisation/centraliser.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <QDate>
#include <array>
#include <vector>

namespace kvb {

namespace {

constexpr qint32 levyJournal = 70;
constexpr int levyAdvance = 9;
constexpr int levyComponents = 5;

QString levyPref(int number) { return ReadPref(static_cast<Pref>(number)); }

QString levyAmount(double value) { return FormatNum(value, AmountFormat()); }

QDate levyDateOf(const QString& text) { return ValueDate(platform::Variant(text)); }

// A levy row as it is computed, stored and posted.
struct LevyRow {
    QDate date;
    qint32 numCpt41 = 0, numCpt442_1 = 0, numCpt442_2 = 0, numInterv = 0, numEcrInteret = 0;
    double interet = 0, part = 0, assiette = 0, taux1 = 0, taux2 = 0, prel1 = 0, prel2 = 0;
    std::array<double, levyComponents> taux2n{}, prel2n{};
    QString lib1, lib2, partTxt, intervTxt;
    bool nonResident = false;
    QString pays;
    qint32 num = 0; // 0 until stored
};

struct LevyAccount {
    bool exists = false;
    QString ncpt, code, lib;
};

LevyAccount levyAccount(qint32 num)
{
    LevyAccount account;
    if (num == 0)
        return account;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    if (!rs.Eof())
        account = {true, RowText(rs, "NCPT"), GetCptCode(rs), RowText(rs, "LIB")};
    rs.Close();
    return account;
}

// The general account numbered ncpt, 0 when none.
qint32 levyGeneralAccount(const QString& ncpt)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM CPT WHERE (CLASSE='' OR CLASSE IS NULL) AND NCPT=?"), platform::db::dbOpenSnapshot, {ncpt});
    const qint32 num = rs.Eof() ? 0 : qint32(RowNumber(rs, "NUM"));
    rs.Close();
    return num;
}

struct InterestLine {
    bool found = false;
    QDate date;
    double mt = 0;
    qint32 numCpt = 0;
    bool advance = false;
};

InterestLine levyInterestLine(qint32 num)
{
    InterestLine line;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    if (!rs.Eof())
        line = {true, RowDate(rs, "DATE"), RowNumber(rs, "MT"), qint32(RowNumber(rs, "NUMCPT")), RowNumber(rs, "AVANCE") == levyAdvance};
    rs.Close();
    return line;
}

// The date and mode of the levy entry of an interest line: its own date, the accounting date
// when that is later; an advance entry for an advance line.
void levyEntryDate(const InterestLine& line, QDate& date, bool& advance)
{
    const QDate accounting = levyDateOf(ReadPref(Pref::DateComptable));
    date = line.date.isValid() && line.date > accounting ? line.date : accounting;
    advance = line.advance;
}

// The rows of one interest line, one per beneficiary of its account, in the beneficiaries' order.
std::vector<LevyRow> levyCompute(const InterestLine& line, qint32 interestKey)
{
    LevyRow common;
    common.date = levyDateOf(ReadPref(line.advance ? Pref::DateSaisieDAvance : Pref::DateComptable));
    common.numCpt41 = line.numCpt;
    common.numCpt442_1 = levyGeneralAccount(levyPref(379));
    common.numCpt442_2 = levyGeneralAccount(levyPref(382));
    common.numEcrInteret = interestKey;
    common.interet = line.mt;
    std::vector<LevyRow> rows;
    for (const IfuBeneficiary& benef : ReadIfuBeneficiaries(line.numCpt)) {
        LevyRow row = common;
        row.numInterv = benef.num;
        row.part = benef.part;
        row.partTxt = benef.partTxt;
        row.assiette = RoundMtFormat(line.mt * benef.part, 0);
        const IfuRates rates = GetIfuRates(benef.statut, benef.resident, benef.exempt);
        row.taux1 = rates.compulsory;
        row.taux2 = rates.social;
        row.taux2n = {rates.csg, rates.crds, rates.socialLevy, rates.additional, rates.rsa};
        row.prel1 = RoundMtFormat(row.assiette * row.taux1 / 100, 0);
        double social = 0;
        for (int n = 0; n < levyComponents; ++n) {
            row.prel2n[n] = RoundMtFormat(row.assiette * row.taux2n[n] / 100, 0);
            social += row.prel2n[n];
        }
        row.prel2 = RoundMtFormat(social, 0);
        const QString amount = benef.part == 1 ? levyAmount(line.mt) : benef.partTxt + QStringLiteral(" DE ") + levyAmount(line.mt);
        const QString name = QStringLiteral(" DE ") + benef.adr1.toUpper() + QStringLiteral(" : ");
        const QString first = benef.resident == 2 ? QStringLiteral("RETENUE A LA SOURCE") : levyPref(380);
        row.lib1 = first + name + levyAmount(row.taux1) + QStringLiteral("% SUR ") + amount + QStringLiteral(" EUR");
        row.lib2 = levyPref(383) + name + levyAmount(row.taux2) + QStringLiteral("% SUR ") + amount + QStringLiteral(" EUR");
        row.nonResident = !benef.pays.toUpper().contains(QLatin1String("FRANCE"));
        row.pays = benef.pays;
        row.intervTxt = GetIntervText(benef.num);
        rows.push_back(row);
    }
    return rows;
}

void levyStore(const LevyRow& row, bool simulation)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM IFU_IMPOT WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(rs);
    const auto set = [&rs](const QString& field, const platform::Variant& value) { SetField(rs, field, value); };
    set(QStringLiteral("NUMECR"), 0);
    set(QStringLiteral("DATE"), row.date);
    set(QStringLiteral("NUMCPT41"), row.numCpt41);
    set(QStringLiteral("NUMCPT442_1"), row.numCpt442_1);
    set(QStringLiteral("NUMCPT442_2"), row.numCpt442_2);
    set(QStringLiteral("NUMINTERV"), row.numInterv);
    set(QStringLiteral("NUMECR_INTERET"), row.numEcrInteret);
    set(QStringLiteral("INTERET"), row.interet);
    set(QStringLiteral("PART"), row.part);
    set(QStringLiteral("PART_TXT"), row.partTxt);
    set(QStringLiteral("ASSIETTE"), row.assiette);
    set(QStringLiteral("TAUX1"), row.taux1);
    set(QStringLiteral("TAUX2"), row.taux2);
    set(QStringLiteral("PREL1"), row.prel1);
    set(QStringLiteral("PREL2"), row.prel2);
    for (int n = 0; n < levyComponents; ++n) {
        set(QStringLiteral("TAUX2_%1").arg(n + 1), row.taux2n[n]);
        set(QStringLiteral("PREL2_%1").arg(n + 1), row.prel2n[n]);
    }
    set(QStringLiteral("LIB1"), row.lib1);
    set(QStringLiteral("LIB2"), row.lib2);
    set(QStringLiteral("INTERV_TXT"), row.intervTxt);
    set(QStringLiteral("CONTREPASSE"), 0);
    set(QStringLiteral("SIMULATION"), simulation ? 1 : 0);
    if (row.nonResident)
        set(QStringLiteral("NONRESIDENT_PAYS"), row.pays);
    UpdateRec(rs, true);
    rs.Close();
}

LevyRow levyRead(const platform::db::Recordset& rs)
{
    LevyRow row;
    row.num = qint32(RowNumber(rs, "NUM"));
    row.numCpt41 = qint32(RowNumber(rs, "NUMCPT41"));
    row.numCpt442_1 = qint32(RowNumber(rs, "NUMCPT442_1"));
    row.numCpt442_2 = qint32(RowNumber(rs, "NUMCPT442_2"));
    row.numEcrInteret = qint32(RowNumber(rs, "NUMECR_INTERET"));
    row.interet = RowNumber(rs, "INTERET");
    row.prel1 = RowNumber(rs, "PREL1");
    row.prel2 = RowNumber(rs, "PREL2");
    row.lib1 = RowText(rs, "LIB1");
    row.lib2 = RowText(rs, "LIB2");
    return row;
}

// The writing of one levy entry, or in a simulation its text alone.
class LevyPosting {
public:
    LevyPosting(const QDate& date, bool advance, const QString& extraLabel, bool simulation)
        : date_(date), advance_(advance), extra_(extraLabel), simulation_(simulation)
    {
    }

    QString post(const std::vector<LevyRow>& rows)
    {
        if (rows.empty())
            return QString();
        noEcr_ = advance_ ? GetLastNoEcrAvance() + 1 : GetLastNoEcr(false, QString(), !simulation_) + 1;
        double total1 = 0, total2 = 0;
        bool withholding = false;
        qint32 first = 0;
        for (const LevyRow& row : rows) {
            const qint32 written = line(row.numCpt41, accountPrefix(row.numCpt442_1) + row.lib1, -row.prel1, 1);
            // Every row carries the first line of the whole entry.
            if (first == 0)
                first = written;
            line(row.numCpt41, accountPrefix(row.numCpt442_2) + row.lib2, -row.prel2, 2);
            total1 += row.prel1;
            total2 += row.prel2;
            withholding = withholding || row.lib1.contains(QLatin1String("RETENUE"));
            if (!simulation_)
                link(row, first);
        }
        const LevyRow& last = rows.back();
        const LevyAccount client = levyAccount(last.numCpt41);
        const QString from = client.exists ? QStringLiteral("DE ") + client.code + QStringLiteral(" - ") : QString();
        const QString on = QStringLiteral(" SUR ") + levyAmount(last.interet) + QStringLiteral(" EUR");
        const QString compulsory = levyPref(380) + (withholding ? QStringLiteral(" ET/OU RETENUE A LA SOURCE") : QString());
        line(last.numCpt442_1, from + compulsory + on, RoundMtFormat(total1, 0), 1);
        line(last.numCpt442_2, from + levyPref(383) + on, RoundMtFormat(total2, 0), 2);
        return summary_.join(QStringLiteral("\r\n"));
    }

private:
    QString accountPrefix(qint32 num)
    {
        const LevyAccount account = levyAccount(num);
        return account.exists ? QStringLiteral("A ") + account.ncpt + QStringLiteral(" - ") : QString();
    }

    // One entry line; its NUM, 0 in a simulation.
    qint32 line(qint32 numCpt, const QString& text, double mt, int levy)
    {
        const QString label = extra_ + text;
        const LevyAccount account = levyAccount(numCpt);
        summary_.append(QStringLiteral("%1\t%2\t%3\t%4\t%5")
                            .arg(levyJournal, 2, 10, QLatin1Char('0'))
                            .arg(account.code, account.lib, label, FormatMt(mt, AmountFormat())));
        if (simulation_)
            return 0;
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=0"), platform::db::dbOpenDynaset);
        AddNewRec(rs);
        SetField(rs, QStringLiteral("NUMJRL"), levyJournal);
        SetField(rs, QStringLiteral("NOECR"), noEcr_);
        SetField(rs, QStringLiteral("AVANCE"), advance_ ? levyAdvance : 0);
        SetField(rs, QStringLiteral("DATE"), date_);
        SetField(rs, QStringLiteral("PIECE"), QString());
        SetField(rs, QStringLiteral("CODELF"), QString());
        SetField(rs, QStringLiteral("NUMLF"), 0);
        SetField(rs, QStringLiteral("NUMCPT"), numCpt);
        SetField(rs, QStringLiteral("LIBELLE"), label);
        SetField(rs, QStringLiteral("MT"), mt);
        SetField(rs, QStringLiteral("TYPEECR"), QStringLiteral("IFU_PREL%1").arg(levy));
        SetField(rs, QStringLiteral("CENTRALISE"), 0);
        UpdateRec(rs, true);
        rs.SetBookmark(rs.LastModified());
        const qint32 num = qint32(RowNumber(rs, "NUM"));
        rs.Close();
        if (!advance_)
            MainDb().Execute(mt < 0 ? QStringLiteral("UPDATE CPT SET DEBIT=IIf(DEBIT Is Null,0,DEBIT)+? WHERE NUM=?")
                                    : QStringLiteral("UPDATE CPT SET CREDIT=IIf(CREDIT Is Null,0,CREDIT)+? WHERE NUM=?"),
                             {mt < 0 ? -mt : mt, numCpt});
        return num;
    }

    // The row tied to its levy entry, with the copies of its interest line and account.
    void link(const LevyRow& row, qint32 first)
    {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM IFU_IMPOT WHERE NUM=?"),
                                                            platform::db::dbOpenDynaset, {row.num});
        if (rs.Eof() || !EditRec(rs))
            throw platform::Error(3260, QStringLiteral("La ligne de prélèvement %1 est verrouillée.").arg(row.num));
        SetField(rs, QStringLiteral("NUMECR"), first);
        platform::db::Recordset interest = MainDb().OpenRecordset(
            QStringLiteral("SELECT ECR.DATE, NOECR, PIECE, LIBELLE, MT, NCPT, LIB, CLASSE FROM ECR, CPT WHERE ECR.NUM=? AND NUMCPT=CPT.NUM"),
            platform::db::dbOpenSnapshot, {row.numEcrInteret});
        if (!interest.Eof()) {
            SetField(rs, QStringLiteral("ECR_DATE"), interest.Value(0));
            for (const char* field : {"NOECR", "PIECE", "LIBELLE", "MT"})
                SetField(rs, QLatin1String("ECR_") + QLatin1String(field), interest.Value(QLatin1String(field)));
            for (const char* field : {"NCPT", "LIB", "CLASSE"})
                SetField(rs, QLatin1String("CPT_") + QLatin1String(field), interest.Value(QLatin1String(field)));
        }
        interest.Close();
        UpdateRec(rs, true);
        rs.Close();
    }

    QDate date_;
    bool advance_;
    QString extra_;
    bool simulation_;
    qint32 noEcr_ = 0;
    QStringList summary_;
};

} // namespace

QString PostIfuLevies(qint32 keyValue, const QString& keyField, const QString& extraLabel, bool simulation, bool onlyNotReversed)
{
    const bool byInterest = keyField.compare(QLatin1String("NUMECR_INTERET"), Qt::CaseInsensitive) == 0;
    QDate date = levyDateOf(ReadPref(Pref::DateComptable));
    bool advance = false;
    if (byInterest) {
        const InterestLine line = levyInterestLine(keyValue);
        if (!line.found && !simulation)
            return QString();
        if (line.found)
            levyEntryDate(line, date, advance);
    }
    QString summary;
    const auto post = [&] {
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT * FROM IFU_IMPOT WHERE ") + (byInterest ? QStringLiteral("NUMECR_INTERET") : QStringLiteral("NUMECR"))
                + QStringLiteral("=?") + (onlyNotReversed ? QStringLiteral(" AND CONTREPASSE=0 ") : QString())
                + QStringLiteral(" ORDER BY NUM"),
            platform::db::dbOpenSnapshot, {keyValue});
        std::vector<LevyRow> rows;
        for (; !rs.Eof(); rs.MoveNext())
            rows.push_back(levyRead(rs));
        rs.Close();
        summary = LevyPosting(date, advance, extraLabel, simulation).post(rows);
        if (!simulation)
            UpdateIfuMonthTotals(date.toString(QStringLiteral("dd/MM/yyyy")));
    };
    if (simulation)
        post();
    else
        platform::db::RunInTransaction(post);
    return summary;
}

QString CalcIfuLevies(qint32& numEcr, bool simulation, bool onlyNotReversed)
{
    const InterestLine line = levyInterestLine(numEcr);
    if (simulation)
        numEcr = -1;
    if (!line.found)
        return QString();
    const std::vector<LevyRow> rows = levyCompute(line, numEcr);
    if (simulation) {
        // Computed in memory: the text of the entry, nothing written.
        QDate date;
        bool advance = false;
        levyEntryDate(line, date, advance);
        return LevyPosting(date, advance, QString(), true).post(rows);
    }
    QString summary;
    platform::db::RunInTransaction([&] {
        for (const LevyRow& row : rows)
            levyStore(row, false);
        summary = PostIfuLevies(numEcr, QStringLiteral("NUMECR_INTERET"), QString(), false, onlyNotReversed);
    });
    return summary;
}

void ReverseIfuLevies(qint32 numEcr)
{
    bool reversed = false;
    platform::db::RunInTransaction([&] {
        QString extra;
        platform::db::Recordset levy =
            MainDb().OpenRecordset(QStringLiteral("SELECT NOECR, DATE FROM ECR WHERE NUM=?"), platform::db::dbOpenSnapshot, {numEcr});
        if (!levy.Eof())
            extra = (QStringLiteral("ANNUL. ECR. ") + QString::number(qint64(RowNumber(levy, "NOECR"))) + QStringLiteral(" DU ")
                     + RowDate(levy, "DATE").toString(QStringLiteral("dd/MM")))
                        .trimmed()
                    + QStringLiteral(" - ");
        levy.Close();

        platform::db::Recordset rows = MainDb().OpenRecordset(
            QStringLiteral("SELECT * FROM IFU_IMPOT WHERE NUMECR=? AND CONTREPASSE=0 ORDER BY NUM"), platform::db::dbOpenDynaset, {numEcr});
        platform::db::Recordset twins =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM IFU_IMPOT WHERE NUM=0"), platform::db::dbOpenDynaset);
        const platform::db::FieldCollection fields = rows.Fields();
        const platform::Variant accounting = platform::CDate(ReadPref(Pref::DateComptable));
        for (; !rows.Eof(); rows.MoveNext()) {
            AddNewRec(twins);
            for (int i = 0; i < fields.Count(); ++i) {
                const QString name = fields.Item(i).Name();
                if (name.compare(QLatin1String("NUM"), Qt::CaseInsensitive) != 0)
                    twins.SetValue(name, rows.Value(i));
            }
            SetField(twins, QStringLiteral("DATE"), accounting);
            // The component levies keep their sign: the monthly totals count them back by CONTREPASSE.
            for (const char* field : {"INTERET", "ASSIETTE", "PREL1", "PREL2"})
                SetField(twins, QLatin1String(field), -RowNumber(rows, field));
            SetField(twins, QStringLiteral("NUMECR"), -1);
            SetField(twins, QStringLiteral("CONTREPASSE"), numEcr);
            UpdateRec(twins, true);
            if (!EditRec(rows))
                throw platform::Error(3260, QStringLiteral("La ligne de prélèvement est verrouillée."));
            SetField(rows, QStringLiteral("CONTREPASSE"), -1);
            UpdateRec(rows, true);
            reversed = true;
        }
        rows.Close();
        twins.Close();
        if (reversed)
            PostIfuLevies(-1, QStringLiteral("NUMECR"), extra, false, false);
    });
    if (!reversed)
        return;
    try {
        Centraliser();
    } catch (const platform::Error&) {
        // The lines stay uncentralised; the next centralisation takes them.
    }
}

} // namespace kvb
