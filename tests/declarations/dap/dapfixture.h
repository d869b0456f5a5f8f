// The books of an office whose identity is complete, at the accounting date 15/06/2025, with the
// declaration component's library in place and the scripted component installed, the work
// folder and the print engine on the test's tree.
#pragma once

#include "core/files/operations/filetext.h"
#include "core/users/currentuser.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/officefolders.h"
#include "declarations/dap/dapload.h"
#include "declarations/dap/dapsession.h"
#include "print/layout/reportheaderentryno.h"
#include "print/output/outputwindows.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/declarations/dap/dapcomponentdouble.h"
#include "tests/declarations/pdfoutput.h"
#include "tests/print/printjobfixture.h"

#include <QDir>
#include <QFile>

namespace kvbtest {

class DapTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallOutputWindows(&output);
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(1); });
        const std::pair<kvb::Pref, const char*> office[] = {
            {kvb::Pref::DateComptable, "15/06/2025"}, // the audit of the others is dated by it
            {kvb::Pref::IntituleEtude, "SCP DUPONT ET ASSOCIES"},
            {kvb::Pref::Notaire, "NOTAIRES"},
            {kvb::Pref::Adresse1, "1 RUE DU PORT"},
            {kvb::Pref::CodePostal, "44000"},
            {kvb::Pref::Localite, "NANTES"},
            {kvb::Pref::Telephone, "02 40 00 00 01"},
            {kvb::Pref::Fax, "02 40 00 00 02"},
            {kvb::Pref::Crpcen, "44012"},
            {kvb::Pref::NumeroCsn, "123456"},
            {kvb::Pref::Siren, "123 456 789"},
            {kvb::Pref::NumeroSiret, "123 456 789 00012"},
            {kvb::Pref::Email, "office@notaires.fr"},
            {kvb::Pref::DateReouvertureExercice, "01/01/2025"},
            {kvb::Pref::ImprimerEcritureAReporter, "0"},
        };
        // The "***" parameters are audited under the current user.
        kvb::SetCurrentUserRef(QStringLiteral("JD"));
        for (const auto& [pref, value] : office)
            kvb::WritePref(pref, QString::fromUtf8(value));
        kvb::InitOfficeFolders();
        makeFile(QStringLiteral("data/ANX/#DLL/WEXDAP.DLL"), "MZ");
        makeFile(QStringLiteral("data/Anx/6677.ANX"), "N001=NUM512\r\n");
    }

    void TearDown() override
    {
        kvb::InstallDapUpdateCheck({});
        kvb::InstallDapSavedRefresh({});
        kvb::DapDialogOpen() = false;
        kvb::InstallOutputWindows(nullptr);
        kvb::InstallReportLastEntryNo(nullptr);
        StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    // A window's loading as the opener runs it; the session keeps the component.
    kvb::DapLoadView load(kvb::DapSession& session, bool* paramsOpened = nullptr)
    {
        kvb::DapLoadView view;
        kvb::LoadDap(session, view, 42, [paramsOpened] {
            if (paramsOpened != nullptr)
                *paramsOpened = true;
        });
        return view;
    }

    ScopedDapComponent component;
    PdfOutput output;
};

} // namespace kvbtest
