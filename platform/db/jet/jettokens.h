// Jet SQL cut into tokens: names (bare or [bracketed]), quoted texts ('…' and "…"), numbers,
// #date# literals, "?" placeholders and operator symbols. Each token keeps its span in the
// source so an error can quote the expression the way Jet does.
#pragma once

#include <QString>
#include <vector>

namespace platform::db {

enum class JetTokenType {
    Word,         // a bare name or keyword, as written
    BracketName,  // [name]: always a name, never a keyword
    String,       // the text without its quotes, doubled quotes undone
    Number,       // as written
    Date,         // what stands between the two #
    Placeholder,  // ?
    Symbol,       // an operator or punctuation: <> <= >= = < > + - * / \ ^ & ( ) , . ; and any other character
    Unterminated, // a quote, bracket or # never closed; text says which: ' [ or #
    End,
};

struct JetToken {
    JetTokenType type = JetTokenType::End;
    QString text;
    int start = 0; // span in the source text
    int end = 0;

    // A bare word equal to keyword, case ignored (keyword given in upper case).
    bool isKeyword(const char* keyword) const;
    bool isSymbol(const char* symbol) const;
};

// Never fails: a text that cannot be read ends with an Unterminated token, so the parser
// reports it with the error number of the clause it was reading. The list always ends with End.
std::vector<JetToken> TokenizeJet(const QString& text);

} // namespace platform::db
