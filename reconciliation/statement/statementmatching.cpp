#include "reconciliation/statement/statementmatching.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

qint64 matchingCents(double amount)
{
    return qRound64(RoundMtFormat(amount, 0) * 100);
}

// The 14 characters from the label's first capital "F", trimmed; "" when it has none.
QString matchingInterestReference(const QString& label)
{
    const qsizetype f = label.indexOf(u'F');
    return f < 0 ? QString() : label.mid(f, 14).trimmed();
}

// Rule (a): equal from the second character.
bool matchingSameFromSecond(const QString& piece, const QString& compared)
{
    return piece.mid(1) == compared.mid(1);
}

// Rule (b): the piece's second character is "0" and they are equal from the third.
bool matchingSameAfterZero(const QString& piece, const QString& compared)
{
    return piece.size() > 1 && piece.at(1) == u'0' && piece.mid(2) == compared.mid(2);
}

} // namespace

PieceAmounts::PieceAmounts(const PieceTotals& pieces)
{
    for (const auto& [piece, total] : pieces)
        byCents_[matchingCents(total)].append(piece);
}

const QStringList& PieceAmounts::Of(double amount) const
{
    static const QStringList none;
    const auto found = byCents_.constFind(matchingCents(amount));
    return found == byCents_.cend() ? none : *found;
}

bool IsNumericReference(const QString& reference)
{
    return platform::Val(reference) != 0;
}

bool PieceFitsReference(const QString& piece, const QString& compared)
{
    return matchingSameFromSecond(piece, compared) || matchingSameAfterZero(piece, compared);
}

QString FileStatementCandidate(const PieceAmounts& pieces, double amount, const QString& reference)
{
    const QStringList& found = pieces.Of(amount);
    if (found.isEmpty())
        return {};
    if (!IsNumericReference(reference))
        return found.size() == 1 ? found.first() : QString();
    const QString compared = QStringLiteral("X") + reference;
    for (const QString& piece : found) {
        if (PieceFitsReference(piece, compared))
            return piece;
    }
    return {};
}

QString EdiStatementCandidate(const PieceAmounts& pieces, double amount, const QString& reference,
                              const std::function<bool()>& interest)
{
    const QString ref = reference.startsWith(u'P') || reference.startsWith(u'C') ? QString() : reference;
    const QStringList& found = pieces.Of(amount);
    if (found.isEmpty())
        return {};
    if (ref.isEmpty() && found.size() == 1)
        return found.first();
    const bool lettered = ref.startsWith(u'E') || ref.startsWith(u'B');
    if (!lettered && !IsNumericReference(ref))
        return {};
    const QString compared = lettered ? ref : QStringLiteral("X") + ref;
    const bool transfer = compared.startsWith(u'E');
    const double rounded = RoundMtFormat(amount, 0);
    for (const QString& piece : found) {
        if (rounded > 0 && transfer && interest())
            return piece;
        if (transfer && piece == compared)
            return piece;
        if (rounded < 0 && !transfer
            && ((!piece.startsWith(u'E') && matchingSameFromSecond(piece, compared)) || matchingSameAfterZero(piece, compared)))
            return piece;
        if (rounded >= 0 && compared.startsWith(u'B') && piece == compared)
            return piece;
    }
    return {};
}

bool IsLibInterets(const QString& label)
{
    return label.contains(QLatin1String("INTERETS VERSES")) || label.contains(QStringLiteral("intérets versés").toUpper());
}

bool IsInterets(const QString& label, double amount, const QList<PointingRow>& lines)
{
    if (!IsLibInterets(label))
        return false;
    const QString reference = matchingInterestReference(label);
    if (reference.isEmpty())
        return false;
    const auto first = std::find_if(lines.cbegin(), lines.cend(), [](const PointingRow& line) { return line.piece.startsWith(u'R'); });
    const double rounded = RoundMtFormat(amount, 0);
    const auto count = std::count_if(first, lines.cend(), [&](const PointingRow& line) {
        return IsLibInterets(line.label) && RoundMtFormat(line.mt, 0) == rounded && matchingInterestReference(line.label) == reference;
    });
    return count == 1;
}

} // namespace kvb
