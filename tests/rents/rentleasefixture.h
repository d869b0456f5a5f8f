// A year holding a rent owner, one building and its lots, on which a test makes leases from a
// short description and reads back the call lines written for them. The rent settings are set
// in code: labels "Loyer", "Droit de bail", "CRL"; duty and CRL at 2,5 % over 1 830,00 a year;
// VAT 19,6 % before 2014 and 20 % since; no rounding, exact days.
#pragma once

#include "platform/vb/variant/conversions.h"
#include "rents/settings/rentsettings.h"
#include "tests/rents/rentsdbfixture.h"

#include <QStringList>

namespace kvbtest {

// A lease as the tests describe it; texts left empty are Null dates or empty texts.
struct LeaseFixtureRow {
    int periodicite = 0;
    int terme = 1;
    int aligneCivil = 0;
    int avisDecale = 0;
    const char* entree = "01/01/2024";
    const char* fin = "";
    double loyer = 0;
    double loyerAnt = 0;
    double ch = 0;
    int typeDb = 2;
    double db = 0;
    double taloc = 0;
    int taxTout = 0;
    int nini = 0;
    const char* caution = "";
    const char* chAutreDet = "";
    const char* indice = "";
    const char* dtIndex = "";
    double honoLoc = 0;
    int nonIndexableDg = 1;
};

class RentLeaseTest : public RentsDbTest {
protected:
    void SetUp() override
    {
        RentsDbTest::SetUp();
        owner = addAccount("4112", "000001", "DUPONT JEAN");
        tenant = addAccount("4111", "000002", "MARTIN PAUL");
        buildingA = addBuilding("001", "RUE DES LILAS");
        lotA1 = addLot(buildingA, "00001", 0, QDate(1990, 5, 1));
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TVA', '0,196', ?)", {QDate(2000, 1, 1)});
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TVA', '0,2', ?)", {QDate(2014, 1, 1)});
        kvb::SetRentParams(settings());
    }

    static kvb::RentSettings settings()
    {
        kvb::RentSettings s;
        s.rentLabels = {QStringLiteral("Loyer"), QStringLiteral("Loyer commercial")};
        s.dutyLabel = QStringLiteral("Droit de bail");
        s.crlLabel = QStringLiteral("CRL");
        s.dutyRate = 2.5;
        s.crlRate = 2.5;
        s.dutyMinimum = 1830;
        s.crlMinimum = 1830;
        s.vatRate = 20;
        return s;
    }

    static platform::Variant date(const char* text)
    {
        return *text ? platform::CDate(QString::fromLatin1(text)) : platform::Variant::Null();
    }

    qint32 addLease(const LeaseFixtureRow& l, const QList<qint32>& lots)
    {
        db.Execute("INSERT INTO BAIL (NOBAIL, NUMLOC, NUMPROP, PERIODICITE, TERME, ALIGNECIVIL, AVISDECALE, DTENTREE, DTFIN, "
                   "LOYER, LOYERANT, CH, TYPEDB, DB, TALOC, TAXTOUT, NINI, CAUTION, CHAUTREDET, INDICE, DTINDEX, HONOLOC, "
                   "NONINDEXABLEDG, ILIBLOYER) VALUES ('00001', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                   {tenant, owner, l.periodicite, l.terme, l.aligneCivil, l.avisDecale, date(l.entree), date(l.fin), l.loyer,
                    l.loyerAnt, l.ch, l.typeDb, l.db, l.taloc, l.taxTout, l.nini, QString::fromUtf8(l.caution),
                    QString::fromUtf8(l.chAutreDet), QString::fromLatin1(l.indice), date(l.dtIndex), l.honoLoc,
                    l.nonIndexableDg});
        const qint32 lease = lastNum("BAIL");
        for (qint32 lot : lots)
            db.Execute("INSERT INTO BAIL_LOT (NUMBAIL, NUMLOT) VALUES (?, ?)", {lease, lot});
        return lease;
    }

    // The call lines of the lease in order, each "CODE|LIB|MT" with two decimals.
    QStringList lines(qint32 lease)
    {
        QStringList found;
        platform::db::Recordset rs =
            db.OpenRecordset("SELECT CODE, LIB, MT, ORIGINE FROM APPELS WHERE NUMBAIL=? ORDER BY ORDRE", 0, {lease});
        for (; !rs.Eof(); rs.MoveNext()) {
            EXPECT_EQ(platform::CDbl(rs.Value(u"ORIGINE")), 1);
            found << platform::CStr(rs.Value(u"CODE")) + u'|' + platform::CStr(rs.Value(u"LIB")) + u'|'
                         + QString::number(platform::CDbl(rs.Value(u"MT")), 'f', 2);
        }
        rs.Close();
        return found;
    }

    QString leaseField(qint32 lease, const QString& name)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT " + name + " FROM BAIL WHERE NUM=?", 0, {lease});
        const platform::Variant value = rs.Value(0);
        rs.Close();
        if (value.isNull())
            return QStringLiteral("<null>");
        if (platform::IsDate(value) && name.startsWith(u"DT"))
            return platform::DateOfSerial(platform::CDate(value).dateSerial()).toString(QStringLiteral("dd/MM/yyyy"));
        return platform::CStr(value);
    }

    qint32 tenant = 0;
};

} // namespace kvbtest
