/*
 * Turns the search criteria into a parameterised query on USERHISTO, reads the result into rows
 * and words those rows for display. Control goes from the criteria to the query, then to the
 * reading, then row by row to the grid cells; the query can be built without touching the
 * database. The mode decides both the kinds offered and the filter of the query. Rows of one
 * operation are told apart by their INDICE, so the sort order must keep them together.
 */
#include "shell/users/userhistosearch.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"

#include <map>

namespace kvb {

namespace {

using platform::Variant;

const std::map<int, QString>& userhistosearchLabels()
{
    // Built at the first call and kept for the whole run, so the reference returned stays valid.
    static const std::map<int, QString> labels{
        {1, QStringLiteral("Création utilisateur")},
        {2, QStringLiteral("Modification utilisateur")},
        {3, QStringLiteral("Suppression utilisateur")},
        {11, QStringLiteral("Interv. par téléphone")},
        {12, QStringLiteral("Interv. par télémaintenance")},
        {13, QStringLiteral("Mise à jour de l'application")},
        {14, QStringLiteral("Sauvegarde mensuelle ")},
        {15, QStringLiteral("Sauvegarde annuelle ")},
        {16, QStringLiteral("Restauration sauvegarde")},
        {17, QStringLiteral("Interv. sur site")},
        {18, QStringLiteral("Mise à jour système")},
        {19, QStringLiteral("Autres opérations")},
    };
    return labels;
}

Variant userhistosearchDate(const QString& text)
{
    // Blank or unreadable text gives Null, which the query builder takes as no limit on that side.
    const Variant value(text);
    return platform::IsDate(value) ? platform::CDate(value) : Variant::Null();
}

} // namespace

QString UserHistoCaption(int mode)
{
    return mode == userhistomode::Journal ? QStringLiteral("Journal de bord")
                                          : QStringLiteral("Historique 'Gestion des utilisateurs'");
}

QList<int> UserHistoKinds(int mode)
{
    QList<int> kinds;
    if (mode == userhistomode::Journal)
        kinds << 11 << 12 << 13 << 14 << 15 << 16 << 17 << 18 << 19;
    kinds << 1 << 2 << 3;
    return kinds;
}

QString UserHistoKindLabel(int kind)
{
    // Looked up with find because the map is const, and so that an unknown kind gives an empty
    // label.
    const auto found = userhistosearchLabels().find(kind);
    return found == userhistosearchLabels().end() ? QString() : found->second;
}

UserHistoQuery BuildUserHistoQuery(const UserHistoCriteria& criteria)
{
    // The condition NUM>0 lets each later one be added with a plain AND. The placeholders are
    // positional: a condition and its value must be added together and in the same order.
    UserHistoQuery query{QStringLiteral("SELECT * FROM USERHISTO WHERE NUM>0"), {}};
    if (criteria.kind != 0) {
        query.sql += QStringLiteral(" AND TYPE=?");
        query.parameters << Variant(criteria.kind);
    }
    if (!criteria.user.trimmed().isEmpty()) {
        query.sql += QStringLiteral(" AND USERDEST LIKE ?");
        // The stars go on after LikeLiteral has treated the typed text, so they are not part of
        // what it treats. Typing "ab" looks for "*ab*", a match anywhere in USERDEST.
        query.parameters << Variant(QLatin1Char('*') + platform::LikeLiteral(criteria.user.trimmed()) + QLatin1Char('*'));
    }
    Variant from = userhistosearchDate(criteria.from);
    Variant to = userhistosearchDate(criteria.to);
    // Swapped before the extra day is added, so that the day goes to the later date. From 10 March
    // to 5 March becomes from 5 March to the end of 10 March.
    if (!from.isNull() && !to.isNull() && platform::VbTrue(platform::VbGt(from, to)))
        std::swap(from, to);
    if (!from.isNull()) {
        query.sql += QStringLiteral(" AND DATE>=?");
        query.parameters << from;
    }
    if (!to.isNull()) {
        query.sql += QStringLiteral(" AND DATE<=?");
        // A bare date means midnight at its start, so a limit of 5 March would miss an entry made
        // that day at 17:30. One day more brings it in.
        query.parameters << platform::DateAdd(QStringLiteral("d"), 1, to);
    }
    // Outside the journal mode TYPE<10 is added even when a kind was chosen, so kind 12 would find
    // nothing there. Newest dates come first, while NUM ascending orders the lines that share one
    // date.
    query.sql += criteria.mode == userhistomode::Journal ? QStringLiteral(" ORDER BY DATE DESC,NUM ASC")
                                                         : QStringLiteral(" AND TYPE<10 ORDER BY DATE DESC,NUM ASC");
    return query;
}

QString UserHistoRow::text() const
{
    // For instance kind 2 with userDest "ABC" and lib "Profil" gives "ABC - Profil"; kind 13 gives
    // the lib alone.
    return kind >= 1 && kind <= 3 ? userDest + QStringLiteral(" - ") + lib : lib;
}

QList<UserHistoRow> ReadUserHisto(const UserHistoQuery& query)
{
    QList<UserHistoRow> rows;
    platform::db::Recordset rs = MainDb().OpenRecordset(query.sql, platform::db::dbOpenSnapshot, query.parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        // Both numbers are tested for Null before conversion. A Null INDICE becomes 0, which
        // opensOperation accepts, so such a row shows its own date and author and no ditto marks.
        const Variant kind = rs.Value(QStringLiteral("TYPE"));
        const Variant indice = rs.Value(QStringLiteral("INDICE"));
        rows.append({rs.Value(QStringLiteral("DATE")), platform::CStr(GetField(rs, QStringLiteral("USER"))),
                     platform::CStr(GetField(rs, QStringLiteral("USERDEST"))), kind.isNull() ? 0 : platform::CInt(kind),
                     indice.isNull() ? 0 : platform::CInt(indice), platform::CStr(GetField(rs, QStringLiteral("LIB")))});
    }
    return rows;
}

QStringList UserHistoGridCells(const UserHistoRow& row)
{
    // The text is filled in even here, as it is the one cell that differs between the lines of an
    // operation.
    if (!row.opensOperation()) {
        const QString ditto(QLatin1Char('"'));
        return {ditto, ditto, ditto, row.text()};
    }
    return {row.date.isNull() ? QString() : platform::Format(row.date, QStringLiteral("DD/MM/YYYY - hh:mm:ss")), row.user,
            UserHistoKindLabel(row.kind), row.text()};
}

QString UserHistoResultCaption(int count)
{
    return count == 0 ? QStringLiteral("Aucune opération trouvée")
                      : QString::number(count) + QStringLiteral(" opération(s) trouvée(s)");
}

} // namespace kvb
