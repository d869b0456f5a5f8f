#include "fees/noteheader/feenotedate.h"

#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffvariables.h"
#include "core/records/tariff/tariffvintage.h"
#include "fees/note/lines/feelinecompute.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"

namespace kvb {
namespace {

QString feenotedateOr2000(const QString& date)
{
    return platform::ParseDateText(date) ? date : QStringLiteral("31/03/2000");
}

double feenotedateVatRate(FeeVatType type, const QString& date)
{
    FeeNote rated;
    rated.header.vatType = type;
    return ParseMt(GetVarTaxeValue(GetVarTVAType(rated), feenotedateOr2000(date)));
}

bool feenotedateHasValueUnits(int noteNum)
{
    return !MainDb()
                .OpenRecordset(QStringLiteral("SELECT NUM FROM LIGNES_TAXE WHERE NUMJTX=? AND PRIX LIKE '*UV*'"),
                               platform::db::dbOpenSnapshot, {noteNum})
                .Eof();
}

FeeDateCheck feenotedateBack(const FeeDateContext& note, const QString& message)
{
    FeeDateCheck check;
    check.date = note.storedDate;
    check.message = message;
    return check;
}

} // namespace

FeeDateCheck ValidFeeNoteDate(const QString& typed, const FeeDateContext& note)
{
    FeeDateCheck check;
    check.date = typed;
    if (note.visible && !note.settled) {
        const bool isDate = IsDateInExercice(check.date);
        if (note.newNote && (!isDate || check.date.trimmed().isEmpty())) {
            check.message = QStringLiteral("La date est obligatoire sous la forme JJ/MM/YYYY !");
            return check;
        }
        const auto accounting = platform::ParseDateText(ReadPref(Pref::DateComptable));
        const auto date = platform::ParseDateText(check.date);
        if (isDate && date && accounting && *date > *accounting) {
            check.message = QStringLiteral("La date ne peut être supérieure à la date comptable !");
            check.selectText = true;
            return check;
        }
    }
    if (!note.newNote) {
        if (feenotedateVatRate(note.vatType, note.storedDate) != feenotedateVatRate(note.vatType, check.date))
            return feenotedateBack(
                note, QStringLiteral("Un changement de date entraînant un changement de taux de TVA n'est pas autorisé !"));
        if (note.millesimeTaxe != -1 && GetMillesimeSuivantDate(note.decreeOption, check.date) != note.millesimeTaxe) {
            if (!feenotedateHasValueUnits(note.noteNum))
                return feenotedateBack(note, note.msgDecret);
            check.decreeTo1978 = true;
        }
    } else {
        check.applyToNewNote = true;
    }
    check.accepted = true;
    return check;
}

} // namespace kvb
