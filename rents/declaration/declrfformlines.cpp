/*
 * Turns the template's text lines into typed form lines, then derives the detail's section titles
 * from them. DeclRfFormLines reads from top to bottom because the code in force passes from one
 * line to the next, so its input must keep the template's order. DeclRfSectionTitles takes that
 * result and relies on the rubric range already checked there.
 */
#include "rents/declaration/declrfformlines.h"

#include "rents/declaration/calculdeclrf.h"

namespace kvb {

namespace {

// The digits a text begins with.
QString declrfformDigits(const QString& text)
{
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    return text.left(digits);
}

} // namespace

bool IsDeclRfTotalCode(const QString& code)
{
    static const QStringList totals{QStringLiteral("215"), QStringLiteral("240"), QStringLiteral("250"), QStringLiteral("262"),
                                    QStringLiteral("263")};
    return totals.contains(code);
}

std::vector<DeclRfFormLine> DeclRfFormLines(const QStringList& lines, int year)
{
    std::vector<DeclRfFormLine> form;
    // Kept outside the loop: an unnumbered label takes the code of the last numbered label above
    // it, so an unnumbered line after "211 ..." still carries 211.
    QString code;
    for (QString text : lines) {
        text = text.trimmed();
        text.replace(QLatin1String("[ANNEE-1]"), QString::number(year - 1));
        text.replace(QLatin1String("[ANNEE]"), QString::number(year));
        text.replace(QLatin1String("[D1]"), QStringLiteral("6%, 14%, 15%, 25%,40%, 50%, ou 60"));
        DeclRfFormLine line;
        const QString upper = text.toUpper();
        // A "TXT" line leaves no trace, whereas a blank line falls through the tests below and is
        // pushed as a Gap.
        if (upper == QLatin1String("TXT"))
            continue;
        if (upper == QLatin1String("MODE=GRAS")) {
            line.kind = DeclRfFormKind::Bold;
        } else if (upper == QLatin1String("MODE=NORMAL")) {
            line.kind = DeclRfFormKind::Normal;
        } else if (upper == QLatin1String("[BAS]")) {
            line.kind = DeclRfFormKind::Footer;
        } else if (!text.isEmpty()) {
            const qsizetype tag = text.indexOf(QLatin1String("[RF"));
            // "211 Loyers [RFL01]" gives the label "211 Loyers", the number "211" and the rubric
            // 1; text from the tag on is not printed as label.
            line.label = (tag < 0 ? text : text.left(tag)).trimmed();
            line.number = declrfformDigits(line.label);
            if (!line.number.isEmpty())
                code = line.number;
            line.code = code;
            if (tag >= 0) {
                // "[RFL07]": the rubric's digits from the tag's fifth character. A tag without a
                // rubric of the return gives a label line.
                const QString digits = declrfformDigits(text.mid(tag + 4));
                // At most three digits are converted, which keeps toInt far from overflow; -1
                // marks a tag without digits, since 0 is a valid rubric.
                const int rubric = digits.isEmpty() ? -1 : digits.left(3).toInt();
                if (line.label.isEmpty())
                    line.kind = DeclRfFormKind::Gap;
                else if (rubric >= 0 && rubric < DeclRfRubrics) {
                    line.kind = DeclRfFormKind::Rubric;
                    line.rubric = rubric;
                } else {
                    line.kind = DeclRfFormKind::Label;
                }
            } else {
                line.kind = DeclRfFormKind::Label;
            }
        }
        form.push_back(line);
    }
    return form;
}

QStringList DeclRfSectionTitles(const std::vector<DeclRfFormLine>& lines)
{
    QStringList titles(DeclRfRubrics);
    titles[0] = QStringLiteral("Opérations sans incidence dans la déclaration");
    for (const DeclRfFormLine& line : lines) {
        // Indexing is in bounds because a Rubric line holds a rubric below DeclRfRubrics. Rubric 0
        // is passed over so its fixed title above survives.
        if (line.kind == DeclRfFormKind::Rubric && line.rubric > 0)
            titles[line.rubric] = QStringLiteral("Opérations se rapportant à la rubrique ")
                                  + (line.number.isEmpty() ? QStringLiteral("0") : line.number);
    }
    return titles;
}

} // namespace kvb
