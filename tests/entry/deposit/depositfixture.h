// The posting office with the CDC journals: the DCN ("10"), the old deposit account ("11") and
// the new one ("14", known by its IBAN alone), the new-DO period open, one automatic-number
// range, and the client DUPONT (credit 1 500,00) with his 4119 account (credit 800,00) on the
// new deposit account.
#pragma once

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"
#include "tests/entry/postingdbfixture.h"

namespace kvbtest {

// Base is PostingDbTest or a fixture made from it (the entry window's).
template <class Base>
class DepositOffice : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        auto& db = this->db;
        const auto addJournal = [this](const QString& jl, const QString& ncpt, const QString& lib) {
            return this->addJournal(jl, ncpt, lib);
        };
        const qint32 client = this->client;
        dcn = addJournal("10", "51310000", "CDC DCN");
        db.Execute("UPDATE CPT SET BQ_CDBQ='40031', BQ_CDGUI='00001', BQ_CPT='0000000001X', BQ_CLE='12', "
                   "BQ_BENEF='ETUDE DCN', BQ_FORMAT=1, BQ_IBAN='FR7640031000010000000001X12', BQ_BIC='CDCGFRPPXXX', "
                   "BQ_PAYSBENEF='FRANCE [FR]' WHERE NUM=?",
                   {dcn});
        oldDo = addJournal("11", "51320000", "CDC ANCIEN DO");
        newDo = addJournal("14", "51330000", "CDC NOUVEAU DO");
        db.Execute("UPDATE CPT SET BQ_BENEF='CDC CONSIGNATIONS', BQ_FORMAT=1, BQ_IBAN='FR76 4003 1000 0100 0012 3456 789', "
                   "BQ_BIC=' CDCGFRPPXXX ', BQ_PAYSBENEF=' FRANCE [FR]', BQ_CP='75007', BQ_LOC='PARIS', REF='AB/XYZ' "
                   "WHERE NUM=?",
                   {newDo});
        kvb::WritePref(kvb::Pref::JlCdcDcn, QStringLiteral("10"));
        kvb::WritePref(kvb::Pref::JlCdcAncienDo, QStringLiteral("11"));
        kvb::WritePref(kvb::Pref::JlCdcNouveauDo, QStringLiteral("14"));
        kvb::WritePref(kvb::Pref::VersionCdcnetEdi, QStringLiteral("9.0"));
        kvb::WritePref(kvb::Pref::PeriodeNouveauDo, QStringLiteral("1"));
        db.Execute("INSERT INTO CPTNUM (ALPHA, NUMINDEX, LASTNUM) VALUES ('A', 1, 0)");
        db.Execute("UPDATE CPT SET CREDIT=1500, REF='R1', AFF='AFF-12' WHERE NUM=?", {client});
        case4119 = this->addAccount("4119", "000777", "DUPONT");
        db.Execute("UPDATE CPT SET CREDIT=800, JFC_PAYS='F0000000000001', ANC_REFCDC='A2000000000009' WHERE NUM=?",
                   {case4119});
    }

    // The dormant accounts' follow-up in use on the accounting day 15/05/2026, its run of the day
    // pending: DUPONT, not moved since 15/02/2026, shares his case with his 4119 account.
    void dormantFollowUpDay()
    {
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/05/2026"));
        kvb::WritePref(kvb::Pref::ImprimerEcritureAReporter, QStringLiteral("0"));
        kvb::WritePref(kvb::Pref::CodePostal, QStringLiteral("75001"));
        kvb::WritePref(kvb::Pref::AbonneCdcnetEdi, QStringLiteral("1"));
        kvb::WritePref(kvb::Pref::ChambreOuCrn, QStringLiteral("0"));
        kvb::WritePref(kvb::Pref::TraitementComptesAConsignerEnCours, QStringLiteral("1"));
        this->db.Execute("UPDATE CPT SET DERNMVT=#02/15/2026# WHERE NUM=?", {this->client});
        this->db.Execute("UPDATE CPT SET AFF='AFF-12' WHERE NUM=?", {case4119});
    }

    // A text of the first row a query answers, "" when none or Null.
    QString text(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        const platform::Variant read = this->value(sql, parameters);
        return read.isNull() || read.isEmpty() ? QString() : platform::CStr(read);
    }

    qint32 dcn = 0, oldDo = 0, newDo = 0, case4119 = 0;
};

using DepositDbTest = DepositOffice<PostingDbTest>;

} // namespace kvbtest
