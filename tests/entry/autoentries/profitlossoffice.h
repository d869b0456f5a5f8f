// The office of Fixture with what the balance by profit or loss needs: journal 00, the loss,
// profit and CRPCEN accounts of their parameters, the VAT accounts of both month parities (their
// parameters one digit short), and the rates of VAT (20 %) and of the CRPCEN contribution (4 %).
#pragma once

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"

namespace kvbtest {

template <class Fixture>
class ProfitLossOffice : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        this->addJournal("00", "00000000", "OPERATIONS DIVERSES");
        const struct {
            int pref;
            const char* value;
            const char* ncpt;
        } accounts[] = {
            {53, "67100000", "67100000"}, {54, "77100000", "77100000"}, {29, "43150000", "43150000"},
            {30, "64550000", "64550000"}, {34, "4456620", "44566201"},  {34, "4456620", "44566200"},
            {35, "4457120", "44571201"},  {35, "4457120", "44571200"},
        };
        for (const auto& a : accounts) {
            kvb::WritePref(kvb::Pref(a.pref), QString::fromLatin1(a.value));
            this->addAccount("", QString::fromLatin1(a.ncpt), QStringLiteral("COMPTE ") + QString::fromLatin1(a.ncpt));
        }
        for (const auto& [name, value] : {std::pair{"TVA", "0.2"}, std::pair{"CRP", "0.04"}})
            this->db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES (?, ?, ?)",
                             {QString::fromLatin1(name), QString::fromLatin1(value),
                              platform::CDate(QStringLiteral("01/01/2014"))});
    }
};

} // namespace kvbtest
