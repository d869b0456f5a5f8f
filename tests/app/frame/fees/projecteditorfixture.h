// The project editor opened from the fee menu's "Projet..." in the whole program, over a client
// DUPONT (account 42, with a name and a town) and a template VENTE in the three tariff folders:
// a sale on a small base, brought up to the minimum, and a flat disbursement.
#pragma once

#include "core/records/year/maindb.h"
#include "core/records/tariff/tariffarticlelists.h"
#include "fees/template/feetemplateload.h"
#include "fees/templateedit/document/canevasdocument.h"
#include "fees/ui/templates/dcan.h"
#include "platform/os/paths/paths.h"
#include "tests/app/programframefixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace kvbtest {

class ProjectEditor : public ProgramFrameTest {
protected:
    void SetUp() override
    {
        ProgramFrameTest::SetUp();
        start();
        kvb::MainDb().Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, DEBIT, CREDIT, JFC_NOM, JFC_VILLE) "
                              "VALUES ('4110', '42', 'DUPONT JEAN', 0, 0, 0, 'M. DUPONT', 'NANTES')");
        // A sale on a small base: its proportional emolument is brought up to the minimum.
        for (const char* prefix : {"D2016_", "D2020_"}) {
            const QString p = QString::fromLatin1(prefix);
            kvb::MainDb().Execute("INSERT INTO " + p +
                                  "ARTICLES (NUMTAXENOT, ORDRE, PROPFIXEFORM, ARTICLE, LIB, LIBRECH, TAB5, ECRETABLE, SAISISSABLE, "
                                  "MINIMUM, R10, R40) VALUES (40, '00040', 1, 'A. 444-91', 'Vente.', 'vente.', '', 1, 0, 0, 0, 0)");
            kvb::MainDb().Execute("INSERT INTO " + p + "TARIF (ARTICLE, VALVAR, MODTAUX, MODFIXE, RENVOI) "
                                  "VALUES ('A. 444-91', 'S;3,870;6500;1,596;17000;1,064;60000;0,799;', '', '', '')");
        }
        kvb::DropArticleLists();
        for (int millesime : {0, 1, 2}) {
            const QString native = platform::MapPath(kvb::FeeTemplateFolder(millesime) + QStringLiteral("VENTE.CAN"));
            QDir().mkpath(QFileInfo(native).absolutePath());
            QFile file(native);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("DEC=,\r\nSEP= \r\n'VENTE.can\r\nEXIT=GOTO445\r\n70620100.Vente;300;;40;;\r\n"
                       "70640000.Frais de dossier;1;;;100;\r\n");
        }
    }

    // "Projet..." then "Nouveau": a new project's header, its window the active one.
    kvb::DCan* newProject()
    {
        frame->MenuClick(QStringLiteral("MenuTaxe"), 3);
        kvb::DCan* window = platform::ui::FindForm<kvb::DCan>();
        if (window == nullptr)
            return nullptr;
        window->SSCommand1[0]->click();
        QApplication::setActiveWindow(window->window());
        window->TextCpt[0]->setFocus();
        return window;
    }

    QStringList lines(const kvb::DCan& window) const
    {
        QStringList rows;
        for (int r = 1; r <= window.doc.grid.RowCount(); ++r)
            rows << window.doc.grid.Cell(r, kvb::CanCol::Compte) + u':' + window.doc.grid.Cell(r, kvb::CanCol::Col7);
        return rows;
    }
};

} // namespace kvbtest
