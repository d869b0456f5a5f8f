/*
 * Loads and saves one participation entered by hand, and checks the fields typed for it. Loading
 * turns the stored amounts into formatted text; saving parses the text back and writes the row
 * within one transaction. The date and tariff vintage kept at loading are what
 * CheckParticipationDeedDate later compares with, so an existing record has to be loaded before
 * its date is checked. The checks return an empty text to accept and a message to refuse, and
 * several also correct the caller's text. SaveParticipationRecord calls none of them, so they
 * belong before it.
 */
#include "declarations/participations/participationrecord.h"

#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/records/feenotes/feeformula.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/records/tariff/tariffvintage.h"
#include "core/settings/amountsettings.h"
#include "platform/db/statements/transaction.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/variant.h"

#include <cmath>

namespace kvb {

namespace {

QString participationrecordText(const platform::Variant& value)
{
    return value.isNull() ? QString() : value.text().trimmed();
}

double participationrecordNumber(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0 : value.number();
}

QString participationrecordAmount(const platform::Variant& value)
{
    return FormatNum(participationrecordNumber(value), AmountFormat(), true);
}

QString participationrecordField(const char* name, int k)
{
    // The line fields are numbered from 1 in the table: "ASS" and 3 give "ASS3".
    return QString::fromLatin1(name) + QString::number(k);
}

} // namespace

QString FormatShareBase(const QString& base)
{
    const double value = ParseMt(base);
    // A zero base, or a text that parses to 0, is shown as an empty cell.
    if (value == 0)
        return QString();
    // A whole number such as 1500 takes the format without decimals, 1500.5 the one with two.
    return FormatNum(value, value == std::floor(value) ? QStringLiteral("###,###,###") : QStringLiteral("###,##0.00"));
}

bool LoadParticipationRecord(qint32 num, ParticipationRecord& record)
{
    // The join on CPT means that a participation whose account no longer exists is not found. The
    // function then returns false and leaves the caller's record as it was.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT PARTAR.* FROM PARTAR,CPT WHERE CPT.NUM=PARTAR.NUMCPT AND PARTAR.NUM=?"), platform::db::dbOpenSnapshot,
        {num});
    if (rs.Eof()) {
        rs.Close();
        return false;
    }
    // Clears what the record held before. TOTHT, CRPCEN, TVA and TOTAL are not read below, so the
    // sheet's totals stay at their defaults and must be computed before a save.
    record = {};
    record.num = num;
    record.account = qint32(participationrecordNumber(rs.Value(u"NUMCPT")));
    record.affaire = participationrecordText(rs.Value(u"AFFAIRE"));
    record.ref = participationrecordText(rs.Value(u"REF"));
    const platform::Variant date = rs.Value(u"DATE");
    record.sheet.deedDate = platform::IsDate(date)
                                ? platform::DateOfSerial(platform::CDate(date).number()).toString(QStringLiteral("dd/MM/yyyy"))
                                : QString();
    // Kept apart from the editable date: CheckParticipationDeedDate puts it back when it refuses a
    // change.
    record.loadedDate = record.sheet.deedDate;
    record.sheet.decreeOption = int(participationrecordNumber(rs.Value(u"IDECRET")));
    record.sheet.vatType = int(participationrecordNumber(rs.Value(u"ITYPETAUX")));
    record.loadedVintage = int(participationrecordNumber(rs.Value(u"ITARIF")));
    for (int k = 1; k <= participationLineCount; ++k) {
        ShareLine& line = record.sheet.lines[std::size_t(k - 1)];
        line.nature = participationrecordText(rs.Value(participationrecordField("LIBHON", k)));
        line.base = FormatShareBase(QString::number(participationrecordNumber(rs.Value(participationrecordField("ASS", k)))));
        line.serie = participationrecordText(rs.Value(participationrecordField("SERIE", k)));
        line.coeff = participationrecordText(rs.Value(participationrecordField("COEFF", k)));
        line.prc = participationrecordText(rs.Value(participationrecordField("PRC", k)));
        line.emol = participationrecordAmount(rs.Value(participationrecordField("EMOL", k)));
        line.share = participationrecordAmount(rs.Value(participationrecordField("HT", k)));
    }
    rs.Close();
    return true;
}

