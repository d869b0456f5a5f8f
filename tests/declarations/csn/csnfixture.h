// An office year for the CSN annual form: the parameters Cadre A is filled from, an accounting
// date of 31/12/2024, and helpers adding general accounts with their totals and fee notes.
#pragma once

#include "core/records/prefs/prefs.h"
#include "declarations/csn/csnform.h"
#include "platform/vb/variant/conversions.h"
#include "tests/accounts/accountsdbfixture.h"

namespace kvbtest {

class CsnOfficeTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "31/12/2024");
        kvb::WritePref(kvb::Pref::DateReouvertureExercice, "");
        kvb::WritePref(kvb::Pref::IntituleEtude, "MAITRE DURAND");
        kvb::WritePref(kvb::Pref::Adresse1, "1 RUE DU PORT");
        kvb::WritePref(kvb::Pref::Adresse2, "BP 12");
        kvb::WritePref(kvb::Pref::CodePostal, "44000123");
        kvb::WritePref(kvb::Pref::Localite, "NANTES");
        kvb::WritePref(kvb::Pref::Telephone, "0240000000");
        kvb::WritePref(kvb::Pref::Fax, "0240000001");
        kvb::WritePref(kvb::Pref::NumeroCsn, "44012345");
        kvb::WritePref(kvb::Pref::Crpcen, "44012");
        kvb::WritePref(kvb::Pref::Siren, "123456789");
    }

    // A general account with its totals.
    qint32 account(const QString& ncpt, double debit, double credit, const QString& lib = QStringLiteral("COMPTE"))
    {
        const qint32 num = addAccount(QString(), ncpt, lib);
        db.Execute("UPDATE CPT SET DEBIT=?, CREDIT=? WHERE NUM=?", {debit, credit, num});
        return num;
    }

    void feeNote(const char* date, int typeActe)
    {
        db.Execute("INSERT INTO TAXE (DATE, ITYPEACTE) VALUES (?, ?)", {platform::CDate(QString::fromLatin1(date)), typeActe});
    }

    // A form whose Volet 1 passes: identification, counts and staff consistent.
    static kvb::CsnForm validVolet1()
    {
        kvb::CsnForm form;
        for (int number = 2; number <= 14; ++number)
            form.texts[number] = QStringLiteral("x");
        form.texts[14] = QStringLiteral("31/12/2024");
        form.texts[15] = QStringLiteral("120");
        form.texts[16] = QStringLiteral("15");
        form.options[kvb::csnScpIr] = true;
        form.texts[25] = QStringLiteral("2");
        form.texts[28] = QStringLiteral("5");
        form.texts[29] = QStringLiteral("1");
        form.texts[32] = QStringLiteral("4");
        form.texts[33] = QStringLiteral("1");
        kvb::ApplyCsnEnabling(form);
        return form;
    }
};

} // namespace kvbtest
