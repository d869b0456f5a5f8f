#include "reports/card/fichecpt.h"

#include "accounts/records/cptkinds.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "platform/db/values/daoconstants.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

namespace kvb {

namespace {

constexpr int fichecptLineHeight = 14;
// The last line a page holds; the lists of co-owners and oppositions go on past it on a new page.
constexpr int fichecptLastLine = 60;
// The first line of a continuation page, under its account line and rule.
constexpr int fichecptContinuedLine = 2;

// The card's lines: bold labels and regular values at fixed places, rules at mid-line.
class FicheCptPage {
public:
    explicit FicheCptPage(const platform::db::Recordset& cpt) : cpt_(cpt) {}

    static int Top(int line) { return 96 + fichecptLineHeight * line; }

    void label(int line, int x1, int x2, const QString& text) const
    {
        PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
        put(line, x1, x2, text, PrintJobAlign::Left);
        PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
    }
    void value(int line, int x1, int x2, const QString& text, qint32 align = PrintJobAlign::Left) const
    {
        put(line, x1, x2, text, align);
    }
    void field(int line, int x1, int x2, const char* name) const { value(line, x1, x2, RowText(cpt_, name)); }
    static void rule(int line) { PrintJobLine(10, Top(line) + 7, 735, Top(line) + 7); }

    // The account line under the header, and the rule under it.
    void accountLine() const
    {
        label(0, 10, 90, QStringLiteral("Compte : "));
        value(0, 93, 443, GetCptCode(cpt_) + u' ' + text("LIB"));
        label(0, 446, 476, QStringLiteral("Réf. : "));
        field(0, 479, 579, "REF");
        rule(1);
    }

    // A page of the card: the header and the account line.
    void start()
    {
        ++page_;
        NewPrintPage();
        PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        PrintReportHeader(QStringLiteral("Fiche de compte"), QString(), qint16(page_), true, 0);
        accountLine();
    }

    // The line where `count` lines starting at `line` fit: `line` itself, or the first free line of
    // a new page when they would run past the bottom.
    int room(int line, int count = 1)
    {
        if (line + count - 1 <= fichecptLastLine)
            return line;
        EndPrintPage();
        start();
        return fichecptContinuedLine;
    }
    // How many lines are left from `line` down to the bottom.
    static int linesLeft(int line) { return fichecptLastLine - line + 1; }
    static void upright(int x, int fromLine, int toLine) { PrintJobLine(x, Top(fromLine), x, Top(toLine)); }
    QString text(const char* name) const { return RowText(cpt_, name); }
    double number(const char* name) const { return RowNumber(cpt_, name); }

private:
    static void put(int line, int x1, int x2, const QString& text, qint32 align)
    {
        if (!text.isEmpty())
            PrintJobText({x1, Top(line), x2, Top(line) + fichecptLineHeight}, text, align);
    }

    const platform::db::Recordset& cpt_;
    int page_ = 0;
};

QString fichecptYesNo(double value)
{
    return value == 1 ? QStringLiteral("Oui") : QStringLiteral("Non");
}

QString fichecptPaymentMode(int mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("Espèces");
    case 1:
        return QStringLiteral("Chèque");
    case 2:
        return QStringLiteral("Virement");
    case 3:
        return QStringLiteral("Prélèvement");
    default:
        return QString();
    }
}

QString fichecptPeriodicity(int period)
{
    static const char* const names[] = {"Mensuelle", "Bimestrielle", "Trimestrielle", "Semestrielle", "Annuelle"};
    return period >= 0 && period <= 4 ? QString::fromUtf8(names[period]) : QStringLiteral("Jamais");
}

QString fichecptPercent(double rate)
{
    return FormatNum(rate, AmountFormat()) + QStringLiteral(" %");
}

QString fichecptLookup(const QString& sql, qint32 key, const std::function<QString(platform::db::Recordset&)>& read)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, {key});
    const QString text = rs.Eof() ? QString() : read(rs);
    rs.Close();
    return text;
}

// The text wrapped to the width in the current font, without the line break the wrapping ends with.
QString fichecptWrapped(const QString& text, int width)
{
    QString wrapped;
    WrapPrintText(text, wrapped, width, false);
    if (wrapped.endsWith(QStringLiteral("\r\n")))
        wrapped.chop(2);
    return wrapped;
}

