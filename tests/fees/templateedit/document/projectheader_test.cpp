// A project's header checks and what taxing it asks: the deed date completed or refused when it
// would change the tariff of an existing project, the template name, the "A taxer en" month, the
// stamps line of a recent project, the month question and the client read from the file.
#include "core/records/tariff/tariffvintage.h"
#include "fees/templateedit/document/projectheader.h"
#include "platform/os/paths/paths.h"
#include "tests/fees/tariff/tariffschemafixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

using kvb::CanCol;

// Exercises the checks made on a project's header fields and the texts shown before taxing. The
// date check returns a structure, while the template and month checks correct the typed text in
// place and fill a message when they refuse it. The stamps test works on a document built in
// memory, and the client test on a file written to the projects folder. The expected values rest
// on the base fixture's accounting month, 03/2024.
class ProjectHeaderTest : public kvbtest::TariffSchemaTest {};

TEST_F(ProjectHeaderTest, DeedDates)
{
    // The tariff in force on 15/06/2017 stands for the project's current one in every case.
    // 15/06/2018 falls under the same tariff and passes even when locked; 15/03/2016 falls under
    // an earlier one and passes only when unlocked.
    const int tariff2016 = kvb::GetMillesimeSuivantDate(0, QStringLiteral("15/06/2017"));
    const struct {
        const char* typed;
        // True for a project whose tariff may no longer change; the date itself can still move
        // within that tariff.
        bool locked;
        bool valid;
        // What goes back into the field: the completed date, nothing when the text is not a date,
        // or the previous date when the change is refused.
        const char* text;
        const char* message;
        // The date to fall back on at the next check. It moves only when a date is accepted, so
        // 31/02/2024 leaves it at 15/06/2017.
        const char* lastAccepted;
    } cases[] = {
        {"15/03", false, true, "15/03/2024", "", "15/03/2024"},
        {"150324", false, true, "15/03/2024", "", "15/03/2024"},
        {"31/02/2024", false, false, "", "", "15/06/2017"},
        {"15/06/2018", true, true, "15/06/2018", "", "15/06/2018"},
        // An existing 2016-tariff project dated before the decree: the old date comes back.
        {"15/03/2016", true, false, "15/06/2017",
         "Un changement de date entraînant un changement de décret de référence au tarif à utiliser n'est pas autorisé !",
         "15/06/2017"},
        {"15/03/2016", false, true, "15/03/2016", "", "15/03/2016"},
    };
    for (const auto& c : cases) {
        // The last argument is the date accepted before, the same for each case, so no case
        // depends on the one before it. "15/03" is completed with the year 2024, and "150324" is
        // read as day, month and two-digit year.
        const kvb::ProjectDateCheck check =
            kvb::CheckProjectDate(QString::fromLatin1(c.typed), tariff2016, 0, c.locked, QStringLiteral("15/06/2017"));
        EXPECT_EQ(check.valid, c.valid) << c.typed;
        EXPECT_EQ(check.text, QString::fromLatin1(c.text)) << c.typed;
        EXPECT_EQ(check.message, QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(check.lastAccepted, QString::fromLatin1(c.lastAccepted)) << c.typed;
    }
}

TEST_F(ProjectHeaderTest, TemplateNameAndMonthToTax)
{
    const QStringList templates = {"TAXE", "VENTE"};
    QString message;
    QString text;
    // An empty name is replaced by TAXE, provided the list has it.
    EXPECT_TRUE(kvb::CheckProjectTemplate(text, templates, message));
    EXPECT_EQ(text, u"TAXE"_qs);
    // The name is trimmed and matched without regard to case, then rewritten as the list spells
    // it.
    text = QStringLiteral(" vente ");
    EXPECT_TRUE(kvb::CheckProjectTemplate(text, templates, message));
    EXPECT_EQ(text, u"VENTE"_qs);
    text = QStringLiteral("DONATION");
    EXPECT_FALSE(kvb::CheckProjectTemplate(text, {"VENTE"}, message));
    EXPECT_EQ(message, u"Ce canevas n'existe pas !"_qs);
    // Emptied again so that the default is tried, this time with a list that lacks TAXE.
    text.clear();
    EXPECT_FALSE(kvb::CheckProjectTemplate(text, {"VENTE"}, message)) << "TAXE must exist to be taken";

    QString month = QStringLiteral("04/2024");
    message.clear();
    EXPECT_TRUE(kvb::CheckTaxerMonth(month, message));
    EXPECT_EQ(month, u"04/2024"_qs);
    // Both short forms end up as MM/AAAA: the month gains its leading zero, and the year 24
    // becomes 2024.
    for (const char* typed : {"6/2024", "06/24"}) {
        month = QString::fromLatin1(typed);
        EXPECT_TRUE(kvb::CheckTaxerMonth(month, message)) << typed;
        EXPECT_EQ(month, u"06/2024"_qs) << typed;
    }
    // Has the right shape but no such month exists, so the range is checked as well as the format.
    month = QStringLiteral("13/2024");
    EXPECT_FALSE(kvb::CheckTaxerMonth(month, message));
    EXPECT_EQ(message, u"Période non valide !\r\n\r\n(Saisir MM/AAAA)"_qs);
    // One month after the fixture's accounting month of 03/2024.
    EXPECT_EQ(kvb::MonthAfterAccountingDate(), u"04/2024"_qs);
}

TEST_F(ProjectHeaderTest, TheStampsLineOfARecentProjectIsReset)
{
    // The two sides of the limit: 01/01/2006 itself already counts as recent, and the day before
    // does not.
    for (const char* date : {"01/01/2006", "31/12/2005"}) {
        kvb::CanevasDocument doc;
        doc.kind = kvb::CanevasKind::Project;
        doc.SetHeaderValue("DATE", QString::fromLatin1(date));
        doc.SetHeaderValue("DECRET", "2");
        const int row = doc.grid.InsertRow(1);
        doc.grid.SetCell(row, CanCol::Compte, QStringLiteral("44230000"));
        doc.grid.SetCell(row, CanCol::Qte, QStringLiteral("100"));
        doc.grid.SetCell(row, CanCol::Col7, QStringLiteral("100,00"));
        const bool recent = QString::fromLatin1(date) == u"01/01/2006";
        // The return value tells whether the line was reset, which lets a caller show the message
        // only when something changed.
        EXPECT_EQ(kvb::ResetStampsLine(doc, kvb::StampsTest::Quantity), recent) << date;
        // The older project must keep its quantity of 100, not merely return false.
        EXPECT_EQ(doc.grid.Cell(row, CanCol::Qte).isEmpty(), recent) << date;
    }
    EXPECT_EQ(kvb::StampsResetMessage(),
              u"La ligne 'TIMBRES' est remise à zéro en raison de la date de la taxe postérieure au 01/01/2006"_qs);
}

TEST_F(ProjectHeaderTest, TaxingAsksAboutAnotherMonthAndReadsTheClientFromTheFile)
{
    // No question is asked when no month was planned or when it is the current accounting month;
    // 01/2024 differs from 03/2024 and gets one.
    EXPECT_EQ(kvb::TaxerMonthQuestion(QString()), QString());
    EXPECT_EQ(kvb::TaxerMonthQuestion(QStringLiteral("03/2024")), QString());
    EXPECT_EQ(kvb::TaxerMonthQuestion(QStringLiteral("01/2024")),
              u"Vous aviez prévu de taxer ce projet en mois comptable de 01/2024 or le mois comptable est actuellement en "
              "03/2024.\r\n\r\nVoulez-vous continuer ?"_qs);
    QDir().mkpath(platform::MapPath(kvb::ProjetsFolder()));
    const QString path = kvb::ProjetsFolder() + QStringLiteral("CLIENT.pro");
    QFile file(platform::MapPath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // NUMCLI appears twice on purpose: the later value, 7, wins over 5. The asterisks end the
    // header and the lines of the project follow.
    file.write("REF=1\r\nNUMCLI=5\r\nNUMCLI=7\r\n***\r\n70620000.Vente;1\r\n");
    // QFile buffers its writes, so the file is closed before the function opens it by its path.
    file.close();
    EXPECT_EQ(kvb::ProjectClientOfFile(path), 7);
    // A missing file gives 0, the same value as no client, rather than an error.
    EXPECT_EQ(kvb::ProjectClientOfFile(kvb::ProjetsFolder() + QStringLiteral("ABSENT.pro")), 0);
}

TEST_F(ProjectHeaderTest, TariffWarningNamesBothDecrees)
{
    // The first argument is the tariff the project was calculated with, the second the one its
    // date calls for. The first decree is named again in the closing advice, so swapping the
    // arguments would change all three places.
    EXPECT_EQ(kvb::TariffDateWarning(1, 0),
              QStringLiteral("Ce projet a été calculé au tarif du \"décret du 26 février 2016\", mais compte tenu de sa date (ou "
                             "absence de date), il aurait dû être calculé au tarif du \"décret du 8 mars 1978\".\r\n\r\nLe cas "
                             "échéant, saisissez une date de projet correspondant au tarif du \"décret du 26 février 2016\" ou "
                             "bien re-créez un nouveau projet et sélectionnez le tarif adéquat."));
}

TEST_F(ProjectHeaderTest, AddressesComparedLineByLine)
{
    const struct {
        // Six fields in a fixed order, the last two being postcode and town, which share one line:
        // "44000" and "NANTES" give "44000 NANTES". Fields are trimmed and blank ones leave no
        // empty line; without a postcode the town gets no leading space.
        QStringList fields;
        const char* text;
    } cases[] = {
        {{"M. DUPONT", "1 RUE HAUTE", "", "", "44000", "NANTES"}, "M. DUPONT\r\n1 RUE HAUTE\r\n44000 NANTES"},
        {{" M. DUPONT ", "", " BAT A", "", "", "NANTES "}, "M. DUPONT\r\nBAT A\r\nNANTES"},
        {{"", "", "", "", "", ""}, ""},
    };
    // Six blank fields must give an empty text, with no stray line breaks.
    for (const auto& c : cases)
        EXPECT_EQ(kvb::ProjectAddressText(c.fields), QString::fromLatin1(c.text)) << c.text;
}

} // namespace
