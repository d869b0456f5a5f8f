/*
 * Turns sections AFFAIRE and DEMANDE_VIREMENT of a converted request into the texts of a new
 * account card. ReadRequestAccountPrefill loads the document once, picks its keys through a
 * trimming lambda and passes the civility and the street parts to the three public helpers, which
 * work on plain texts and can be called without a document. Nothing is kept between calls. A blank
 * value ends as an empty text or a missing address line, except the salutation, which has a
 * default.
 */
#include "accounts/card/requestprefill.h"

#include "platform/os/ini/inistorage.h"
#include "platform/os/paths/paths.h"

#include <utility>

namespace kvb {

namespace {

constexpr int addressLines = 3;
constexpr int streetLineWidth = 30;

// The pairs run in order, each on the text left by the one before, and match case. Callers
// upper-case the text first; the mixed-case results are then out of reach of the later,
// all-capital pairs.
QString replaced(QString text, std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    for (const auto& [from, to] : pairs)
        text.replace(QLatin1String(from), QLatin1String(to));
    return text;
}

// A salutation beginning with its masculine word is turned round: "Monsieur, Madame" reads
// "Madame, Monsieur".
QString masculineLast(const QString& salutation, const QString& word)
{
    if (!salutation.startsWith(word))
        return salutation;
    // "Monsieur, Madame" leaves ", Madame" once the word is cut, then ", Madame, Monsieur";
    // starting at the first M drops the leading comma. "Monsieur" alone becomes ", Monsieur" and
    // comes back unchanged the same way.
    const QString turned = salutation.mid(word.size()).trimmed() + QStringLiteral(", ") + word;
    const qsizetype m = turned.indexOf(QLatin1Char('M'));
    return m < 0 ? turned : turned.mid(m);
}

} // namespace

QString RequestAddressForm(const QString& civility)
{
    // "MONSIEUR ET MADAME" becomes "M.  et Mme ", with a double blank that the loop below removes.
    // A word outside this list stays in capitals.
    QString form = replaced(civility.toUpper(), {{"MONSIEUR", "M. "},
                                                 {"MADAME", "Mme "},
                                                 {"MADEMOISELLE", "Mlle "},
                                                 {"MESSIEURS", "Messieurs "},
                                                 {"MESDAMES", "Mesdames "},
                                                 {"MESDEMOISELLES", "Mesdemoiselles "},
                                                 {" ET ", " et "}});
    // One pass can leave pairs behind: three blanks become two, so it repeats until none is left.
    while (form.contains(QLatin1String("  ")))
        form.replace(QLatin1String("  "), QLatin1String(" "));
    return form.trimmed();
}

QString RequestSalutation(const QString& civility)
{
    if (civility.trimmed().isEmpty())
        return QStringLiteral("Madame, Monsieur");
    const QString words = replaced(civility.toUpper(), {{"MONSIEUR", "Monsieur"},
                                                        {"MADAME", "Madame"},
                                                        {"MADEMOISELLE", "Mademoiselle"},
                                                        {"MESSIEURS", "Messieurs"},
                                                        {"MESDAMES", "Mesdames"},
                                                        {"MESDEMOISELLES", "Mesdemoiselles"},
                                                        {" ET ", ", "}});
    // The second call handles the plural: "Messieurs, Mesdames" becomes "Mesdames, Messieurs".
    return masculineLast(masculineLast(words, QStringLiteral("Monsieur")), QStringLiteral("Messieurs"));
}

QString RequestStreetLine(const QString& number, const QString& extension, const QString& type, const QString& street)
{
    // An empty field leaves no double blank in the line.
    const auto compose = [&](const QString& kind) {
        QStringList parts{number.trimmed(), extension.trimmed(), kind.trimmed(), street.trimmed()};
        // Qt compares a null string equal to an empty one, so this removes blank fields of either
        // kind.
        parts.removeAll(QString());
        return parts.join(QLatin1Char(' '));
    };
    const QString line = compose(type);
    const QStringList words = type.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "12 ROUTE DEPARTEMENTALE DES GRANDS CHAMPS" has 41 characters and becomes "12 R.D. DES
    // GRANDS CHAMPS", 25. A line of exactly 30 stays whole, and a shortened line is not cut if it
    // is still longer.
    if (line.size() <= streetLineWidth || words.size() < 2)
        return line;
    QString initials;
    for (const QString& word : words)
        initials += word.left(1).toUpper() + QLatin1Char('.');
    return compose(initials);
}

RequestAccountPrefill ReadRequestAccountPrefill(const QString& path)
{
    const platform::IniDocument document = platform::LoadIniDocument(platform::MapPath(path), platform::TextEncoding::Windows1252);
    const auto key = [&document](const char* section, const char* name) {
        // Trimming here lets the isEmpty tests below treat a key holding only blanks like a
        // missing one.
        return document.value(QLatin1String(section), QLatin1String(name)).value_or(QString()).trimmed();
    };
    const auto affaire = [&key](const char* name) { return key("AFFAIRE", name); };

    RequestAccountPrefill prefill;
    const QString person = (affaire("NOM") + QLatin1Char(' ') + affaire("PRENOM1")).trimmed();
    if (!person.isEmpty()) {
        // The name reads form of address, first name, name, while the title keeps the order of
        // person: name, then first name.
        QStringList parts{RequestAddressForm(affaire("CIVILITE")), affaire("PRENOM1"), affaire("NOM")};
        parts.removeAll(QString());
        prefill.name = parts.join(QLatin1Char(' '));
        prefill.title = person.toUpper();
    } else {
        // Reached only when both NOM and PRENOM1 are blank. The title takes the company without
        // "SOCIETE "; with no company either, both texts stay empty.
        const QString company = affaire("RAISON_SOCIALE");
        if (!company.isEmpty())
            prefill.name = QStringLiteral("SOCIETE ") + company;
        prefill.title = company.toUpper();
    }
    prefill.reference = key("DEMANDE_VIREMENT", "RESPONSABLE").toUpper();
    // These two lines and the street fill at most the three address lines, in this order, with no
    // gap for a blank one.
    for (const char* line : {"LIGNE2", "LIGNE3"}) {
        if (!affaire(line).isEmpty())
            prefill.address << affaire(line);
    }
    const QString street = RequestStreetLine(affaire("VOIE_NUMERO"), affaire("VOIE_EXTENSION"), affaire("VOIE_TYPE"), affaire("VOIE"));
    if (!street.isEmpty())
        prefill.address << street;
    const QString place = affaire("LIEU_DIT");
    if (!place.isEmpty()) {
        // The place name takes the next line; with the three lines full it ends the last one.
        if (prefill.address.size() < addressLines)
            prefill.address << place;
        else
            prefill.address.last() += QLatin1Char(' ') + place;
    }
    prefill.postcode = affaire("CODE_POSTAL");
    prefill.town = affaire("LOCALITE");
    // Upper-casing comes first so that "France" is removed too, leaving an empty country.
    prefill.country = affaire("PAYS").toUpper().remove(QStringLiteral("FRANCE")).trimmed();
    prefill.matter = key("DEMANDE_VIREMENT", "NOM_AFFAIRE");
    prefill.salutation = RequestSalutation(affaire("CIVILITE"));
    return prefill;
}

} // namespace kvb