// The identity band, lines 2 to 14.
void fichecptIdentity(const FicheCptPage& page, bool auxiliary)
{
    int line = 2;
    if (auxiliary) {
        page.label(line, 10, 90, QStringLiteral("Affaire : "));
        page.field(line++, 93, 443, "AFF");
    }
    page.label(line, 10, 90, QStringLiteral("Nom : "));
    page.field(line++, 93, 443, "JFC_NOM");
    page.label(line, 10, 90, QStringLiteral("Adresse : "));
    for (const char* name : {"JFC_ADRESSE", "JFC_COMPADR1", "JFC_COMPADR2"})
        page.field(line++, 93, 443, name);
    page.label(line, 10, 90, QStringLiteral("Localité : "));
    page.value(line++, 93, 443, page.text("JFC_CODPOST") + QStringLiteral("  ") + page.text("JFC_VILLE"));
    page.field(line++, 93, 443, "JFC_PAYS");
    page.label(line, 10, 90, QStringLiteral("Téléphone : "));
    page.field(line, 93, 293, "JFC_TELEPH1");
    page.label(line, 296, 346, QStringLiteral("Fax : "));
    page.field(line++, 349, 549, "JFC_FAX1");
    page.label(line, 10, 90, QStringLiteral(" "));
    page.field(line++, 93, 293, "JFC_TELEPH2");
    page.label(line, 10, 90, QStringLiteral("Portable :"));
    page.field(line++, 93, 293, "JFC_TELEPHPORTABLE");
    page.label(line, 10, 90, QStringLiteral("N° de TVA : "));
    page.field(line, 93, 293, "JFC_TVA");

    line = 2;
    if (auxiliary) {
        page.label(line, 446, 546, QStringLiteral("Titre de civilité : "));
        page.field(line++, 549, 899, "TITRE");
        page.label(line, 446, 496, QStringLiteral("E-Mail : "));
        page.field(line++, 499, 699, "JFC_EMAIL");
        page.label(line, 446, 526, QStringLiteral("Remarques : "));
        PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        const QString wrapped = fichecptWrapped(page.text("DIVERS"), 200);
        const QStringList remarks = wrapped.split(QStringLiteral("\r\n")).mid(0, 7);
        if (!wrapped.isEmpty())
            PrintJobText({529, FicheCptPage::Top(line), 729, FicheCptPage::Top(line) + fichecptLineHeight * int(remarks.size())},
                         remarks.join(QStringLiteral("\r\n")), PrintJobAlign::Left);
        line += 7;
        page.label(line, 446, 516, QStringLiteral("Catégorie : "));
        const QString category = fichecptLookup(QStringLiteral("SELECT LIB FROM CATCPT WHERE NUM=?"),
                                                qint32(page.number("NUMCAT")),
                                                [](platform::db::Recordset& rs) { return RowText(rs, "LIB"); });
        page.value(line++, 519, 719, category.isEmpty() ? QStringLiteral("Ordinaire") : category);
        page.label(line, 446, 646, QStringLiteral("Consultation avec mot de passe : "));
        page.value(line++, 649, 699, fichecptYesNo(page.number("CONFIDENTIEL")));
        page.label(line, 446, 616, QStringLiteral("Réouverture par historique : "));
        page.value(line++, 619, 669, fichecptYesNo(page.number("CLOHIST")));
        page.label(line, 446, 636, QStringLiteral("Gardé en fin d'exercice si soldé : "));
        page.value(line, 639, 689, fichecptYesNo(page.number("CLOSUP")));
    } else {
        page.label(line, 446, 656, QStringLiteral("Supprimé en fin d'exercice si soldé : "));
        page.value(line, 659, 709, fichecptYesNo(page.number("CLOSUP")));
    }
    FicheCptPage::upright(440, 2, 15);
    FicheCptPage::rule(15);
}

