// The office of Fixture with what the VAT invoice needs: journal 00, the deductible VAT by month
// (parameter 34 ending in "X"), the collected VAT on one account, the VAT on fixed assets by month
// (parameter 36 too long), the rounding account, the office journal, a supplier and a charge.
#pragma once

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"

namespace kvbtest {

template <class Fixture>
class VatInvoiceOffice : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        this->addJournal("00", "00000000", "OPERATIONS DIVERSES");
        kvb::WritePref(kvb::Pref::CompteTvaDeductible, "4456620X");
        kvb::WritePref(kvb::Pref::CompteTvaCollectee, "44571200");
        kvb::WritePref(kvb::Pref::CompteTvaSurImmo, "445620123");
        kvb::WritePref(kvb::Pref::JlCompteOffice, "12");
        for (const char* ncpt : {"44566200", "44566201", "44571200", "44562010", "44562011", "66880000"})
            this->addAccount("", ncpt, QStringLiteral("COMPTE ") + ncpt);
        supplier = this->addAccount("", "40100000", "EDF");
        charge = this->addAccount("", "60610000", "ELECTRICITE");
        this->db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TVA', '0.2', ?)",
                         {platform::CDate(QStringLiteral("01/01/2014"))});
    }

    qint32 supplier = 0;
    qint32 charge = 0;
};

} // namespace kvbtest
