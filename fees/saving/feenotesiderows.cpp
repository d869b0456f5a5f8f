#include "fees/saving/feenotesiderows.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QRegularExpression>

namespace kvb {

namespace {

platform::Variant feenotesiderowsDate(const QString& text)
{
    return platform::IsDate(platform::Variant(text)) ? platform::CDate(platform::Variant(text)) : platform::Variant();
}

bool feenotesiderowsExists(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

void feenotesiderowsExecute(const QString& sql, const QList<platform::Variant>& parameters)
{
    MainDb().Execute(sql, parameters, platform::db::dbFailOnError);
}

} // namespace

void WriteFeeParticipations(const FeeNote& note, const FeeNoteSaveRequest& request, const FeeNoteStored& stored,
                            double total)
{
    if (!note.header.cptNotaire)
        return;
    const bool changed = total != stored.previousTotal;
    if (note.header.templateName == u"NOT2") {
        if ((changed || !stored.settled)
            && !feenotesiderowsExists(QStringLiteral("SELECT NUM FROM PARTAP WHERE NUMJTX=?"), {request.noteNum})
            && (!request.definitive || stored.isNew))
            feenotesiderowsExecute(QStringLiteral("INSERT INTO PARTAP (NUMJTX) VALUES (?)"), {request.noteNum});
    } else if (note.header.templateName == u"ACCNOT2") {
        const bool exists = feenotesiderowsExists(QStringLiteral("SELECT NUM FROM PARTAR WHERE NUMJTX=?"), {request.noteNum});
        if (!exists && (changed || (!request.definitive && !stored.settled) || stored.isNew))
            feenotesiderowsExecute(QStringLiteral("INSERT INTO PARTAR (NUMJTX) VALUES (?)"), {request.noteNum});
        feenotesiderowsExecute(
            QStringLiteral("UPDATE PARTAR SET [DATE]=?, DTREGLE1=?, DTACCEPT=IIf(DTACCEPT IS NULL, ?, DTACCEPT), NUMCPT=?, "
                           "AFFAIRE=?, REF=?, TOTAL=? WHERE NUMJTX=?"),
            {feenotesiderowsDate(note.header.deedDate), feenotesiderowsDate(request.settleDate1),
             platform::CDate(platform::Variant(ReadPref(Pref::DateComptable))), request.clientAccount,
             request.object.left(50), request.ref.left(7), total, request.noteNum});
    }
    if (request.participationRow != 0)
        feenotesiderowsExecute(QStringLiteral("DELETE * FROM PARTAR WHERE NUMJTX=0 AND NUM=?"), {request.participationRow});
}

void WriteFeeReductionRules(const FeeNoteSaveRequest& request)
{
    static const QRegularExpression rule(
        QStringLiteral("LIGNES_TAXE\\.NUM=\\s*(-?\\d+)\\s*-\\s*NUMRR=\\s*(-?\\d+)\\s*-\\s*NUMTAXENOT=\\s*(-?\\d+)"));
    for (const QString& item : request.reductionRules.split(u'/', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = rule.match(item);
        if (!match.hasMatch())
            continue;
        const QList<platform::Variant> row{request.noteNum, match.captured(2).toInt(), match.captured(1).toInt(),
                                           match.captured(3).toInt()};
        if (!feenotesiderowsExists(QStringLiteral("SELECT NUM FROM REMOBLI WHERE NUMJTX=? AND NUMREMMOD=? AND "
                                                  "NUMLIGNESTAXE=? AND NUMTAXENOT=?"),
                                   row))
            feenotesiderowsExecute(QStringLiteral("INSERT INTO REMOBLI (NUMJTX, NUMREMMOD, NUMLIGNESTAXE, NUMTAXENOT) "
                                                  "VALUES (?, ?, ?, ?)"),
                                   row);
    }
}

void WriteFeePerval(const FeeNoteSaveRequest& request)
{
    const FeePerval& perval = request.perval;
    if (!perval.ticked) {
        feenotesiderowsExecute(QStringLiteral("DELETE * FROM PERVAL WHERE NUMJTX=?"), {request.noteNum});
        return;
    }
    if (!perval.enabled)
        return; // declared: locked
    if (!feenotesiderowsExists(QStringLiteral("SELECT NUM FROM PERVAL WHERE NUMJTX=?"), {request.noteNum}))
        feenotesiderowsExecute(QStringLiteral("INSERT INTO PERVAL (NUMJTX) VALUES (?)"), {request.noteNum});
    feenotesiderowsExecute(QStringLiteral("UPDATE PERVAL SET ETAT=1, [DATE]=?, [DESC]=?, NOREP=? WHERE NUMJTX=?"),
                           {feenotesiderowsDate(perval.date), perval.desc.left(255), perval.noRep.left(9), request.noteNum});
}

} // namespace kvb
