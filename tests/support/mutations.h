// Seeded damage to a valid sample, for the fuzz runs of the readers of files received from outside:
// bytes replaced, inserted, removed or swapped, runs of digits and letters slipped into numbers, and
// lines doubled or dropped. The same seed gives the same samples.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <optional>

namespace kvbtest {

inline QByteArray Mutate(const QByteArray& sample, QRandomGenerator& random)
{
    static const QByteArray tricky = QByteArray("0123456789,.-+ eEOlI{}AJR;=<>[]*?#%\r\n\t") + QByteArray(1, '\0') + "\xA0\xC2";
    const auto pick = [&]() -> char {
        return random.bounded(4) == 0 ? char(random.bounded(256)) : tricky.at(random.bounded(int(tricky.size())));
    };
    QByteArray bytes = sample;
    const int changes = 1 + random.bounded(3);
    for (int n = 0; n < changes && !bytes.isEmpty(); ++n) {
        const qsizetype at = random.bounded(int(bytes.size()));
        switch (random.bounded(7)) {
        case 0: bytes[at] = pick(); break;
        case 1: bytes.insert(at, pick()); break;
        case 2: bytes.remove(at, 1 + random.bounded(3)); break;
        case 3:
            if (at + 1 < bytes.size())
                std::swap(bytes[at], bytes[at + 1]);
            break;
        case 4: bytes.insert(at, QByteArray(1 + random.bounded(25), char('0' + random.bounded(10)))); break;
        case 5: bytes.insert(at, random.bounded(2) == 0 ? QByteArray("E300") : QByteArray("1.000.")); break;
        default: {
            // A whole line doubled or dropped.
            const qsizetype start = bytes.lastIndexOf('\n', at) + 1;
            qsizetype end = bytes.indexOf('\n', at);
            end = end < 0 ? bytes.size() : end + 1;
            const QByteArray line = bytes.mid(start, end - start);
            if (random.bounded(2) == 0)
                bytes.insert(end, line);
            else
                bytes.remove(start, end - start);
        }
        }
    }
    return bytes;
}

// A second reading of an amount of a received file, to check what a reader took: an optional "-"
// when allowed, digits (grouped by threes with a blank or a no-break space when blanks), one of the
// decimal marks and 1 to decimals digits, nothing else; none otherwise or beyond largest.
inline std::optional<double> OracleAmount(const QString& text, const QString& marks, int decimals, bool negative, bool blanks,
                                          double largest = 99999999.99)
{
    QString plain = text.trimmed();
    if (negative && plain.startsWith(u'-'))
        plain.remove(0, 1);
    const QString grouped = blanks ? QStringLiteral("|[0-9]{1,3}([ \u00A0\u202F][0-9]{3})+") : QString();
    static QHash<QString, QRegularExpression> forms;
    const QString pattern = QStringLiteral("^([0-9]+%1)([%2][0-9]{1,%3})?$").arg(grouped, QRegularExpression::escape(marks)).arg(decimals);
    if (!forms.contains(pattern))
        forms.insert(pattern, QRegularExpression(pattern));
    if (!forms.value(pattern).match(plain).hasMatch())
        return std::nullopt;
    static const QRegularExpression blank(QStringLiteral("[ \u00A0\u202F]"));
    plain.remove(blank);
    for (const QChar mark : marks)
        plain.replace(mark, u'.');
    const double value = plain.toDouble() * (text.trimmed().startsWith(u'-') ? -1 : 1);
    if (!(std::abs(value) <= largest))
        return std::nullopt;
    return value;
}

} // namespace kvbtest
