/*
 * Cuts Jet SQL into a flat token list in one pass from left to right. At each position the scanner
 * tries blanks, quoted texts, bracketed names and dates, numbers, words, placeholders and lastly
 * symbols, so what stands inside quotes or brackets is never cut up. Keywords are not told from
 * names here: a reader of the list asks a token through isKeyword or isSymbol.
 */
#include "platform/db/jet/jettokens.h"

namespace platform::db {

namespace {

bool jetTokenStartsWord(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool jetTokenContinuesWord(QChar c)
{
    // LEFT$, MID$ … are VB's text-returning spellings of the same functions.
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Reads a number starting at i: digits, an optional fraction, an optional exponent.
int jetTokenNumberEnd(const QString& text, int i)
{
    const int n = text.size();
    while (i < n && text.at(i).isDigit())
        ++i;
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && text.at(i).isDigit())
            ++i;
    }
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        // The exponent is scanned with a second index and accepted only when a digit follows.
        // 1.5E+3 is read whole, while in 1E+ the number ends after the 1 and E and + become tokens
        // of their own.
        int j = i + 1;
        if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            ++j;
        if (j < n && text.at(j).isDigit()) {
            while (j < n && text.at(j).isDigit())
                ++j;
            i = j;
        }
    }
    return i;
}

} // namespace

// Only a bare Word can match, so [Order] stays usable as a field name.
bool JetToken::isKeyword(const char* keyword) const
{
    return type == JetTokenType::Word && text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

bool JetToken::isSymbol(const char* symbol) const
{
    return type == JetTokenType::Symbol && text == QLatin1String(symbol);
}

// start and end are offsets into text, end being one past the last character, and they include
// quotes, brackets and # signs that the token's text leaves out.
std::vector<JetToken> TokenizeJet(const QString& text)
{
    std::vector<JetToken> tokens;
    const int n = text.size();
    int i = 0;
    auto push = [&](JetTokenType type, const QString& value, int start, int end) {
        tokens.push_back(JetToken{type, value, start, end});
    };
    while (i < n) {
        const QChar c = text.at(i);
        const int start = i;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString value;
            ++i;
            bool closed = false;
            while (i < n) {
                if (text.at(i) == c) {
                    // A doubled quote stands for one quote character: 'it''s' gives it's. Only the
                    // quote that opened the text counts, so the other kind passes through as an
                    // ordinary character.
                    if (i + 1 < n && text.at(i + 1) == c) {
                        value += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += text.at(i++);
            }
            if (!closed) {
                push(JetTokenType::Unterminated, QStringLiteral("'"), start, n);
                break;
            }
            push(JetTokenType::String, value, start, i);
            continue;
        }
        if (c == QLatin1Char('[') || c == QLatin1Char('#')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('#');
            // There is no escape here: the first closing character ends the token. [AB] at offset
            // 0 has closeAt 3, text AB and span 0 to 4.
            const int closeAt = text.indexOf(close, i + 1);
            if (closeAt < 0) {
                push(JetTokenType::Unterminated, QString(c), start, n);
                break;
            }
            push(c == QLatin1Char('[') ? JetTokenType::BracketName : JetTokenType::Date,
                 text.mid(i + 1, closeAt - i - 1), start, closeAt + 1);
            i = closeAt + 1;
            continue;
        }
        const bool afterName = !tokens.empty()
            && (tokens.back().type == JetTokenType::Word || tokens.back().type == JetTokenType::BracketName);
        if (c.isDigit() || (c == QLatin1Char('.') && !afterName && i + 1 < n && text.at(i + 1).isDigit())) {
            i = jetTokenNumberEnd(text, i);
            push(JetTokenType::Number, text.mid(start, i - start), start, i);
            continue;
        }
        // A digit cannot start a word but may continue one, so T1 is a single token.
        if (jetTokenStartsWord(c)) {
            while (i < n && jetTokenContinuesWord(text.at(i)))
                ++i;
            push(JetTokenType::Word, text.mid(start, i - start), start, i);
            continue;
        }
        if (c == QLatin1Char('?')) {
            ++i;
            push(JetTokenType::Placeholder, QStringLiteral("?"), start, i);
            continue;
        }
        // Two-character operators are tried before single ones, or <> would come out as < and >.
        // At the last character mid() just returns a shorter text, which matches none of them.
        const QString two = text.mid(i, 2);
        if (two == QLatin1String("<>") || two == QLatin1String("<=") || two == QLatin1String(">=")) {
            i += 2;
            push(JetTokenType::Symbol, two, start, i);
            continue;
        }
        ++i;
        push(JetTokenType::Symbol, QString(c), start, i);
    }
    // Also reached after an Unterminated token, since break leaves only the scanning loop. A
    // reader can rely on finding End.
    push(JetTokenType::End, QString(), n, n);
    return tokens;
}

} // namespace platform::db
