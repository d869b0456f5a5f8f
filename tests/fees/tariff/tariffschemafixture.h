// A fresh accounting year of the full schema with the accounting date of 15/03/2024, the user
// "JD", books in euros, and helpers that add tariff variables and articles of the 2016 and 2020 tables.
#pragma once

#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/users/currentuser.h"
#include "platform/vb/variant/conversions.h"
#include "tests/schema/schemadbfixture.h"

namespace kvbtest {

struct TariffArticle {
    const char* prefix = "D2016_";
    int number = 0;
    const char* reference = "";
    const char* lib = "";
    const char* value = nullptr; // no tariff row without one
    int kind = 1;
    int cappable = 0;
    int enterable = 0;
    int minimum = 0;
    const char* tab5 = "";
    int r10 = 0;
    int r40 = 0;
    const char* modTaux = "";
    const char* modFixe = "";
    const char* renvoi = "";
};

class TariffSchemaTest : public SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/03/2024"));
        kvb::SetCurrentUserRef(QStringLiteral("JD"));
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
    }

    void TearDown() override
    {
        kvb::SetCurrentUserRef(QString());
        SchemaDbTest::TearDown();
    }

    void Variable(const QString& name, const QString& value, const QString& date, const platform::Variant& type = 0)
    {
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE, TYPE, TRI) VALUES (?, ?, ?, ?, ?)",
                   {name, value, date.isEmpty() ? platform::Variant::Null() : platform::CDate(date), type, name});
    }

    void Article(const TariffArticle& a)
    {
        const QString prefix = QString::fromLatin1(a.prefix);
        db.Execute("INSERT INTO " + prefix +
                       "ARTICLES (NUMTAXENOT, ORDRE, PROPFIXEFORM, ARTICLE, LIB, LIBRECH, TAB5, ECRETABLE, SAISISSABLE, MINIMUM, R10, R40) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {a.number, QStringLiteral("%1").arg(a.number, 5, 10, QLatin1Char('0')), a.kind, QString::fromUtf8(a.reference),
                    QString::fromUtf8(a.lib), QString::fromUtf8(a.lib).toLower(), QString::fromUtf8(a.tab5), a.cappable, a.enterable,
                    a.minimum, a.r10, a.r40});
        if (a.value != nullptr)
            db.Execute("INSERT INTO " + prefix + "TARIF (ARTICLE, VALVAR, MODTAUX, MODFIXE, RENVOI) VALUES (?, ?, ?, ?, ?)",
                       {QString::fromUtf8(a.reference), QString::fromUtf8(a.value), QString::fromUtf8(a.modTaux),
                        QString::fromUtf8(a.modFixe), QString::fromUtf8(a.renvoi)});
    }

    int Count(const QString& sql, const QList<platform::Variant>& params = {})
    {
        platform::db::Recordset rs = db.OpenRecordset(sql, platform::db::dbOpenSnapshot, params);
        return rs.Eof() ? 0 : platform::CLng(rs.Value(0));
    }
};

} // namespace kvbtest