qint32 SaveParticipationRecord(ParticipationRecord& record)
{
    platform::db::Database db = MainDb();
    const ShareSheet& sheet = record.sheet;
    QStringList assignments;
    QList<platform::Variant> values;
    // Adds the assignment and its value together, so the nth "?" always meets the nth value. The
    // brackets are needed for DATE, a reserved word in the database's SQL.
    const auto set = [&](const QString& field, const platform::Variant& value) {
        assignments << QLatin1Char('[') + field + QStringLiteral("]=?");
        values << value;
    };
    // A copy, so the sheet keeps its own text. A date that IsDateInExercice refuses does not stop
    // the save: it is stored as Null.
    QString date = sheet.deedDate;
    set(QStringLiteral("DATE"), IsDateInExercice(date) ? platform::CDate(platform::Variant(date)) : platform::Variant::Null());
    set(QStringLiteral("AFFAIRE"), record.affaire.left(50));
    set(QStringLiteral("REF"), record.ref.left(7));
    // Texts longer than their limit are cut, SERIE at 25 characters and COEFF at 15 for instance,
    // and the amounts go back from text to numbers.
    for (int k = 1; k <= participationLineCount; ++k) {
        const ShareLine& line = sheet.lines[std::size_t(k - 1)];
        set(participationrecordField("LIBHON", k), line.nature.left(50));
        set(participationrecordField("ASS", k), ParseMt(line.base));
        set(participationrecordField("SERIE", k), line.serie.left(25));
        set(participationrecordField("COEFF", k), line.coeff.left(15));
        set(participationrecordField("PRC", k), line.prc.left(15));
        set(participationrecordField("HT", k), ParseMt(line.share));
        set(participationrecordField("EMOL", k), ParseMt(line.emol));
    }
    set(QStringLiteral("TOTHT"), ParseMt(sheet.totHT));
    set(QStringLiteral("CRPCEN"), ParseMt(sheet.crpcen));
    set(QStringLiteral("TVA"), ParseMt(sheet.tva));
    set(QStringLiteral("TOTAL"), ParseMt(sheet.total));
    set(QStringLiteral("ITYPETAUX"), sheet.vatType);
    set(QStringLiteral("IDECRET"), sheet.decreeOption);
    set(QStringLiteral("ITARIF"), GetMillesimeSuivantDate(sheet.decreeOption, sheet.deedDate));
    set(QStringLiteral("NUMCPT"), record.account);
    set(QStringLiteral("NUMJTX"), 0);

    // One whole: a new row is never left empty, and the number read back is the row just added,
    // not one another workstation added meanwhile.
    qint32 num = record.num;
    platform::db::RunInTransaction([&] {
        platform::db::Recordset found =
            db.OpenRecordset(QStringLiteral("SELECT NUM FROM PARTAR WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
        // A number of 0 means a new record. A positive one whose row has been deleted meanwhile
        // also counts as new, and the participation is added again under another number.
        const bool exists = num > 0 && !found.Eof();
        found.Close();
        if (!exists) {
            // The new row carries only NUMJTX; the UPDATE below fills it, so new and existing
            // records share one list of assignments.
            db.Execute(QStringLiteral("INSERT INTO PARTAR (NUMJTX) VALUES (0)"), {}, platform::db::dbFailOnError);
            platform::db::Recordset added =
                db.OpenRecordset(QStringLiteral("SELECT MAX(NUM) FROM PARTAR"), platform::db::dbOpenSnapshot);
            num = qint32(participationrecordNumber(added.Value(0)));
            added.Close();
        }
        // The record number comes after the assigned values because its "?" is the last one in the
        // statement.
        db.Execute(QStringLiteral("UPDATE PARTAR SET ") + assignments.join(QLatin1Char(',')) + QStringLiteral(" WHERE NUM=?"),
                   values + QList<platform::Variant>{platform::Variant(num)}, platform::db::dbFailOnError);
    });
    // Set only once the transaction has returned, so a save that throws leaves the record with its
    // former number.
    record.num = num;
    return record.num;
}

QString CheckParticipationDeedDate(QString& text, const ParticipationRecord& record)
{
    text = text.trimmed();
    if (text.isEmpty())
        return QStringLiteral("La date est obligatoire !");
    if (!IsDateInExercice(text))
        return QStringLiteral("Date invalide !");
    // Only a saved record is tied to its vintage; a new one may take any date of the exercice. On
    // refusal the typed date is replaced by the loaded one, so the caller must show the text
    // again.
    if (record.num > 0 && GetMillesimeSuivantDate(record.sheet.decreeOption, text) != record.loadedVintage) {
        text = record.loadedDate;
        return QStringLiteral("Un changement de date entraînant un changement de décret de référence au tarif à utiliser n'est pas "
                              "autorisé !");
    }
    return QString();
}

QString CheckParticipationSerie(QString& text)
{
    text = text.trimmed();
    // A bare digit is short for the series: "2" becomes "S2", in the caller's text as well.
    if (text == u"1" || text == u"2" || text == u"3")
        text.prepend(QLatin1Char('S'));
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT VALVAR FROM VARTAXE WHERE NOMVAR=?"),
                                                        platform::db::dbOpenSnapshot, {text});
    // A name found in VARTAXE is not enough: its value must begin with "S;" to count as a series.
    const bool scale = !rs.Eof() && participationrecordText(rs.Value(0)).startsWith(QStringLiteral("S;"));
    rs.Close();
    if (scale)
        return QString();
    return QStringLiteral("La série \"") + text + QStringLiteral("\" n'existe pas !");
}

QString NormaliseArt444175(const QString& text)
{
    // Case, spaces and dots are ignored, so "a.444-175" and "A 444-175" both give the one written
    // form. Another text returns empty, which means "not this article" and not an error.
    QString bare = text.toUpper();
    bare.remove(QLatin1Char(' '));
    bare.remove(QLatin1Char('.'));
    return bare == u"A444-175" ? QStringLiteral("A. 444-175") : QString();
}

QString ParticipationArticleText(int vintage, int article)
{
    // The vintage becomes part of the table name, which cannot be a bound parameter, so values
    // without a table are turned away before the statement is built.
    if (vintage < 1 || article <= 0)
        return QString();
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT ARTICLE FROM ") + PrefixeNomTableTarifSuivantMillesime(vintage)
                                                            + QStringLiteral("ARTICLES WHERE NUMTAXENOT=?"),
                                                        platform::db::dbOpenSnapshot, {article});
    const QString found = rs.Eof() ? QString() : participationrecordText(rs.Value(0));
    rs.Close();
    return found;
}

