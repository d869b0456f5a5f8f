/*
 * Takes the courtesy title or company form off the front of a name. GetNomSansTitre tries a table
 * of prefixes in order, applies the first that fits according to its rule, then removes at most
 * one joint title from the start of what remains. Because the first fit wins, the order of the
 * table is part of the logic: a short prefix placed before a longer one that begins with it would
 * cut too little. Matching is done on capitals, but the text returned is cut from the name as it
 * was given.
 */
#include "rents/prints/namewithouttitle.h"

#include <vector>

namespace kvb {

namespace {

enum class TitleRule {
    Drop,         // cut, the rest keeps its leading blanks until the end
    DropAndTrim,  // cut, the rest trimmed at once
    Company,      // cut and written behind the rest in brackets
    // The length is that of the whole trimmed name, title included: "MR X" has 4 characters and
    // stays, "MR XY" has 5 and becomes "XY".
    LongerThan4,  // cut only from a name longer than 4 characters
    // In the same way "MME A" stays whole and "MME AB" becomes "AB".
    LongerThan5,  // cut only from a name longer than 5 characters
};

struct Title {
    // UTF-8. The closing blank or point is part of the match and keeps a title from being cut out
    // of a longer word: "MR " does not fit "MRAZ".
    const char* text;
    TitleRule rule;
    // Must be set for the Company rule, which writes it in the brackets; null for the others. It
    // may differ from the prefix, as "sté " is written back as STE.
    const char* company;
};

using R = TitleRule;

// In the order they are tried: longer titles before the shorter they begin with.
const Title namewithouttitleTitles[] = {
    {"MR +M. MME ", R::Drop, nullptr},     {"MR OU. MME ", R::Drop, nullptr},      {"MME OU MR ", R::Drop, nullptr},
    {"MLLE OU MR ", R::Drop, nullptr},     {"MR OU  MME ", R::Drop, nullptr},      {"MR OU MME ", R::Drop, nullptr},
    {"ME OU MME ", R::Drop, nullptr},      {"MR OU MLE ", R::Drop, nullptr},       {"MT ET MME ", R::Drop, nullptr},
    {"MR.MME ", R::Drop, nullptr},         {"MR. MME ", R::Drop, nullptr},         {"MR. MELLE ", R::Drop, nullptr},
    {"MR. ET MME ", R::Drop, nullptr},     {"MR,MME ", R::Drop, nullptr},          {"MR, MLLE ", R::Drop, nullptr},
    {"MR, MME ", R::Drop, nullptr},        {"MR&MME ", R::Drop, nullptr},          {"MONSIEUR ", R::Drop, nullptr},
    {"MRS ET MMES ", R::Drop, nullptr},    {"M.MME+M.MLLE ", R::DropAndTrim, nullptr},
    {"M.MLLE ", R::DropAndTrim, nullptr},  {"M.MLE ", R::DropAndTrim, nullptr},    {"M.MELLE ", R::DropAndTrim, nullptr},
    {"M.ET MME ", R::DropAndTrim, nullptr}, {"M.ET MLLE ", R::DropAndTrim, nullptr}, {"M.ET MELLE ", R::DropAndTrim, nullptr},
    {"M MME ", R::DropAndTrim, nullptr},   {"M.  MME ", R::Drop, nullptr},         {"MME VVE ", R::Drop, nullptr},
    {"MR  -  MME ", R::Drop, nullptr},     {"MR - MELLE ", R::Drop, nullptr},      {"MR  MELLE ", R::Drop, nullptr},
    {"MR  ET MME ", R::Drop, nullptr},     {"MR MME & FILS ", R::Drop, nullptr},   {"MR & MR ", R::Drop, nullptr},
    {"MR , MME ", R::Drop, nullptr},       {"MR - MME ", R::Drop, nullptr},        {"MESSIEURS ", R::Drop, nullptr},
    {"MR  - MME ", R::Drop, nullptr},      {"MT MME ", R::Drop, nullptr},          {"MME & MME ", R::Drop, nullptr},
    {"MME ET MR ", R::Drop, nullptr},      {"MME & MELLE ", R::Drop, nullptr},     {"MELLE & MELLE ", R::Drop, nullptr},
    {"MME - MR &MME ", R::Drop, nullptr},  {"MR MME & MELL ", R::Drop, nullptr},   {"MR  MME ", R::Drop, nullptr},
    {"MR MME ", R::Drop, nullptr},         {"MR & MLLE ", R::Drop, nullptr},       {"MR & MLE ", R::Drop, nullptr},
    {"MR & MELLE ", R::Drop, nullptr},     {"MR & MME ", R::Drop, nullptr},        {"MR ET MELLE ", R::Drop, nullptr},
    {"MR ET MLE ", R::Drop, nullptr},      {"M  ET MME ", R::Drop, nullptr},       {"M ET MMES ", R::Drop, nullptr},
    {"MR ET MME ", R::Drop, nullptr},      {"MR ET MMME ", R::Drop, nullptr},      {"MR ET MR ", R::Drop, nullptr},
    {"MR MELLE ", R::Drop, nullptr},       {"SARL ", R::Company, "SARL"},          {"M ET MME ", R::Drop, nullptr},
    {"CONSORTS ", R::Drop, nullptr},       {"SSION ", R::Drop, nullptr},           {"CTS ", R::Drop, nullptr},
    {"M.MME ", R::Drop, nullptr},          {"M.MME.", R::Drop, nullptr},           {"MADEMOISELLE ", R::Drop, nullptr},
    {"MME  MR ", R::Drop, nullptr},        {"MME MR ", R::Drop, nullptr},          {"MAITRES ", R::Drop, nullptr},
    {"STON ", R::Drop, nullptr},           {"MAITRE ", R::Drop, nullptr},          {"Maître ", R::Drop, nullptr},
    {"MES ", R::Drop, nullptr},            {"SELARL ", R::Company, "SELARL"},      {"MLLES ", R::Drop, nullptr},
    {"MELLES ", R::Drop, nullptr},         {"MLE ", R::Drop, nullptr},             {"MELLE ", R::Drop, nullptr},
    {"MLLE ", R::DropAndTrim, nullptr},    {"MESDAMES ", R::DropAndTrim, nullptr}, {"M. MELLE ", R::DropAndTrim, nullptr},
    {"M. MME ", R::DropAndTrim, nullptr},  {"MADAME ", R::DropAndTrim, nullptr},   {"MMES ", R::Drop, nullptr},
    {"MMME ", R::Drop, nullptr},           {"MMRS ", R::Drop, nullptr},            {"MME ", R::LongerThan5, nullptr},
    {"MMS ", R::Drop, nullptr},            {"MRS ", R::Drop, nullptr},             {"MRS. ", R::Drop, nullptr},
    {"SCP ", R::Company, "SCP"},           {"MRT ", R::Drop, nullptr},             {"MRR ", R::Drop, nullptr},
    {"MR  ", R::LongerThan5, nullptr},     {"MR ", R::LongerThan4, nullptr},       {"VVE ", R::Drop, nullptr},
    {"SA ", R::Drop, nullptr},             {"S.A. ", R::Drop, nullptr},            {"S.A ", R::Drop, nullptr},
    {"SCI ", R::Company, "SCI"},           {"STE ", R::Company, "STE"},            {"sté ", R::Company, "STE"},
    {"MMEUR ", R::Drop, nullptr},          {"M ", R::DropAndTrim, nullptr},        {"MR. ", R::Drop, nullptr},
    {"M. ", R::Drop, nullptr},             {"ME ", R::Drop, nullptr},
};

// Joint titles looked for at the start of what is left.
const char* const namewithouttitleJoints[] = {"& MME ",   "ET MRS ",  "ET MR ",    "ET MMES ",   "ET MME ",
                                              "ET MLLLE ", "ET MLLE ", "ET MLE ",   "ET MELLE ", "ET M.MME ",
                                              "ET M.MLLE ", "ET M.MLE ", "ET CTS "};

// The titles in capitals, made once.
struct UpperTitle {
    QString prefix;
    // Points into the constant table, which lives as long as the program, so it never dangles.
    const Title* title;
};

const std::vector<UpperTitle>& namewithouttitleUpper()
{
    // Built on the first call and kept for later ones, in the order of the table. C++ guarantees
    // that a local static is initialised once, even with several threads.
    static const std::vector<UpperTitle> titles = [] {
        std::vector<UpperTitle> made;
        // Taken by reference so that the stored address is that of the table entry and not of a
        // loop copy.
        for (const Title& title : namewithouttitleTitles)
            made.push_back({QString::fromUtf8(title.text).toUpper(), &title});
        return made;
    }();
    return titles;
}

bool namewithouttitleApplies(const UpperTitle& title, const QString& upper, qsizetype trimmedLength)
{
    // Comparing the first letter is a cheap way to dismiss most titles before the full comparison.
    // It needs every prefix to be non-empty; an empty name fits no title.
    if (upper.isEmpty() || upper.front() != title.prefix.front() || !upper.startsWith(title.prefix))
        return false;
    if (title.title->rule == R::LongerThan4)
        return trimmedLength > 4;
    if (title.title->rule == R::LongerThan5)
        return trimmedLength > 5;
    return true;
}

} // namespace

QString GetNomSansTitre(const QString& name)
{
    QString rest = name;
    const QString upper = name.toUpper();
    const qsizetype trimmedLength = name.trimmed().size();
    for (const UpperTitle& title : namewithouttitleUpper()) {
        // A title refused for its length does not end the search, so a shorter one can still fit.
        // "MR  A" with two blanks has 5 characters: "MR  " asks for more than 5 and is passed
        // over, then "MR " asks for more than 4 and is cut, leaving "A".
        if (!namewithouttitleApplies(title, upper, trimmedLength))
            continue;
        // The cut is made in name itself, so the remaining text keeps its upper and lower case.
        // With the Company rule "SCI LES PINS" leaves "LES PINS" and becomes "LES PINS (SCI)".
        rest = name.mid(title.prefix.size());
        // Trimming at once matters for the joint titles below, which must stand at the very start.
        // "M   ET MME X" loses "M ", is trimmed to "ET MME X" and ends as "X"; with the blanks
        // left in front, the joint title would not be found.
        if (title.title->rule == R::DropAndTrim)
            rest = rest.trimmed();
        else if (title.title->rule == R::Company)
            rest += QStringLiteral(" (") + QString::fromUtf8(title.title->company) + u')';
        break;
    }
    // Taken after the first cut, so a joint title is also found when the name had no leading
    // title. "M & MME X" first loses "M ", then "& MME ", and gives "X".
    const QString restUpper = rest.toUpper();
    for (const char* joint : namewithouttitleJoints) {
        // The joint titles are plain ASCII capitals, so they can be compared as Latin-1 without a
        // conversion to UTF-8 or capitals.
        const QLatin1StringView prefix(joint);
        if (restUpper.startsWith(prefix)) {
            rest = rest.mid(prefix.size()).trimmed();
            // One joint title at most is removed; a second one behind it stays in the name.
            break;
        }
    }
    // Removes the blanks the Drop rule leaves in front, and those around a name that no title
    // fitted.
    return rest.trimmed();
}

} // namespace kvb
