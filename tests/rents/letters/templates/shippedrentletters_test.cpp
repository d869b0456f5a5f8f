// The rent letter templates the program ships, on an office that has only them: each kind's letter
// is written, reads as a document, and every field of its templates is one the letter fills (a
// numbered call or receipt line beyond the lease's lines and the optional lines alone may stay
// empty). And the standard copies a new office receives are what "Modèles ORI" restores.
#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "print/letters/rtf/rtfoutput.h"
#include "print/render/rtfreader.h"
#include "rents/letters/templates/restoretemplates.h"
#include "rents/letters/templates/rentlettertemplates.h"
#include "tests/rents/letters/rentletterfixture.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

using kvbtest::rtfDepth;

class ShippedRentLettersTest : public kvbtest::RentLetterTest {
protected:
    void SetUp() override
    {
        RentLetterTest::SetUp();
        // Only what a new office receives: the fixture's own templates go.
        QDir(native(QString())).removeRecursively();
        ASSERT_TRUE(kvb::InstallRentLetterFiles(platform::MapPath(kvb::GetDataFolder())));
        kvb::WritePref(kvb::Pref::IntituleEtude, QStringLiteral("ETUDE DE MAITRE CARON"));
        kvb::WritePref(kvb::Pref::Notaire, QStringLiteral("Maître Louise CARON, notaire"));
        kvb::WritePref(kvb::Pref::Adresse1, QStringLiteral("3 place Bellecour"));
        kvb::WritePref(kvb::Pref::CodePostal, QStringLiteral("69002"));
        kvb::WritePref(kvb::Pref::Localite, QStringLiteral("LYON"));
        // This month's call and its lines.
        db.Execute("UPDATE BAIL SET DTAPPEL=? WHERE NUM=?", {QDate(2026, 4, 1), lease});
        db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT) VALUES (?, 'L04', 'Loyer avril 2026', 1000)", {lease});
        db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT) VALUES (?, 'C04', 'Provision sur charges avril 2026', 100)", {lease});
        // The period of its charge statement, and a third party to write to.
        db.Execute("UPDATE BAIL SET [DT-DEBCH]=?, [DT-FINCH]=? WHERE NUM=?", {QDate(2025, 1, 1), QDate(2025, 12, 31), lease});
        db.Execute("INSERT INTO TIERS (REF, ADR1, ADR2, CP, LOC) VALUES ('SYN', 'CABINET DU SYNDIC', '8 RUE DU PORT', '69001', 'LYON')");
        syndic = lastNum("TIERS");
        kvb::WritePref(Pref(171), QStringLiteral("1")); // the owner's notice of an indexation
        // A guarantor (the first party of the year), for the reminders' notices.
        db.Execute("INSERT INTO INTERV (ADR1, CP, LOC, IFONCTION) VALUES ('MME DURAND ANNE', '69003', 'LYON', 1)");
        db.Execute("INSERT INTO CPTINTERV (NUMINTERV, NUMCPT) VALUES (1, ?)", {tenant});
    }

    using Pref = kvb::Pref;
    qint32 syndic = 0;

    // The fields of a template, by the merge's own reading of them.
    static QStringList fields(const QString& relative)
    {
        const QString path = native(QStringLiteral("Modèles loyers\\") + relative);
        EXPECT_TRUE(QFileInfo::exists(path)) << relative.toStdString();
        QString prolog;
        QString body;
        kvb::SplitRtfFile(path, prolog, body);
        return kvb::PlanRtfFields(body, true).names;
    }
};

// The fields a letter may leave empty: the numbered lines past the lease's own, the previous
// balance and the reminder fee when there are none, the columns of a repeated table row, a
// guarantor's fields (renumbered per guarantor), and the fragments a letter adds only when due (the
// charges' detail of a lease that has none).
bool mayStayEmpty(const QString& name)
{
    static const QRegularExpression optional(QStringLiteral(
        "^((APPEL|QUIT)-(LIB|MT)\\d+|LIBIMPAYE|IMPAYE|IMPAYE-FRAIS|IMPAYE-LIB|IMPAYE-MT|REGULCH-LIB|REGULCH-MT|"
        "DETCH-(LIB|DEB|CRE)|REGULCH-DETAIL|CAUTION-.*)$"));
    return optional.match(name).hasMatch();
}

