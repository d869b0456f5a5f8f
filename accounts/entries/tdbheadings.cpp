/*
 * Finds which dashboard headings count an account by evaluating each formula line of the file for
 * that account alone. TdbHeadings splits the text into formula and comment, keeps the lines whose
 * tdbheadingsSum is not 0 and builds their texts; TdbHeadingsMessage then words the resulting list
 * for the user.
 */
#include "accounts/entries/tdbheadings.h"

namespace kvb {

namespace {

// The sum a formula gives the account: each term's sign, three-letter tag, root, optional "[?]"
// and mode.
double tdbheadingsSum(const QString& formula, const QString& account, double balance)
{
    // Each pass starts on a sign and runs to the next one. For "+NUM4110-CCL4119 SC", account
    // 41190001 and balance 150, the first root does not match and the second gives -150; with
    // balance -150, "SC" rejects the term and the sum is 0.
    double sum = 0;
    qsizetype i = 0;
    while (i < formula.size()) {
        qsizetype next = i + 1;
        while (next < formula.size() && formula[next] != u'+' && formula[next] != u'-')
            ++next;
        const QChar sign = formula[i];
        const QString term = formula.mid(i + 1, next - i - 1);
        i = next;
        QString rest = term.mid(3);
        qsizetype digits = 0;
        while (digits < rest.size() && rest[digits].isDigit())
            ++digits;
        const QString root = rest.left(digits);
        rest = rest.mid(digits).trimmed();
        if (rest.startsWith(QLatin1String("[?]")))
            rest = rest.mid(3).trimmed();
        const bool credit = rest.startsWith(QLatin1String("SC"));
        const bool debit = rest.startsWith(QLatin1String("SD"));
        // Every account starts with an empty root, so a term without digits has to be skipped
        // explicitly.
        if (root.isEmpty() || !account.startsWith(root))
            continue;
        if ((!credit && !debit) || (credit && balance > 0) || (debit && balance < 0))
            sum += sign == u'-' ? -balance : balance;
    }
    return sum;
}

} // namespace

QStringList TdbHeadings(const QString& fileText, const QString& account, double balance,
                        const std::function<QString(const QString& key)>& groupingOf)
{
    QStringList headings;
    QString text = fileText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    for (const QString& line : text.split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        QString formula = line.mid(equals + 1);
        QString comment;
        // Only the first apostrophe separates the comment, so a label may itself contain one.
        if (const qsizetype quote = formula.indexOf(u'\''); quote >= 0) {
            comment = formula.mid(quote + 1);
            formula = formula.left(quote).trimmed();
        }
        if (!formula.contains(QLatin1String("NUM")) && !formula.contains(QLatin1String("CCL")))
            continue;
        // tdbheadingsSum takes the first character as a sign. A formula already starting with "+"
        // becomes "++...", whose empty first term has no root and is skipped.
        if (!formula.startsWith(u'-'))
            formula.prepend(u'+');
        // Terms that cancel out leave the heading aside: "+NUM411-NUM4110" gives 0 for account
        // 41100012. A zero balance therefore yields no heading at all.
        if (tdbheadingsSum(formula, account, balance) == 0)
            continue;
        QString heading;
        if (const qsizetype labelAt = comment.indexOf(u'='); labelAt >= 0) {
            const QString grouping = groupingOf ? groupingOf(comment.left(labelAt)).toUpper() : QString();
            if (!grouping.isEmpty() && grouping != QLatin1String("***"))
                heading = QStringLiteral("Rubrique de regroupement : ") + grouping + u'\r';
            heading += QStringLiteral("Rubrique : ") + comment.mid(labelAt + 1).trimmed();
        }
        // Added even when empty, since TdbHeadingsMessage chooses singular or plural from the
        // list's size.
        headings.append(heading);
    }
    return headings;
}

QString TdbHeadingsMessage(const QStringList& headings, const QString& account, const QString& balanceText,
                           const QString& context)
{
    if (headings.isEmpty())
        return QStringLiteral("Le compte ") + account + QStringLiteral(" n'est porté dans aucune rubrique du tableau de bord !");
    // Nothing is inserted between context and the verb, so context must end with its own blank or
    // CR.
    return QStringLiteral("Le solde de ") + balanceText + QStringLiteral(" du compte ") + account + context
           + (headings.size() == 1 ? QStringLiteral("est porté dans la rubrique suivante du tableau de bord :")
                                   : QStringLiteral("est porté dans les rubriques suivantes du tableau de bord :"))
           + QStringLiteral("\r\r") + headings.join(QStringLiteral("\r\r"));
}

} // namespace kvb