// The address and bank band from line b2.
void fichecptAddressBank(const FicheCptPage& page, const QString& classe, int b2)
{
    const bool tenants = classe == cptclass::RentTenants() || classe == cptclass::FarmTenants();
    int line = b2;
    if (!tenants) {
        const bool owners = classe == cptclass::RentOwners() || classe == cptclass::FarmOwners();
        page.label(line++, 10, 210,
                   owners ? QStringLiteral("Adresse spécifique pour chèque : ") : QStringLiteral("Adresse alternative : "));
        for (const char* name : {"PROP_ADR1", "PROP_ADR2", "PROP_ADR3", "PROP_ADR4", "PROP_ADR5"})
            page.field(line++, 10, 360, name);
    } else {
        page.label(line++, 10, 210, QStringLiteral("Encaissement : "));
        if (classe == cptclass::RentTenants()) {
            page.label(line, 10, 160, QStringLiteral("Lettre d'avis d'échéance : "));
            page.value(line++, 163, 213, fichecptYesNo(page.number("LOC_APPEL")));
        }
        page.label(line, 10, 130, QStringLiteral("Mode de paiement : "));
        page.value(line++, 133, 233, fichecptPaymentMode(int(page.number("PROP_MODE"))));
        page.label(line, 10, 160, QStringLiteral("Délai de reversement : "));
        page.field(line, 163, 173, "LOC_DELAI");
        page.value(line, 176, 226, QStringLiteral(" jour(s)"));
    }
    line = b2;
    if (page.number("BQ_FORMAT") != 1) {
        page.label(line, 310, 400, QStringLiteral("Code banque : "));
        page.field(line, 403, 453, "BQ_CDBQ");
        page.label(line, 483, 573, QStringLiteral("Code guichet : "));
        page.field(line++, 576, 626, "BQ_CDGUI");
        page.label(line, 310, 430, QStringLiteral("Numéro de compte : "));
        page.field(line, 433, 503, "BQ_CPT");
        page.label(line, 533, 583, QStringLiteral("Clé :"));
        page.field(line++, 586, 636, "BQ_CLE");
    } else {
        page.label(line, 310, 370, QStringLiteral("IBAN : "));
        page.field(line++, 373, 623, "BQ_IBAN");
        page.label(line, 310, 370, QStringLiteral("BIC : "));
        page.field(line++, 373, 543, "BQ_BIC");
    }
    page.label(line, 310, 370, QStringLiteral("Banque : "));
    page.field(line++, 373, 573, "BQ_BANQUE");
    page.label(line, 310, 370, QStringLiteral("Agence : "));
    page.field(line, 373, 573, "BQ_AGENCE");
    FicheCptPage::upright(300, b2, b2 + 6);
    FicheCptPage::rule(b2 + 6);
}

// The owner's remittance and fee band from line b3.
void fichecptOwner(const FicheCptPage& page, bool rent, int b3)
{
    int line = b3;
    page.label(line++, 10, 210, QStringLiteral("Reversement : "));
    const int period = int(page.number("PROP_PER"));
    page.label(line, 10, 90, QStringLiteral("Périodicité : "));
    page.value(line, 93, 153, fichecptPeriodicity(period));
    if (period >= 1 && period <= 4) {
        page.label(line, 156, 196, QStringLiteral("Mois :"));
        page.field(line, 199, 259, "PROP_MOIS");
    }
    ++line;
    page.label(line, 10, 160, QStringLiteral("Montant fixe (provision) : "));
    page.value(line++, 163, 213, FormatNum(page.number("PROP_FIXE"), AmountFormat()), PrintJobAlign::Right);
    page.label(line, 10, 50, QStringLiteral("Mode : "));
    const int mode = int(page.number("PROP_MODE"));
    QString modeText;
    if (mode >= 0 && mode <= 2)
        modeText = mode == 2 ? QStringLiteral("Virement bancaire") : fichecptPaymentMode(mode);
    else if (mode == 3)
        modeText = QStringLiteral("Virement client")
                   + fichecptLookup(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), qint32(page.number("PROP_NUMCPTREV")),
                                    [](platform::db::Recordset& rs) {
                                        return QStringLiteral(" - ") + GetCptCode(rs) + QStringLiteral("  ") + RowText(rs, "LIB");
                                    });
    page.value(line, 53, 453, modeText);

    line = b3;
    page.label(line, 490, 570, QStringLiteral("Honoraires : "));
    page.value(line++, 573, 663, page.number("PROP_HONO") == 0 ? QStringLiteral("Voir paramètres") : QStringLiteral("Taux spécifiques"));
    const auto rate = [&page](int at, int x1, int x2, const char* name) {
        page.value(at, x1, x2, fichecptPercent(page.number(name)), PrintJobAlign::Right);
    };
    page.label(line, 490, 560, rent ? QStringLiteral("Sur loyers : ") : QStringLiteral("Sur fermage : "));
    rate(line, 563, 603, "PROP_HONOLOYER");
    page.label(line, 616, 691, rent ? QStringLiteral("Sur TVA : ") : QStringLiteral("Sur TF : "));
    rate(line++, 694, 734, "PROP_HONODB");
    page.label(line, 490, 560, rent ? QStringLiteral("Sur CRL : ") : QStringLiteral("Sur hono. : "));
    rate(line, 563, 603, "PROP_HONOTA");
    if (rent) {
        page.label(line, 616, 691, QStringLiteral("Sur charges : "));
        rate(line++, 694, 734, "PROP_HONOCH");
        page.label(line, 490, 560, QStringLiteral("Sur TF : "));
        rate(line, 563, 603, "PROP_HONOTFL");
        page.label(line, 616, 691, QStringLiteral("Sur OM : "));
        rate(line, 694, 734, "PROP_HONOOM");
    }
    FicheCptPage::upright(480, b3, b3 + 4);
    FicheCptPage::rule(b3 + 4);
}

