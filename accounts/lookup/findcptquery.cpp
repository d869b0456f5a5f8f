/*
 * Turns a typed search into the condition, bound values, order and caption of a query on CPT,
 * without touching the database. BuildFindCptQuery trims the text, lets ClassifyFindCptText choose
 * between title, class and number, or plain number, and hands the text to the matching function.
 * That function collects its terms in a FindcptBuilder, whose finish adds the filter on closed
 * accounts and joins everything. The search mode and the other criteria decide which class terms
 * go in.
 */
#include "accounts/lookup/findcptquery.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

namespace {

// NULL counts as open, like 0.
const QString findcptOpen = QStringLiteral("(CLOSAISIE=0 OR CLOSAISIE IS NULL)");
const QString findcptFeeClasses = QStringLiteral("((CLASSE LIKE '41*' AND CLASSE<>'4119') OR CLASSE LIKE '46*')");
const QString findcptGeneral = QStringLiteral("(CLASSE IS NULL OR CLASSE='')");

bool findcptHasCapital(const QString& text)
{
    for (QChar c : text) {
        // Plain A to Z alone count: a lower-case or accented letter doesn't make the text a title.
        if (c >= u'A' && c <= u'Z')
            return true;
    }
    return false;
}

// Six digits that read back as themselves once zero-padded.
bool findcptSixDigits(const QString& text)
{
    const QString six = text.left(6);
    // 000458 reads as 458, pads back to 000458 and passes; 458 is too short, and 12B456 doesn't
    // read back as itself.
    return six.size() == 6 && six == QStringLiteral("%1").arg(qint64(platform::Val(six)), 6, 10, QLatin1Char('0'));
}

// Terms and values grow together: the first question mark takes the first parameter, and so on. A
// term holding one must therefore be added with its value, in the same order.
struct FindcptBuilder {
    FindCptQuery query;
    QStringList terms;

    void add(const QString& term) { terms.append(term); }
    void add(const QString& term, const platform::Variant& value)
    {
        terms.append(term);
        query.parameters.append(value);
    }
    // The class restriction of the class-and-number searches, by mode.
    void addClass(const FindCptCriteria& c, const QString& classe)
    {
        add(QStringLiteral("CLASSE=?"), classe);
        // Notary mode adds a second test on CLASSE, so a typed class other than the notaries'
        // finds nothing.
        if (c.mode == FindCptMode::Taxe)
            add(QStringLiteral("CLASSE<>'4119'"));
        else if (c.mode == FindCptMode::Notaire)
            add(QStringLiteral("CLASSE=?"), c.classeNotaires);
    }
    FindCptQuery finish(const FindCptCriteria& c, const QString& order)
    {
        // Closed accounts can be found in one case, a general search outside entry.
        if (c.mode != FindCptMode::General || c.saisie)
            terms.append(findcptOpen);
        query.where = terms.join(QStringLiteral(" AND "));
        query.order = order;
        return query;
    }
};

} // namespace

QString FindCptCaption(int combo, const QString& text)
{
    const QChar quote = u'"';
    if (combo == 1)
        return QStringLiteral("Compte(s) dont l'affaire contient ") + quote + text + quote;
    // One star is removed for display: *dup is shown as dup.
    if (text.startsWith(u'*'))
        return QStringLiteral("Compte(s) contenant ") + quote + text.mid(1).trimmed() + quote;
    return QStringLiteral("Compte(s) commençant par ") + quote + text + quote;
}

bool FindCptRestNumber(QString& rest)
{
    // Six leading digits win over letters after them: 000458 DUP is cut to 000458. Failing that,
    // 458 is a number, and 12B is a title because of its capital. Zero is refused in both cases,
    // so rest may have been cut even when the answer is false.
    if (findcptSixDigits(rest)) {
        rest = rest.left(6);
        return platform::Val(rest) > 0;
    }
    return !findcptHasCapital(rest) && platform::Val(rest) > 0;
}

QString FindCptSixDigitNumber(const QString& rest)
{
    // The modulus keeps the result to six digits: 1234567 gives 234567.
    return QStringLiteral("%1").arg(qint64(platform::Val(rest)) % 1000000, 6, 10, QLatin1Char('0'));
}

FindCptTextKind ClassifyFindCptText(const QString& text, int combo)
{
    // A capital among the first four characters marks a title that begins with a number, such as
    // 12 RUE.
    if (combo == 1 || platform::Val(text) <= 0 || findcptHasCapital(text.left(4)))
        return FindCptTextKind::Title;
    const double classCode = platform::Val(text.left(4));
    // 4110-458 has a separator after a four-digit code, so it is a class and number. 4110458 has
    // no separator, and 0123-4 has a code below 1000, so both are plain numbers.
    const bool classForm = text.size() > 4 && QStringLiteral("- /").contains(text.at(4)) && classCode >= 1000
                           && classCode <= 9999;
    return classForm ? FindCptTextKind::ClassNumber : FindCptTextKind::Number;
}

