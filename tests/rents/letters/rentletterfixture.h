// A year with a lease, its lot and building, the owner and tenant, and the office's letter
// templates, for the tests of the rent letters; and the depth of an RTF text's groups.
#pragma once

#include "platform/os/paths/paths.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfmerge.h"
#include "rents/letters/lease/rentletter.h"
#include "rents/letters/lease/rentlettertext.h"
#include "rents/records/leasetemplates.h"
#include "tests/rents/rentleasefixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace kvbtest {

// The groups left open at the end of an RTF text; -1 as soon as a "}" closes more than was opened.
inline int rtfDepth(const QString& text)
{
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\')
            ++i;
        else if (text.at(i) == u'{')
            ++depth;
        else if (text.at(i) == u'}' && --depth < 0)
            return -1;
    }
    return depth;
}

// A year with a lease, its lot and building, the owner and tenant, and the office's templates.
class RentLetterTest : public kvbtest::RentLeaseTest {
protected:
    void SetUp() override
    {
        RentLeaseTest::SetUp();
        // These two calls set state held outside the fixture, which a test run earlier may have
        // changed.
        kvb::SetNextRentLetterWithoutLetterhead(false);
        kvb::SetMandatFeeSplit(0);
        db.Execute("UPDATE IMMEUBLE SET CP='69003', NOM='LES LILAS' WHERE NUM=?", {buildingA});
        db.Execute("UPDATE LOT SET LOYER=12000, CH=1200, ENTREE='A', NIVEAU='2' WHERE NUM=?", {lotA1});
        db.Execute("UPDATE CPT SET TITRE='Cher Monsieur,', JFC_NOM='M. DUPONT', JFC_CODPOST='69003', JFC_VILLE='LYON' "
                   "WHERE NUM=?",
                   {owner});
        // The name holds braces, a backslash command and a bracketed word: put in raw, it would
        // open a group, break the paragraph and look like a merge field.
        db.Execute("UPDATE CPT SET TITRE='', JFC_NOM=?, JFC_ADRESSE='1 RUE HAUTE' WHERE NUM=?",
                   {QStringLiteral("M. {MARTIN} C:\\par [X]"), tenant});
        // The values are dated well before the lease starts on 01/03/2025, and the decimal sign in
        // VALVAR is a comma.
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('MDPRC', '0,1', ?)", {QDate(2000, 1, 1)});
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('MDFIX', '150', ?)", {QDate(2000, 1, 1)});
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('MDELS', '80', ?)", {QDate(2000, 1, 1)});
        kvbtest::LeaseFixtureRow row;
        row.entree = "01/03/2025";
        row.fin = "31/08/2026";
        row.loyer = 1000;
        row.loyerAnt = 950;
        row.ch = 100;
        lease = addLease(row, {lotA1});
        // The two JUSTIF flags have opposite values, so a mix-up between them can show. The row
        // must exist by now, as its number comes from addLease.
        db.Execute("UPDATE BAIL SET DUREEPREAVIS=3, JUSTIFASSU=0, JUSTIFENTRETIEN=1 WHERE NUM=?", {lease});
        // ETUDE is in this letterhead and not in the next, which tells in a finished letter which
        // of the two was used.
        writeFile("Entête vierge.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b ETUDE}\\par }");
        writeFile("Entête vide.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b }\\par }");
        writeFile("Modèles loyers\\DÉPART LOCATAIRE - LETTRE.rtf",
                  "{\\rtf1\\ansi {\\fonttbl}\\pard {\\b [ADR1]}\\par [TITRE]\\par [BAIL-ADR1]\\par [DTPREAVIS]\\par [JUSTIFASSURANCE]"
                  "[MANDAT-FRAISAGENCE]\\par }");
        writeFile("Modèles loyers\\Relance - Détail.rtf",
                  "{\\rtf1\\ansi {\\fonttbl}\\pard \\trowd [IMPAYE-LIB]\\cell [IMPAYE-MT]\\cell \\row \\pard\\par }");
        writeFile("Modèles loyers\\Justif Assurance.rtf", "{\\rtf1\\ansi {\\fonttbl}\\pard {\\i ASSURANCE A FOURNIR}\\par }");
    }

    static QString native(const QString& relative)
    {
        return platform::MapPath(kvb::RentLettersFolder() + relative);
    }

    // Writing to an existing name replaces the template, so a test can change one after SetUp. The
    // function must stay void, as ASSERT_TRUE needs it.
    static void writeFile(const QString& relative, const QByteArray& content)
    {
        const QString path = native(relative);
        // QFile::open creates no folder, so the path is made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    QString output() const { return path(QStringLiteral("tmp.rtf")); }

    // Calls share one output file, so merged() must be read before the next letter is made.
    kvb::RentLetterResult letter(int kind, const QString& name = QString())
    {
        kvb::RentLetterRequest request;
        request.lease = lease;
        request.outputPath = output();
        request.kind = kind;
        request.templateName = name;
        return kvb::LettreLoyer(request);
    }

    static QString var(const char* name) { return kvb::FusionVar(QString::fromLatin1(name)).value_or(QStringLiteral("<none>")); }

    QString merged() const { return kvb::ReadRtfTemplate(output()); }

    qint32 lease = 0;
};

} // namespace kvbtest
