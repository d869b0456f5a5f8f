/*
 * Turns one accounting-year database into a menu entry holding a kind, a path and a label built
 * from rows of its PREF table. Each reader creates a YearlistParams, which opens the database and
 * a recordset, asks it for parameters by number, and leaves the closing to its destructor. Errors
 * in opening or reading pass to the caller, while errors in closing are swallowed. The sort reads
 * the end date back from the label's last ten characters, so the label's layout matters beyond
 * display.
 */
#include "shell/ui/years/yearlistread.h"

#include "core/settings/globalsettings.h"
#include "core/ini/inikeys.h"
#include "core/settings/knownfolders.h"
#include "core/records/prefs/prefnames.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"

#include <optional>

namespace kvb {

namespace {

// Closing what was only read: nothing is lost when it fails.
template <typename Handle>
void yearlistClose(Handle& handle)
{
    try {
        handle.Close();
    } catch (const platform::Error&) {
        // Already closed with its database.
    }
}

// One database open shared with its parameters, closed when the reader is done.
class YearlistParams {
public:
    YearlistParams(const QString& path, const QString& sql)
        : db_(platform::db::Database::Open(platform::MapPath(path)))
    {
        try {
            rs_ = db_.OpenRecordset(sql, platform::db::dbOpenDynaset);
        } catch (const platform::Error&) {
            // The destructor does not run when a constructor throws, so the database just opened
            // is closed here before the error goes on.
            yearlistClose(db_);
            throw;
        }
    }

    ~YearlistParams()
    {
        // The recordset goes before the database it was opened from.
        yearlistClose(rs_);
        yearlistClose(db_);
    }

    // Not copyable, because each copy's destructor would run the closing again.
    YearlistParams(const YearlistParams&) = delete;
    YearlistParams& operator=(const YearlistParams&) = delete;

    // The parameter's trimmed text; nothing when it has no row.
    std::optional<QString> Find(Pref num)
    {
        // The enum's value is the number searched for: the reopening date, 58, gives "NUM=58".
        rs_.FindFirst(QStringLiteral("NUM=") + QString::number(static_cast<qint32>(num)));
        if (rs_.NoMatch())
            return std::nullopt;
        const platform::Variant value = rs_.Value("PREF");
        // A row whose PREF is null gives an empty text, not nullopt; ReadArchiveYearEntry treats
        // an empty row and a missing one differently.
        return platform::IsNull(value) ? QString() : platform::Trim(platform::CStr(value));
    }

    QString Text(Pref num) { return Find(num).value_or(QString()); }

    bool IsOne(Pref num)
    {
        // The comparison is numeric, so "01" counts as 1 here, unlike the exact text test
        // ReadCurrentYearEntry makes for the kind of day.
        const std::optional<QString> value = Find(num);
        return value && platform::Val(*value) == 1;
    }

private:
    platform::db::Database db_;
    platform::db::Recordset rs_;
};

const QString yearlistAllParams = QStringLiteral("SELECT * FROM PREF ORDER BY NUM");

QString yearlistDate(const QString& text)
{
    return platform::Format(text, QStringLiteral("dd/mm/yyyy"));
}

// " du <start>" when the reopening date (58) is a date, then " au <accounting date>".
QString yearlistPeriod(YearlistParams& params)
{
    // With both dates the result reads " du 01/01/2023 au 31/12/2023"; without a valid start it is
    // " au 31/12/2023".
    QString period;
    const QString start = params.Text(Pref::DateReouvertureExercice);
    if (platform::IsDate(start))
        period = QStringLiteral(" du ") + yearlistDate(start);
    return period + QStringLiteral(" au ") + yearlistDate(params.Text(Pref::DateComptable));
}

QString yearlistOfficeName(YearlistParams& params, bool multiOffice, const QString& mark)
{
    // With several offices the label starts with the Crpcen text and the mark is dropped; with one
    // office the mark precedes the name.
    return multiOffice ? params.Text(Pref::Crpcen) + QStringLiteral(" - ") + params.Text(Pref::IntituleEtude)
                       : mark + params.Text(Pref::IntituleEtude);
}

} // namespace

bool IsMultiOfficeSetUp()
{
    // A missing key falls back to "0", which means a single office.
    return platform::Val(ReadIniKey(QStringLiteral("PARAM"), QStringLiteral("NBRE"), QStringLiteral("0"),
                                    GetDataFolder() + QStringLiteral("Offices\\Offices.txt")))
        != 0;
}

ExerciceEntry ReadCurrentYearEntry(const QString& path, bool multiOffice)
{
    YearlistParams params(path, yearlistAllParams);
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    // Only a single office's file whose name ends in "KVB.MDB" gets the edition's 'ETUDE' label;
    // "KVB2.MDB", for example, shows its office name.
    QString label = !platform::UCase(fileName).endsWith(QLatin1String("KVB.MDB")) || multiOffice
        ? yearlistOfficeName(params, multiOffice, QString())
        : Settings().EditionWord + QStringLiteral("'ETUDE'");
    label += yearlistPeriod(params);
    // A missing row never equals "1". With this suffix the label no longer ends with a date, so
    // the sort compares it unchanged.
    if (params.Find(Pref::TypeJourneeEnCours) == QStringLiteral("1"))
        label += QStringLiteral(" - Journée simplifiée");
    return {QString(), path, label};
}

ExerciceEntry ReadArchiveYearEntry(const QString& path, bool multiOffice)
{
    YearlistParams params(path, yearlistAllParams);
    ExerciceEntry entry{QString(), path, QString()};
    QString mark;
    // Three cases: no row gives neither kind nor mark, a value of 1 gives the kind "ANT", and
    // anything else, an empty value included, gives the mark "* ".
    if (params.Find(Pref::ExerciceClotureSousWindows)) {
        if (params.IsOne(Pref::ExerciceClotureSousWindows))
            entry.Kind = QStringLiteral("ANT");
        else
            mark = QStringLiteral("* ");
    }
    QString period = yearlistPeriod(params);
    // Only the period is marked: an office name holding " du " keeps its text.
    if (params.IsOne(Pref::AnterieurMac4dClientsSeuls))
        period.replace(QStringLiteral(" du "), QStringLiteral(" [Clients uniquement] du "));
    entry.Label = yearlistOfficeName(params, multiOffice, mark) + period;
    return entry;
}

ExerciceEntry ReadDemoYearEntry(const QString& path)
{
    // Only row 2 is fetched, so Find can answer for no other parameter here.
    YearlistParams params(path, QStringLiteral("SELECT * FROM PREF WHERE NUM=2"));
    return {QString(), path,
            Settings().EditionWord + QStringLiteral("'ESSAI'") + QStringLiteral(" au ")
                + yearlistDate(params.Text(Pref::DateComptable))};
}

} // namespace kvb
