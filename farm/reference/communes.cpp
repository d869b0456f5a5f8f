#include "farm/reference/communes.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/exercicedate.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "farm/reference/commodities.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"

#include <set>

namespace kvb::farm {

namespace {

CommuneCheck communesPass(const QString& text) { return {true, QString(), text}; }
CommuneCheck communesFail(const QString& text, const QString& message) { return {false, message, text}; }

bool communesNumberTaken(platform::db::Database db, const QString& nocom, qint32 numCom)
{
    platform::db::Recordset rs =
        numCom > 0 ? db.OpenRecordset(QStringLiteral("SELECT NUM FROM COMMUNE WHERE NOCOM=? AND NUM<>?"), platform::db::dbOpenSnapshot,
                                      {nocom, numCom})
                   : db.OpenRecordset(QStringLiteral("SELECT NUM FROM COMMUNE WHERE NOCOM=?"), platform::db::dbOpenSnapshot, {nocom});
    const bool taken = !rs.Eof();
    rs.Close();
    return taken;
}

CommuneCheck communesNumber(platform::db::Database db, const QString& text, qint32 numCom)
{
    const double number = text.isEmpty() || text == QLatin1String("*") ? NextCommuneNumber(db) : ParseMt(text);
    const QString nocom = platform::Format(number, QStringLiteral("000"));
    // NOCOM holds three digits: a number past 999 would lose its first one.
    if (number <= 0 || number > 999 || nocom.size() > 3)
        return communesFail(nocom, QStringLiteral("Numéro non valide !"));
    if (communesNumberTaken(db, nocom, numCom))
        return communesFail(nocom, QStringLiteral("Ce numéro existe déjà !"));
    return communesPass(nocom);
}

CommuneCheck communesDate(const QString& text)
{
    if (text.isEmpty())
        return communesPass(ReadPref(Pref::DateComptable));
    QString date = text;
    if (!IsDateInExercice(date))
        return communesFail(text, QStringLiteral("La date est obligatoire !"));
    return communesPass(date);
}

const std::set<QString>& communesRates()
{
    static const std::set<QString> rates{QStringLiteral("TXCOMMUNE"), QStringLiteral("TXSYNDICAT"), QStringLiteral("TXINTERCOM"),
                                         QStringLiteral("TXDEPART"),  QStringLiteral("TXREGION"),   QStringLiteral("TXCHAMBRE"),
                                         QStringLiteral("TXPSA"),     QStringLiteral("TXOM"),       QStringLiteral("TXADD")};
    return rates;
}

} // namespace

CommuneCheck CheckCommuneField(platform::db::Database db, const QString& field, const QString& text, qint32 numCom)
{
    const QString trimmed = text.trimmed();
    if (field == QLatin1String("NOCOM"))
        return communesNumber(db, trimmed, numCom);
    if (field == QLatin1String("LIB"))
        return trimmed.isEmpty() ? communesFail(trimmed, QStringLiteral("Le libellé de la commune est obligatoire !")) : communesPass(trimmed);
    if (field == QLatin1String("DTMAJ"))
        return communesDate(trimmed);
    if (communesRates().count(field) != 0) {
        const double rate = ParseMt(trimmed);
        if (rate < 0 || rate > 100)
            return communesFail(trimmed, QStringLiteral("Le taux n'est pas valable !"));
        return communesPass(FormatNum(rate, PriceFormat));
    }
    if (field == QLatin1String("PXREMEMB") || field == QLatin1String("PXASSAIN")) {
        const double price = ParseMt(trimmed);
        if (price < 0)
            return communesFail(trimmed, QStringLiteral("Le prix n'est pas valable !"));
        return communesPass(FormatNum(price, AmountFormat()));
    }
    return communesPass(trimmed);
}

int NextCommuneNumber(platform::db::Database db)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT TOP 1 NOCOM FROM COMMUNE ORDER BY NOCOM DESC"), platform::db::dbOpenSnapshot);
    const int next = rs.Eof() ? 1 : int(ParseMt(RowText(rs, "NOCOM"))) + 1;
    rs.Close();
    return next;
}

platform::db::Recordset FindCommunes(platform::db::Database db, const QString& text)
{
    const double number = platform::Val(text);
    if (number > 0)
        return db.OpenRecordset(QStringLiteral("SELECT * FROM COMMUNE WHERE NOCOM=? ORDER BY NOCOM,LIB,BATI"), platform::db::dbOpenSnapshot,
                                {platform::Format(number, QStringLiteral("000"))});
    return db.OpenRecordset(QStringLiteral("SELECT * FROM COMMUNE WHERE LIB LIKE ? ORDER BY NOCOM,LIB,BATI"), platform::db::dbOpenSnapshot,
                            {platform::LikeLiteral(text) + QLatin1Char('*')});
}

QString CommuneText(const QString& lib, const QString& nocom, int bati)
{
    return lib + QStringLiteral(" - ") + nocom + (bati == 0 ? QStringLiteral(" (B)") : QStringLiteral(" (N)"));
}

QString CommuneTextOf(platform::db::Database db, qint32 num)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT LIB, NOCOM, BATI FROM COMMUNE WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const QString text = rs.Eof() ? QString() : CommuneText(RowText(rs, "LIB"), RowText(rs, "NOCOM"), int(RowNumber(rs, "BATI")));
    rs.Close();
    return text;
}

bool CommuneInLandTax(platform::db::Database db, qint32 num)
{
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM FROM IMPOT WHERE NUMCOM=?"), platform::db::dbOpenSnapshot, {num});
    const bool used = !rs.Eof();
    rs.Close();
    return used;
}

void DeleteCommune(platform::db::Database db, qint32 num) { db.Execute(QStringLiteral("DELETE * FROM COMMUNE WHERE NUM=?"), {num}); }

} // namespace kvb::farm