namespace {

FindCptQuery findcptTitle(const FindCptCriteria& c, const QString& text)
{
    FindcptBuilder b;
    const QString field = c.combo == 1 ? QStringLiteral("AFF") : QStringLiteral("LIB");
    const QString prefix = c.combo == 1 ? QStringLiteral("*") : QString();
    // AFF is searched anywhere in the name, LIB from its start unless the text brings its own
    // star.
    b.add(field + QStringLiteral(" LIKE ?"), prefix + TitleLikePattern(text) + u'*');
    QString order = field + QStringLiteral(",CLASSE");
    // The first case that holds decides: tax mode, teleactes, notary mode, lClasse, then the
    // double star.
    if (c.mode == FindCptMode::Taxe) {
        b.add(findcptFeeClasses);
        order = QStringLiteral("CLASSE,") + field;
    } else if (c.teleactes) {
        b.add(QStringLiteral("CLASSE='4110'"));
        order = QStringLiteral("CLASSE,") + field;
    } else if (c.mode == FindCptMode::Notaire) {
        b.add(QStringLiteral("CLASSE=?"), c.classeNotaires);
    } else if (!c.lClasse.isEmpty()) {
        b.add(QStringLiteral("CLASSE=?"), c.lClasse);
    } else if (text.startsWith(QLatin1String("**"))) {
        // Two leading stars ask for the general accounts, listed by number.
        b.add(QStringLiteral("(TYPE=0 OR TYPE=2)"));
        b.add(findcptGeneral);
        order = QStringLiteral("NCPT");
    } else {
        b.add(QStringLiteral("(TYPE=0 OR TYPE=2)"));
        // The ordinary title search leaves out general accounts, except those whose number starts
        // with 4011.
        b.add(QStringLiteral("((CLASSE<>'' AND CLASSE IS NOT NULL) OR NCPT LIKE '4011*')"));
    }
    return b.finish(c, order);
}

FindCptQuery findcptClassNumber(const FindCptCriteria& c, const QString& text)
{
    FindcptBuilder b;
    // With teleactes the typed class is ignored: 4112-458 searches class 4110.
    const QString classe = c.teleactes ? QStringLiteral("4110") : text.left(4);
    QString rest = text.mid(5);
    // 4110-458 looks for NCPT 000458 in class 4110. For 4110- the rest is empty, so the title
    // pattern below becomes a lone star and lists the class.
    if (FindCptRestNumber(rest)) {
        b.add(QStringLiteral("NCPT=?"), FindCptSixDigitNumber(rest));
        b.addClass(c, classe);
        return b.finish(c, QStringLiteral("LIB,CLASSE"));
    }
    b.add(QStringLiteral("LIB LIKE ?"), TitleLikePattern(rest.trimmed()) + u'*');
    b.addClass(c, classe);
    // The affair filter narrows title searches; a search by number has already returned.
    if (c.mode == FindCptMode::General && !c.text2.isEmpty()) {
        if (c.text2 == QLatin1String("[null]"))
            b.add(QStringLiteral("(AFF IS NULL OR AFF='')"));
        else
            b.add(QStringLiteral("AFF LIKE ?"), platform::LikeLiteral(c.text2));
    }
    return b.finish(c, QStringLiteral("LIB,CLASSE"));
}

FindCptQuery findcptNumber(const FindCptCriteria& c, const QString& text)
{
    FindcptBuilder b;
    if (c.mode == FindCptMode::Taxe) {
        b.add(findcptFeeClasses);
        b.add(QStringLiteral("NCPT LIKE ?"), platform::LikeLiteral(text) + u'*');
    } else if (c.mode == FindCptMode::Notaire) {
        b.add(QStringLiteral("CLASSE=?"), c.classeNotaires);
        b.add(QStringLiteral("NCPT LIKE ?"), platform::LikeLiteral(text) + u'*');
    } else {
        b.add(findcptGeneral);
        // The first word is the number here: 512 banque searches 512*, while the two modes above
        // match the whole text.
        b.add(QStringLiteral("NCPT LIKE ?"), platform::LikeLiteral(text.section(u' ', 0, 0)) + u'*');
    }
    return b.finish(c, QStringLiteral("NCPT"));
}

} // namespace

QString FindCptQuery::Sql() const
{
    return SqlOrderedBy(order);
}

QString FindCptQuery::SqlOrderedBy(const QString& newOrder) const
{
    // The condition is reused unchanged, so the bound values still fit. newOrder enters the SQL as
    // it stands and has to be a column list.
    return QStringLiteral("SELECT * FROM CPT WHERE ") + where + QStringLiteral(" ORDER BY ") + newOrder;
}

FindCptQuery BuildFindCptQuery(const FindCptCriteria& criteria)
{
    const QString text = criteria.text.trimmed();
    // An empty condition can't be run, since Sql() would put ORDER BY straight after WHERE; the
    // caller has to test for it first.
    if (text.isEmpty())
        return {};
    FindCptQuery query;
    switch (ClassifyFindCptText(text, criteria.combo)) {
    case FindCptTextKind::Title:
        query = findcptTitle(criteria, text);
        break;
    case FindCptTextKind::ClassNumber:
        query = findcptClassNumber(criteria, text);
        break;
    case FindCptTextKind::Number:
        query = findcptNumber(criteria, text);
        break;
    }
    query.caption = FindCptCaption(criteria.combo, text);
    return query;
}

QString FindCptNothingCaption()
{
    return QStringLiteral("Aucun compte trouvé...");
}

QString DisplayedCptNumber(const QString& classe, const QString& ncpt)
{
    if (classe.isEmpty())
        return ncpt;
    // Six is a minimum width: a longer number keeps its digits, unlike in FindCptSixDigitNumber.
    return classe + u'-' + QStringLiteral("%1").arg(qint64(platform::Val(ncpt)), 6, 10, QLatin1Char('0'));
}

QString TitleLikePattern(const QString& text)
{
    // Splitting first keeps the stars away from LikeLiteral: DU*[A is treated as DU and [A, then
    // joined again by a working wildcard.
    QStringList parts = text.split(u'*');
    for (QString& part : parts)
        part = platform::LikeLiteral(part);
    return parts.join(u'*');
}

} // namespace kvb