QString CheckParticipationCoefficient(QString& text, const QString& base)
{
    text = text.trimmed();
    // An empty coefficient becomes 1 when the line has a base, and stays empty on a line without
    // one.
    if (text.isEmpty()) {
        if (ParseMt(base) != 0)
            text = QStringLiteral("1");
        return QString();
    }
    // A result of 0 stands for a formula that is not valid, so a coefficient worth 0 is refused
    // too. The typed text is left in place.
    if (EvalTaxeFormula(text, nullptr, ReadPref(Pref::DateComptable)) == 0)
        return QStringLiteral("Le coefficient n'est pas valide !");
    return QString();
}

QString CheckParticipationPercent(QString& text)
{
    // The text is rewritten first and evaluated as a fraction: the accepted range is 0 to 1, where
    // 0.5 is the 50 of a message that speaks in percent.
    text = SharePercentText(text);
    if (text.isEmpty())
        return QString();
    const double value = EvalTaxeFormula(text, nullptr, ReadPref(Pref::DateComptable));
    if (value < 0 || value > 1) {
        // Unlike a refused coefficient, a refused percentage is cleared from the caller's text.
        text.clear();
        return QStringLiteral("Le pourcentage de participation doit être compris entre 0 et 100 !");
    }
    return QString();
}

QString ParticipationSaveRefusal(const ParticipationRecord& record, int& line)
{
    // Stays at -1 when nothing is refused or when the refusal concerns the account; otherwise it
    // is the line's index, counted from 0.
    line = -1;
    if (record.account <= 0)
        return QStringLiteral("Le compte du notaire est obligatoire !");
    for (int k = 0; k < participationLineCount; ++k) {
        const ShareLine& l = record.sheet.lines[std::size_t(k)];
        // Only a line with a base other than 0 needs a nature, so unused lines pass. The search
        // stops at the first line at fault.
        if (ParseMt(l.base) != 0 && l.nature.trimmed().isEmpty()) {
            line = k;
            return QStringLiteral("La nature est obligatoire !");
        }
    }
    return QString();
}

} // namespace kvb