// The co-owners from line; answers the next free line.
int fichecptCoOwners(FicheCptPage& page, qint32 cptNum, int line)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM INDIV INNER JOIN CPT ON INDIV.NUMCPT=CPT.NUM WHERE INDIV.NUMPROP=? ORDER BY INDIV.NUM"),
        platform::db::dbOpenSnapshot, {cptNum});
    if (!rs.Eof()) {
        line = page.room(line + 1);
        page.label(line, 10, 140, QStringLiteral("Indivision : "));
        for (; !rs.Eof(); rs.MoveNext()) {
            line = page.room(line + 1);
            page.value(line, 10, 310, GetCptCode(rs) + QStringLiteral("  ") + RowText(rs, "LIB"));
            page.value(line, 340, 420, RowText(rs, "PART"), PrintJobAlign::Centre);
        }
        line = page.room(line + 1);
        FicheCptPage::rule(line);
    }
    rs.Close();
    return line;
}

// The note of the oppositions from `line`, its own line breaks and a typed "*" both breaking it,
// split over pages when it runs past the bottom; answers the next free line.
int fichecptOppositionNote(FicheCptPage& page, const QString& note, int line)
{
    QString wrapped = fichecptWrapped(QString(note).replace(QStringLiteral("\r\n"), QStringLiteral("*")), 500);
    wrapped.replace(u'*', QStringLiteral("\r\n"));
    QStringList lines = wrapped.split(QStringLiteral("\r\n"));
    while (!lines.isEmpty()) {
        line = page.room(line);
        const QStringList here = lines.mid(0, FicheCptPage::linesLeft(line));
        lines = lines.mid(here.size());
        const int count = int(here.size());
        PrintJobText({10, FicheCptPage::Top(line), 520, FicheCptPage::Top(line) + fichecptLineHeight * count},
                     here.join(QStringLiteral("\r\n")), PrintJobAlign::Left);
        line += count;
    }
    return line;
}

void fichecptOppositions(FicheCptPage& page, qint32 cptNum, int line)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM OPPO WHERE NUMCPT=? ORDER BY NUM"),
                                                        platform::db::dbOpenSnapshot, {cptNum});
    const QString note = page.text("OPP");
    if (rs.Eof() && note.trimmed().isEmpty()) {
        rs.Close();
        return;
    }
    line = page.room(line + 1);
    page.label(line, 10, 140, QStringLiteral("Oppositions : "));
    if (!rs.Eof()) {
        for (; !rs.Eof(); rs.MoveNext()) {
            line = page.room(line + 1);
            page.value(line, 10, 210, RowText(rs, "MOTIF"));
            page.value(line, 240, 320, FormatNum(RowNumber(rs, "MT"), AmountFormat()), PrintJobAlign::Right);
            const QDate date = RowDate(rs, "DATE");
            if (date.isValid())
                page.value(line, 340, 420, date.toString(QStringLiteral("dd.MM.yyyy")), PrintJobAlign::Right);
            page.value(line, 440, 590, RowText(rs, "TIERS"));
            const QDate settled = RowDate(rs, "DATEREGLE");
            if (settled.isValid())
                page.value(line, 620, 720, QStringLiteral("Réglé : ") + settled.toString(QStringLiteral("dd.MM.yyyy")),
                           PrintJobAlign::Right);
        }
        ++line;
    }
    rs.Close();
    if (!note.trimmed().isEmpty())
        line = fichecptOppositionNote(page, note, line + 1);
    FicheCptPage::rule(page.room(line));
}

} // namespace

void PrintFicheCpt(qint32 cptNum)
{
    platform::db::Recordset cpt = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"),
                                                         platform::db::dbOpenSnapshot, {cptNum});
    if (cpt.Eof()) {
        cpt.Close();
        return;
    }
    FicheCptPage page(cpt);
    const QString classe = page.text("CLASSE");
    page.start();
    fichecptIdentity(page, !classe.isEmpty());
    const int b2 = 16;
    fichecptAddressBank(page, classe, b2);
    int line = b2 + 6;
    const bool owner = classe == cptclass::RentOwners() || classe == cptclass::FarmOwners();
    if (owner) {
        const int b3 = b2 + 7;
        fichecptOwner(page, classe == cptclass::RentOwners(), b3);
        line = fichecptCoOwners(page, cptNum, b3 + 4);
    }
    fichecptOppositions(page, cptNum, line);
    cpt.Close();
    EndPrintPage();
}

} // namespace kvb
