/*
 * Deletes finished notes (TAXE rows with TERMINE=1) together with their fee lines and
 * participation rows, unless a rule keeps them. PurgeTaxesTerminees first puts every finished note
 * to feepurgeStays and gathers the NUM of those that may go; only then does it delete, with one
 * transaction per note. feepurgeStays combines the tests of the other helpers and answers true at
 * the first reason to keep the note. With notTwoOnly, only notes of the models NOT2 and ACCNOT2
 * can go.
 */
#include "schema/repair/checks/feepurge.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/settings/programini.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"

#include <QList>

namespace kvb {

namespace {

bool feepurgeIsNotTwo(const QString& model)
{
    return model == QLatin1String("NOT2") || model == QLatin1String("ACCNOT2");
}

bool feepurgeAny(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    const bool any = !rs.Eof();
    rs.Close();
    return any;
}

// A participation row of the note not settled yet (DTREGLE2 not a date): due first, then received.
bool feepurgeUnsettled(const platform::Variant& note)
{
    for (const char* table : {"PARTAP", "PARTAR"}) {
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT DTREGLE2 FROM ") + QLatin1String(table) + QStringLiteral(" WHERE NUMJTX=?"),
            platform::db::dbOpenSnapshot, {note});
        if (!rs.Eof()) {
            // One row decides: when PARTAP has a row for the note it gives the answer and PARTAR
            // is not read. A note with a row in neither table counts as settled.
            const bool unsettled = !platform::IsDate(rs.Value(u"DTREGLE2"));
            rs.Close();
            return unsettled;
        }
        rs.Close();
    }
    return false;
}

// NTAXE without its trailing non-digits, a short base without "/" padded to four with zeros.
QString feepurgeBase(const QString& number)
{
    QString base = number;
    while (!base.isEmpty() && !base.back().isDigit())
        base.chop(1);
    // Padding follows the cut: 12A becomes 12, then 0012, while 12/3 stays as it is and 1234B
    // gives 1234.
    if (!base.isEmpty() && base.length() < 4 && !base.contains(QLatin1Char('/')))
        base = base.rightJustified(4, QLatin1Char('0'));
    return base;
}

// The office whose suffixed note numbers (a letter A to J, or a full stop) are not tied to their
// open neighbours: KVB.INI [PARAM] PURGECRPCEN holds its CRPCEN number; none when empty.
bool feepurgeSuffixFree(const QString& number)
{
    const QString office = ReadProgramParam(QStringLiteral("PURGECRPCEN"), QString()).trimmed();
    if (office.isEmpty() || office != ReadPref(Pref::Crpcen).trimmed() || number.isEmpty())
        return false;
    const QChar last = number.back();
    return last == QLatin1Char('.') || (last >= QLatin1Char('A') && last <= QLatin1Char('J'));
}

bool feepurgeStays(const platform::db::Recordset& note, bool notTwoOnly)
{
    const QString model = ValueText(note.Value(u"CANEVAS"));
    if (notTwoOnly && !feepurgeIsNotTwo(model))
        return true;
    const platform::Variant num = note.Value(u"NUM");
    // Passed through the amount format and back, so that a remainder too small to be shown counts
    // as zero in the test below.
    const double total = ParseMt(FormatNum(note.Value(u"TOTAL"), AmountFormat()));
    if (ReadPref(Pref(205)) == QLatin1String("1") && total != 0 && feepurgeIsNotTwo(model) && feepurgeUnsettled(num))
        return true;
    // A copy of a year older than these flags reads them as 0.
    const auto number = [&](const char* field) {
        return platform::Val(platform::CStr(GetField(note, QLatin1String(field))));
    };
    // A flag that is set holds the note until its count rises above 0: INOT2 1 with INOT2COUNT 0
    // stays, while with INOT2COUNT 2 it goes on to the next test.
    if ((number("INOT2") != 0 && !(number("INOT2COUNT") > 0)) || (number("IEMOLREM") != 0 && !(number("IEMOLREMCOUNT") > 0)))
        return true;
    const QString ntaxe = ValueText(note.Value(u"NTAXE"));
    const QString base = feepurgeBase(ntaxe);
    // The base serves as a prefix: finished note 1234A stays as long as an unfinished note's
    // number begins with 1234. An empty base is ruled out first, since the pattern would then be a
    // bare * and match any unfinished note's number.
    return !base.isEmpty() && !feepurgeSuffixFree(ntaxe)
           && feepurgeAny(QStringLiteral("SELECT TOP 1 NUM FROM TAXE WHERE NUM<>? AND NTAXE LIKE ? AND TERMINE=0"),
                          {num, platform::LikeLiteral(base) + QLatin1Char('*')});
}

} // namespace

void PurgeTaxesTerminees(bool notTwoOnly)
{
    platform::db::Recordset notes =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM TAXE WHERE TERMINE=1"), platform::db::dbOpenSnapshot);
    if (notes.Eof())
        return;
    // In DAO, RecordCount covers only the rows reached so far, so the walk to the end is needed
    // for a true total. The Eof test above makes sure there is a row to move to.
    notes.MoveLast();
    const qint64 count = notes.RecordCount();
    notes.MoveFirst();
    const QString label = notTwoOnly ? QStringLiteral("Parcours NOT2 terminés...") : QStringLiteral("Suppression des taxes terminées...");
    ProgressWindow* window = InstalledProgressWindow();
    if (window)
        window->Show(notTwoOnly ? QStringLiteral("Mise à jour") : QStringLiteral("Suppression des taxes"));
    QList<platform::Variant> purged;
    qint64 rank = 0;
    for (; !notes.Eof(); notes.MoveNext()) {
        ++rank;
        if (window)
            window->SetText(label + platform::Format(double(rank) / double(count), QStringLiteral("###.00 %")));
        if (!feepurgeStays(notes, notTwoOnly))
            purged.append(notes.Value(u"NUM"));
    }
    notes.Close();
    // Each note goes whole or stays whole: a failure stops the purge with the note untouched.
    for (const platform::Variant& note : purged) {
        platform::db::RunInTransaction([&note] {
            // The rows that refer to the note through NUMJTX go first and the note last, so no
            // statement leaves them pointing to a deleted note. Notes committed before a failure
            // stay deleted.
            for (const char* sql : {"DELETE * FROM PARTAR WHERE NUMJTX=?", "DELETE * FROM PARTAP WHERE NUMJTX=?",
                                    "DELETE * FROM LIGNES_TAXE WHERE NUMJTX=?", "DELETE * FROM TAXE WHERE NUM=?"})
                MainDb().Execute(QLatin1String(sql), {note});
        });
    }
    if (window)
        window->Unload();
}

} // namespace kvb