TEST_F(ShippedRentLettersTest, EveryKindIsWrittenWithItsFieldsFilled)
{
    const struct {
        int kind;
        const char* callType; // parameter 89
        bool receipt;
        bool debit;
        const char* freeName;
        const char* says; // a sentence of the letter, as it reads
    } cases[] = {
        {1, "0", false, false, "", "Le présent avis ne vaut pas quittance."},
        {1, "1", false, false, "", "COUPON À JOINDRE À VOTRE RÈGLEMENT"},
        {1, "2", false, false, "", "dont quittance"},
        {1, "3", false, false, "", "COUPON À JOINDRE"},
        {1, "0", true, false, "", "Objet : Quittance de loyer"},
        {1, "0", false, true, "", "sera prélevée sur votre compte"},
        {1, "2", false, true, "", "dont quittance"},
        {1, "0", true, true, "", "Objet : Quittance de loyer"},
        {2, "0", true, false, "", "COUPON À JOINDRE"},
        {2, "0", true, true, "", "sera prélevée"},
        {11, "0", false, false, "", "Révision du loyer de votre locataire"},
        {20, "0", false, false, "", "restent impayées à ce jour"},
        {21, "0", false, false, "", "Information de la caution"},
        {22, "0", false, false, "", "en votre qualité de caution"},
        {23, "0", false, false, "", "Mise en demeure"},
        {30, "0", false, false, "", "Justificatifs à fournir"},
        {40, "0", false, false, "", "Régularisation annuelle des charges"},
        {41, "0", false, false, "", "Régularisation annuelle des charges"},
        {60, "0", false, false, "", "Le dépôt de garantie"},
        {70, "0", false, false, "", "Service des impôts des particuliers"},
        {1000, "0", false, false, "Lettre vierge", "ETUDE DE MAITRE CARON"},
        {2000, "0", false, false, "Lettre vierge", "salutations distinguées"},
        {3000, "0", false, false, "Lettre vierge", "salutations distinguées"},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.kind) + "/" + c.callType + (c.receipt ? " receipt" : "") + (c.debit ? " debit" : "");
        kvb::WritePref(Pref(89), QString::fromLatin1(c.callType));
        db.Execute("UPDATE CPT SET PROP_MODE=? WHERE NUM=?", {c.debit ? 3 : 0, tenant});
        kvb::RentLetterRequest request;
        request.lease = lease;
        request.outputPath = output();
        request.kind = c.kind;
        request.templateName = QString::fromUtf8(c.freeName);
        request.receipt = c.receipt;
        request.tiers = c.kind == 3000 ? syndic : 0;
        request.receiptFrom = QStringLiteral("01/03/2026");
        request.receiptTo = QStringLiteral("31/03/2026");
        QFile::remove(output());
        const kvb::RentLetterResult result = kvb::LettreLoyer(request);
        ASSERT_TRUE(result.fault.isEmpty()) << label << " " << result.fault.toStdString();
        ASSERT_TRUE(QFile::exists(output())) << label;

        kvb::RentLetterTemplateInputs in;
        in.kind = c.kind;
        in.receipt = c.receipt;
        in.callLetterType = QString::fromLatin1(c.callType);
        in.directDebit = c.debit;
        in.freeTemplate = request.templateName;
        const kvb::RentLetterTemplates used = kvb::ChooseRentLetterTemplates(in);
        QStringList names = fields(used.main);
        for (const QString& part : {used.guarantorNotice, used.ownerNotice})
            if (!part.isEmpty())
                names += fields(part);
        for (const QString& name : names)
            EXPECT_TRUE(mayStayEmpty(name) || kvb::FusionVar(name).has_value()) << label << " [" << name.toStdString() << "] is no variable of the letter";

        const QString text = merged();
        EXPECT_EQ(rtfDepth(text), 1) << label;
        EXPECT_FALSE(text.contains(u'[')) << label << " no field left";
        QTextDocument document;
        QFile written(output());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        kvb::ReadRtfDocument(written.readAll() + '}', document);
        const QString reads = document.toPlainText();
        EXPECT_TRUE(reads.contains(QString::fromUtf8(c.says))) << label << "\n" << reads.toStdString();
    }
}

TEST_F(ShippedRentLettersTest, TheDetailTablesHaveTheirRowAndTotals)
{
    for (const char* detail : {"Relance - Détail.rtf", "Régul. charges - Détail.rtf", "Régul. charges - Détail DEB-CRE.rtf",
                               "Reversement - Relevé.rtf", "Reversement - Détail.rtf", "Reversement - DétailG.rtf"}) {
        const QString path = native(QStringLiteral("Modèles loyers\\") + QString::fromUtf8(detail));
        // One repeated row: the first row holding a field, as the merge finds it.
        kvb::RtfRowTable table;
        table.reset({QStringLiteral("IMPAYE-LIB"), QStringLiteral("REGULCH-LIB"), QStringLiteral("DETCH-LIB"),
                     QStringLiteral("REV-LIB"), QStringLiteral("DET-LIB")});
        table.rows = {{"UN", "UN", "UN", "UN", "UN"}, {"DEUX", "DEUX", "DEUX", "DEUX", "DEUX"}};
        const QString body = kvb::GetRtfLetterBody(path, false, table);
        EXPECT_TRUE(body.contains(QStringLiteral("UN")) && body.contains(QStringLiteral("DEUX"))) << detail;
        EXPECT_EQ(rtfDepth(QStringLiteral("{") + body + QStringLiteral("}")), 0) << detail;
    }
}

TEST_F(ShippedRentLettersTest, StandardCopiesAreRestoredOnANewOffice)
{
    const QString call = QStringLiteral("Modèles loyers\\Appel seul - Lettre.rtf");
    const QByteArray shipped = [&] {
        QFile in(native(call));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    ASSERT_FALSE(shipped.isEmpty());
    ASSERT_TRUE(QFile::remove(native(call)));
    const kvb::RestoreTemplatesResult result = kvb::RestoreModelesORI(QStringLiteral("PFX"));
    ASSERT_TRUE(result.restored) << result.fault.toStdString();
    QFile in(native(call));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), shipped);

    // An office's change stays through a second installation.
    writeFile(call, "{\\rtf1 MINE}");
    ASSERT_TRUE(kvb::InstallRentLetterFiles(platform::MapPath(kvb::GetDataFolder())));
    in.close();
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("{\\rtf1 MINE}"));
}

} // namespace
