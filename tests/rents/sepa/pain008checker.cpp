/*
 * Parses a message into a tree of nodes, then judges the tree in two passes. checkerType walks it
 * recursively against the tables of complex and simple types, and checkerEpc then applies the
 * scheme's own rules and recounts the totals. The order matters: checkerEpc reaches into required
 * elements without testing them for null, so it runs only when the earlier passes left the list of
 * faults empty. All passes append to one QStringList handed down by reference, and a fault seldom
 * stops the pass that found it, so one call can report several.
 */
#include "tests/rents/sepa/pain008checker.h"

#include "core/bank/services/sagesimport.h"
#include "rents/sepa/painrequest.h"
#include "rents/sepa/sepatext.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kvbtest {

namespace {

// Compared with the namespace the reader resolves for each element, so a default xmlns on the root
// covers the descendants that do not declare another.
constexpr auto checkerNamespace = "urn:iso:std:iso:20022:tech:xsd:pain.008.001.02";

// One element of the parsed message. A node owns its children, so the raw pointers that child()
// and the parser hand around stay valid as long as the root lives.
struct CheckerNode {
    QString name;
    QString ns;
    QXmlStreamAttributes attributes;
    // The element's own characters, joined, without those of its children. In an indented message
    // a composed element gathers the line breaks and spaces between its children here, which is
    // why checkerType trims before it objects.
    QString text;
    std::vector<std::unique_ptr<CheckerNode>> children;

    // Answers the first direct child of that local name, or null; the namespace is not compared
    // here. The pointer is borrowed from the tree. Where an element repeats, such as DrctDbtTxInf,
    // callers loop over children instead.
    const CheckerNode* child(const QString& n) const
    {
        for (const auto& c : children)
            if (c->name == n)
                return c.get();
        return nullptr;
    }
    // Follows a path such as "CdtrAcct/Id/IBAN" one level at a time, taking the first match at
    // each level. A missing step gives a null string, so a caller testing isEmpty() treats an
    // absent element and an empty one alike.
    QString at(const QString& path) const
    {
        const CheckerNode* node = this;
        for (const QString& step : path.split(u'/')) {
            node = node->child(step);
            if (node == nullptr)
                return QString();
        }
        return node->text;
    }
};

// One line of a sequence: the element's name, the type to judge it by, which is a key of
// checkerSimple or checkerComplex, and how often it may occur.
struct CheckerChild {
    const char* name;
    const char* type;
    int min;
    int max; // -1 unbounded
};

using CheckerSimple = std::function<bool(const QString&)>;

// The non-capturing group keeps a pattern with alternatives whole between the two anchors; without
// it, "^a|b$" would anchor each alternative at one end only.
bool checkerMatches(const char* pattern, const QString& text)
{
    return QRegularExpression(QStringLiteral("^(?:%1)$").arg(QLatin1String(pattern))).match(text).hasMatch();
}

// Both bounds are included and the count is in QString's UTF-16 units: with (1, 35) a text of 35
// passes, while one of 36 and the empty text are refused.
CheckerSimple checkerLength(int min, int max)
{
    return [min, max](const QString& t) { return t.size() >= min && t.size() <= max; };
}

CheckerSimple checkerPattern(const char* pattern)
{
    // The lambda keeps the pointer, not a copy of the text, so the pattern must outlive it. The
    // table below passes string literals, which last as long as the program.
    return [pattern](const QString& t) { return checkerMatches(pattern, t); };
}

CheckerSimple checkerCodes(QStringList codes)
{
    // An exact comparison, case included: "frst" is not "FRST". The list is copied into the lambda
    // and so outlives the call.
    return [codes](const QString& t) { return codes.contains(t); };
}

// Checks the digits of a decimal as XML Schema counts them: fraction bounds those after the point,
// total those on both sides. For "0012.50" the whole part shrinks to "12" and the fraction is
// "50", so two and four digits are compared with the limits. The sign is accepted and not counted;
// a caller that refuses negatives tests for it separately.
bool checkerDecimal(const QString& t, int fraction, int total)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^-?([0-9]+)(?:\\.([0-9]+))?$")).match(t);
    if (!m.hasMatch())
        return false;
    // Leading zeros carry no value and must not use up the total. The loop stops at one digit, so
    // "000" becomes "0" rather than nothing.
    QString whole = m.captured(1);
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    return m.captured(2).size() <= fraction && whole.size() + m.captured(2).size() <= total;
}

// The complex types of the elements written, in schema order.
const std::map<QString, std::vector<CheckerChild>>& checkerComplex()
{
    // Built once, at the first call. The order inside each vector is itself a rule, since
    // checkerType walks the children in that order. In the choices, alternatives have a minimum of
    // 0 because none is required by itself; the test on the "Choice" suffix at the end of
    // checkerType demands exactly one. An element added to the converter's output needs an entry
    // here, at its place, or it is refused as unknown.
    static const std::map<QString, std::vector<CheckerChild>> types{
        {"Document", {{"CstmrDrctDbtInitn", "CustomerDirectDebitInitiationV02", 1, 1}}},
        {"CustomerDirectDebitInitiationV02", {{"GrpHdr", "GroupHeader39", 1, 1}, {"PmtInf", "PaymentInstructionInformation4", 1, -1}}},
        {"GroupHeader39",
         {{"MsgId", "Max35Text", 1, 1},
          {"CreDtTm", "ISODateTime", 1, 1},
          {"Authstn", "Max128Text", 0, 2},
          {"NbOfTxs", "Max15NumericText", 1, 1},
          {"CtrlSum", "DecimalNumber", 0, 1},
          {"InitgPty", "PartyIdentification32", 1, 1},
          {"FwdgAgt", "BranchAndFinancialInstitutionIdentification4", 0, 1}}},
        {"PartyIdentification32", {{"Nm", "Max140Text", 0, 1}, {"Id", "Party6Choice", 0, 1}}},
        {"Party6Choice", {{"PrvtId", "PersonIdentification5", 0, 1}}},
        {"PersonIdentification5", {{"Othr", "GenericPersonIdentification1", 1, -1}}},
        {"GenericPersonIdentification1",
         {{"Id", "Max35Text", 1, 1}, {"SchmeNm", "PersonIdentificationSchemeName1Choice", 0, 1}, {"Issr", "Max35Text", 0, 1}}},
        {"PersonIdentificationSchemeName1Choice", {{"Cd", "ExternalPersonIdentification1Code", 0, 1}, {"Prtry", "Max35Text", 0, 1}}},
        {"PaymentInstructionInformation4",
         {{"PmtInfId", "Max35Text", 1, 1},
          {"PmtMtd", "PaymentMethod2Code", 1, 1},
          {"BtchBookg", "BatchBookingIndicator", 0, 1},
          {"NbOfTxs", "Max15NumericText", 0, 1},
          {"CtrlSum", "DecimalNumber", 0, 1},
          {"PmtTpInf", "PaymentTypeInformation20", 0, 1},
          {"ReqdColltnDt", "ISODate", 1, 1},
          {"Cdtr", "PartyIdentification32", 1, 1},
          {"CdtrAcct", "CashAccount16", 1, 1},
          {"CdtrAgt", "BranchAndFinancialInstitutionIdentification4", 1, 1},
          {"CdtrAgtAcct", "CashAccount16", 0, 1},
          {"UltmtCdtr", "PartyIdentification32", 0, 1},
          {"ChrgBr", "ChargeBearerType1Code", 0, 1},
          {"CdtrSchmeId", "PartyIdentification32", 0, 1},
          {"DrctDbtTxInf", "DirectDebitTransactionInformation9", 1, -1}}},
        {"PaymentTypeInformation20",
         {{"InstrPrty", "Priority2Code", 0, 1},
          {"SvcLvl", "ServiceLevel8Choice", 0, 1},
          {"LclInstrm", "LocalInstrument2Choice", 0, 1},
          {"SeqTp", "SequenceType1Code", 0, 1},
          {"CtgyPurp", "CategoryPurpose1Choice", 0, 1}}},
        {"ServiceLevel8Choice", {{"Cd", "ExternalServiceLevel1Code", 0, 1}, {"Prtry", "Max35Text", 0, 1}}},
        {"LocalInstrument2Choice", {{"Cd", "ExternalLocalInstrument1Code", 0, 1}, {"Prtry", "Max35Text", 0, 1}}},
        {"CashAccount16", {{"Id", "AccountIdentification4Choice", 1, 1}, {"Ccy", "ActiveOrHistoricCurrencyCode", 0, 1}, {"Nm", "Max70Text", 0, 1}}},
        {"AccountIdentification4Choice", {{"IBAN", "IBAN2007Identifier", 1, 1}}},
        {"BranchAndFinancialInstitutionIdentification4", {{"FinInstnId", "FinancialInstitutionIdentification7", 1, 1}}},
        {"FinancialInstitutionIdentification7", {{"BIC", "BICIdentifier", 0, 1}, {"Nm", "Max140Text", 0, 1}}},
        {"DirectDebitTransactionInformation9",
         {{"PmtId", "PaymentIdentification1", 1, 1},
          {"PmtTpInf", "PaymentTypeInformation20", 0, 1},
          {"InstdAmt", "ActiveOrHistoricCurrencyAndAmount", 1, 1},
          {"ChrgBr", "ChargeBearerType1Code", 0, 1},
          {"DrctDbtTx", "DirectDebitTransaction6", 0, 1},
          {"UltmtCdtr", "PartyIdentification32", 0, 1},
          {"DbtrAgt", "BranchAndFinancialInstitutionIdentification4", 1, 1},
          {"DbtrAgtAcct", "CashAccount16", 0, 1},
          {"Dbtr", "PartyIdentification32", 1, 1},
          {"DbtrAcct", "CashAccount16", 1, 1},
          {"UltmtDbtr", "PartyIdentification32", 0, 1},
          {"InstrForCdtrAgt", "Max140Text", 0, 1},
          {"RmtInf", "RemittanceInformation5", 0, 1}}},
        {"PaymentIdentification1", {{"InstrId", "Max35Text", 0, 1}, {"EndToEndId", "Max35Text", 1, 1}}},
        {"DirectDebitTransaction6",
         {{"MndtRltdInf", "MandateRelatedInformation6", 0, 1},
          {"CdtrSchmeId", "PartyIdentification32", 0, 1},
          {"PreNtfctnId", "Max35Text", 0, 1},
          {"PreNtfctnDt", "ISODate", 0, 1}}},
        {"MandateRelatedInformation6",
         {{"MndtId", "Max35Text", 0, 1}, {"DtOfSgntr", "ISODate", 0, 1}, {"AmdmntInd", "TrueFalseIndicator", 0, 1}}},
        {"RemittanceInformation5", {{"Ustrd", "Max140Text", 0, -1}}},
    };
    return types;
}

// The simple types, with their facets.
const std::map<QString, CheckerSimple>& checkerSimple()
{
    // The type names must not reappear in checkerComplex, as checkerType looks here first. For
    // ISODate two tests work together: the pattern fixes the form with four, two and two digits,
    // and QDate refuses days the calendar lacks, such as 2024-02-30.
    static const std::map<QString, CheckerSimple> types{
        {"Max35Text", checkerLength(1, 35)},
        {"Max70Text", checkerLength(1, 70)},
        {"Max128Text", checkerLength(1, 128)},
        {"Max140Text", checkerLength(1, 140)},
        {"Max15NumericText", checkerPattern("[0-9]{1,15}")},
        {"DecimalNumber", [](const QString& t) { return checkerDecimal(t, 17, 18); }},
        {"ISODate", [](const QString& t) { return QDate::fromString(t, Qt::ISODate).isValid() && checkerMatches("[0-9]{4}-[0-9]{2}-[0-9]{2}", t); }},
        {"ISODateTime",
         [](const QString& t) {
             // The pattern admits a fraction and an offset that the fixed format below cannot
             // read, so only the first 19 characters go to QDateTime: "2024-05-02T10:10:10.5Z" is
             // tested as "2024-05-02T10:10:10".
             return checkerMatches("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\\.[0-9]+)?(Z|[+-][0-9]{2}:[0-9]{2})?", t)
                    && QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss")).isValid();
         }},
        {"PaymentMethod2Code", checkerCodes({"DD"})},
        {"BatchBookingIndicator", checkerCodes({"true", "false", "1", "0"})},
        {"TrueFalseIndicator", checkerCodes({"true", "false", "1", "0"})},
        {"Priority2Code", checkerCodes({"HIGH", "NORM"})},
        {"SequenceType1Code", checkerCodes({"FRST", "RCUR", "FNAL", "OOFF"})},
        {"ChargeBearerType1Code", checkerCodes({"DEBT", "CRED", "SHAR", "SLEV"})},
        {"ExternalServiceLevel1Code", checkerLength(1, 4)},
        {"ExternalLocalInstrument1Code", checkerLength(1, 35)},
        {"ExternalPersonIdentification1Code", checkerLength(1, 4)},
        {"ActiveOrHistoricCurrencyCode", checkerPattern("[A-Z]{3,3}")},
        {"ActiveOrHistoricCurrencyAndAmount", [](const QString& t) { return checkerDecimal(t, 5, 18) && !t.startsWith(u'-'); }},
        {"IBAN2007Identifier", checkerPattern("[A-Z]{2,2}[0-9]{2,2}[a-zA-Z0-9]{1,30}")},
        {"BICIdentifier", checkerPattern("[A-Z]{6,6}[A-Z2-9][A-NP-Z0-9]([A-Z0-9]{3,3}){0,1}")},
    };
    return types;
}

// Judges one node against a named type and calls itself for the children. The path grows on the
// way down, so a fault reads like "/Document/CstmrDrctDbtInitn/GrpHdr: MsgId manque". The node's
// name is not tested here; the caller matched it before choosing the type.
void checkerType(const CheckerNode& node, const QString& type, const QString& path, QStringList& faults)
{
    const QString here = path + u'/' + node.name;
    // The walk goes on after this fault, so a wrong default namespace is reported for each element
    // visited.
    if (node.ns != QLatin1String(checkerNamespace))
        faults << here + QStringLiteral(": espace de noms ") + node.ns;
    const auto simple = checkerSimple().find(type);
    if (simple != checkerSimple().end()) {
        if (!node.children.empty())
            faults << here + QStringLiteral(": élément simple avec des enfants");
        if (!simple->second(node.text))
            faults << here + QStringLiteral(": valeur refusée par ") + type + QStringLiteral(" : ") + node.text;
        // The amount is the one simple type here that takes an attribute. An absent Ccy reads as
        // an empty string, which the three-letter pattern refuses just like a malformed one.
        if (type == QLatin1String("ActiveOrHistoricCurrencyAndAmount")) {
            if (!checkerMatches("[A-Z]{3,3}", node.attributes.value(QStringLiteral("Ccy")).toString()))
                faults << here + QStringLiteral(": attribut Ccy");
        } else if (!node.attributes.isEmpty()) {
            faults << here + QStringLiteral(": attribut inattendu");
        }
        // A simple type ends the recursion; its name would not be found among the complex types
        // below.
        return;
    }
    const auto complex = checkerComplex().find(type);
    if (complex == checkerComplex().end()) {
        faults << here + QStringLiteral(": type inconnu ") + type;
        return;
    }
    // Indentation between children is legal, so only what remains after trimming counts as text.
    if (!node.text.trimmed().isEmpty())
        faults << here + QStringLiteral(": texte dans un élément composé");
    // Walk the children against the sequence: each in its place, within its cardinality.
    size_t at = 0;
    // One index moves through the children while the expected elements are tried in turn. It stays
    // put on a mismatch, which is how an absent optional element is passed over. A misplaced
    // element therefore blocks the index: with CtrlSum before NbOfTxs in a PmtInf, NbOfTxs is
    // still waiting when PmtTpInf and the rest are tried, so the required ones among them are
    // reported missing, then NbOfTxs as out of place.
    for (const CheckerChild& expected : complex->second) {
        int seen = 0;
        // Takes every consecutive occurrence, even beyond the maximum, so that a surplus gives one
        // "trop souvent" and the following elements still line up.
        while (at < node.children.size() && node.children[at]->name == QLatin1String(expected.name)) {
            checkerType(*node.children[at], QLatin1String(expected.type), here, faults);
            ++seen;
            ++at;
        }
        if (seen < expected.min)
            faults << here + QStringLiteral(": ") + expected.name + QStringLiteral(" manque");
        // The first test lets -1 through as unbounded; without it, a single occurrence would
        // already exceed the maximum.
        if (expected.max >= 0 && seen > expected.max)
            faults << here + QStringLiteral(": ") + expected.name + QStringLiteral(" trop souvent");
    }
    // Names the first child the walk could not place; that child and those after it have not been
    // checked themselves.
    if (at < node.children.size())
        faults << here + QStringLiteral(": ") + node.children[at]->name + QStringLiteral(" hors de sa place ou inconnu");
    // The choices hold exactly one of their elements.
    if (type.endsWith(QLatin1String("Choice")) && node.children.size() != 1)
        faults << here + QStringLiteral(": un seul choix attendu");
}

// Builds the tree in one forward read. Answers null when the XML is not well formed, with the
// reason in faults. A wrong encoding adds a fault but still gives a tree, so the caller must not
// take a non-null root for a clean result.
std::unique_ptr<CheckerNode> checkerParse(const QByteArray& xml, QStringList& faults)
{
    QXmlStreamReader reader(xml);
    std::unique_ptr<CheckerNode> root;
    // The elements started and not yet ended, outermost first, so back() is the parent of whatever
    // comes next. These pointers do not own: the root is held by the local above and every other
    // node by its parent. Moving a unique_ptr, or growing a children vector, leaves the nodes
    // where they are.
    std::vector<CheckerNode*> open;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartDocument()) {
            if (reader.documentEncoding().compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
                faults << QStringLiteral("encodage non UTF-8");
        } else if (reader.isStartElement()) {
            auto node = std::make_unique<CheckerNode>();
            node->name = reader.name().toString();
            node->ns = reader.namespaceUri().toString();
            // Keeps plain attributes such as Ccy and drops those with a namespace, such as
            // xsi:schemaLocation, which would otherwise count as unexpected on a simple element.
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                if (a.namespaceUri().isEmpty())
                    node->attributes.append(a);
            }
            // Taken before the move, since the unique_ptr is null afterwards and the node must
            // still go on the stack.
            CheckerNode* raw = node.get();
            if (open.empty())
                root = std::move(node);
            else
                open.back()->children.push_back(std::move(node));
            open.push_back(raw);
        } else if (reader.isCharacters() && !open.empty()) {
            // Appends because one text can arrive in several tokens, for example around a comment
            // or a CDATA section.
            open.back()->text += reader.text();
        } else if (reader.isEndElement()) {
            open.pop_back();
        }
    }
    // atEnd() is also true after an error, so the loop may have left a partial tree. With the
    // closing Document tag missing, root is already set, and without this test it would be taken
    // for a whole message.
    if (reader.hasError()) {
        faults << QStringLiteral("XML mal formé : ") + reader.errorString();
        return nullptr;
    }
    return root;
}

// Tests the leaves only, since a composed element holds nothing but white space once checkerType
// has accepted it. The fault gives the element's name without its path.
void checkerTexts(const CheckerNode& node, QStringList& faults)
{
    if (node.children.empty() && !kvb::IsSepaLatinText(node.text))
        faults << node.name + QStringLiteral(": caractère hors du jeu latin SEPA : ") + node.text;
    for (const auto& c : node.children)
        checkerTexts(*c, faults);
}

// Amounts are compared as whole cents, which avoids rounding in the sums. A text that cannot be
// read gives -1, and as the sums built below are not negative, a missing or unreadable CtrlSum
// cannot match one.
qint64 checkerCents(const QString& amount)
{
    const qint64 cents = kvb::PainAmountCents(amount);
    return cents;
}

// Refuses a slash at either end or two in a row: "RUM/1" passes, "RUM//1" does not. An empty
// identifier passes too, so presence has to be tested by the caller or by the schema pass.
void checkerIdentifier(const QString& what, const QString& id, QStringList& faults)
{
    if (id.startsWith(u'/') || id.endsWith(u'/') || id.contains(QStringLiteral("//")))
        faults << what + QStringLiteral(": barre oblique refusée : ") + id;
}

// Accepts a null party and reports it like an empty name, so callers can pass the result of
// child() straight in. The limit of 70 is tighter than the 140 of the schema table, which also
// lets Nm be absent.
void checkerName(const CheckerNode* party, const QString& what, QStringList& faults)
{
    const QString name = party == nullptr ? QString() : party->at(QStringLiteral("Nm"));
    if (name.isEmpty() || name.size() > 70)
        faults << what + QStringLiteral(": nom absent ou de plus de 70 caractères");
}

// The EPC rules for SEPA Core direct debits, over a message the schema accepts.
void checkerEpc(const CheckerNode& document, QStringList& faults)
{
    // Neither this pointer nor the header is tested for null: the type table requires one of each,
    // and the caller comes here only after checkerType found no fault.
    const CheckerNode* initiation = document.child(QStringLiteral("CstmrDrctDbtInitn"));
    const CheckerNode* header = initiation->child(QStringLiteral("GrpHdr"));
    // The first ten characters are the date, and the time is left out, so a mandate signed on the
    // day of creation is not in the future.
    const QDate created = QDate::fromString(header->at(QStringLiteral("CreDtTm")).left(10), Qt::ISODate);
    checkerIdentifier(QStringLiteral("MsgId"), header->at(QStringLiteral("MsgId")), faults);
    checkerName(header->child(QStringLiteral("InitgPty")), QStringLiteral("InitgPty"), faults);
    // Totals over all the blocks, compared with the group header once the loop is done; cents and
    // count below start again for each block.
    qint64 allCents = 0;
    qint64 allCount = 0;
    QSet<QString> blockIds;
    for (const auto& block : initiation->children) {
        if (block->name != QLatin1String("PmtInf"))
            continue;
        const QString id = block->at(QStringLiteral("PmtInfId"));
        // Looked up before the insertion that follows; the other way round, each block would find
        // its own identifier and be called a duplicate.
        if (blockIds.contains(id))
            faults << QStringLiteral("PmtInfId en double : ") + id;
        blockIds.insert(id);
        checkerIdentifier(QStringLiteral("PmtInfId"), id, faults);
        // The schema makes these elements optional. A missing level anywhere on the path reads as
        // empty, so an absent PmtTpInf gives the same fault as a wrong code.
        if (block->at(QStringLiteral("PmtTpInf/SvcLvl/Cd")) != QLatin1String("SEPA"))
            faults << QStringLiteral("SvcLvl/Cd doit être SEPA");
        if (block->at(QStringLiteral("PmtTpInf/LclInstrm/Cd")) != QLatin1String("CORE"))
            faults << QStringLiteral("LclInstrm/Cd doit être CORE");
        if (!QStringList{"FRST", "RCUR", "FNAL", "OOFF"}.contains(block->at(QStringLiteral("PmtTpInf/SeqTp"))))
            faults << QStringLiteral("SeqTp absent");
        if (block->at(QStringLiteral("ChrgBr")) != QLatin1String("SLEV"))
            faults << QStringLiteral("ChrgBr doit être SLEV");
        checkerName(block->child(QStringLiteral("Cdtr")), QStringLiteral("Cdtr"), faults);
        // The schema pass looked at the form of the IBAN alone; a mistyped digit keeps that form
        // and shows only in the check digits.
        if (!kvb::IbanCheckDigitsValid(block->at(QStringLiteral("CdtrAcct/Id/IBAN"))))
            faults << QStringLiteral("IBAN du créancier : clé fausse");
        if (block->at(QStringLiteral("CdtrAgt/FinInstnId/BIC")).isEmpty())
            faults << QStringLiteral("BIC du créancier absent");
        // The fault quotes the identifier even when it is the scheme name beside it that is not
        // SEPA.
        const QString ics = block->at(QStringLiteral("CdtrSchmeId/Id/PrvtId/Othr/Id"));
        if (!kvb::PainIcsValid(ics) || block->at(QStringLiteral("CdtrSchmeId/Id/PrvtId/Othr/SchmeNm/Prtry")) != QLatin1String("SEPA"))
            faults << QStringLiteral("identifiant créancier SEPA invalide : ") + ics;
        const QDate collection = QDate::fromString(block->at(QStringLiteral("ReqdColltnDt")), Qt::ISODate);
        qint64 cents = 0;
        qint64 count = 0;
        for (const auto& t : block->children) {
            if (t->name != QLatin1String("DrctDbtTxInf"))
                continue;
            ++count;
            const CheckerNode* amount = t->child(QStringLiteral("InstdAmt"));
            const qint64 each = checkerCents(amount->text);
            // Between 0.01 and 999 999 999.99 euros. The pattern is needed as well because the
            // schema type allows five decimals where the scheme allows two.
            if (each < 1 || each > 99999999999LL || !checkerMatches("[0-9]+(\\.[0-9]{1,2})?", amount->text))
                faults << QStringLiteral("montant hors des règles SEPA : ") + amount->text;
            // The schema pass takes any three capital letters, so "USD" reaches this point.
            if (amount->attributes.value(QStringLiteral("Ccy")) != QLatin1String("EUR"))
                faults << QStringLiteral("devise autre que EUR");
            // A refused amount is -1 and must not lower the sum: 500.00 beside an unreadable
            // amount makes 50000 cents, not 49999.
            cents += std::max<qint64>(each, 0);
            checkerIdentifier(QStringLiteral("EndToEndId"), t->at(QStringLiteral("PmtId/EndToEndId")), faults);
            const QString mandate = t->at(QStringLiteral("DrctDbtTx/MndtRltdInf/MndtId"));
            // Tested apart because checkerIdentifier lets an empty text through and the schema
            // makes the mandate data optional.
            if (mandate.isEmpty())
                faults << QStringLiteral("MndtId absent");
            checkerIdentifier(QStringLiteral("MndtId"), mandate, faults);
            const QDate signature = QDate::fromString(t->at(QStringLiteral("DrctDbtTx/MndtRltdInf/DtOfSgntr")), Qt::ISODate);
            // An absent date reads as an invalid one. With a message created on 2024-05-02, a
            // signature on 2024-01-15 or on the same day passes and one on 2025-01-15 does not.
            if (!signature.isValid() || (created.isValid() && signature > created))
                faults << QStringLiteral("date de signature du mandat absente ou future");
            if (t->at(QStringLiteral("DbtrAgt/FinInstnId/BIC")).isEmpty())
                faults << QStringLiteral("BIC du débiteur absent");
            checkerName(t->child(QStringLiteral("Dbtr")), QStringLiteral("Dbtr"), faults);
            if (!kvb::IbanCheckDigitsValid(t->at(QStringLiteral("DbtrAcct/Id/IBAN"))))
                faults << QStringLiteral("IBAN du débiteur : clé fausse");
        }
        // Compared as text, so "02" is not taken for 2. The block's count is optional in the
        // schema but required here, as an absent one reads as empty.
        if (block->at(QStringLiteral("NbOfTxs")) != QString::number(count))
            faults << QStringLiteral("NbOfTxs du lot faux");
        if (checkerCents(block->at(QStringLiteral("CtrlSum"))) != cents)
            faults << QStringLiteral("CtrlSum du lot faux");
        if (!collection.isValid())
            faults << QStringLiteral("date de prélèvement invalide");
        allCents += cents;
        allCount += count;
    }
    if (header->at(QStringLiteral("NbOfTxs")) != QString::number(allCount))
        faults << QStringLiteral("NbOfTxs du message faux");
    if (checkerCents(header->at(QStringLiteral("CtrlSum"))) != allCents)
        faults << QStringLiteral("CtrlSum du message faux");
    // Starts at the root, so the texts of the header are covered along with those of the blocks.
    checkerTexts(document, faults);
}

} // namespace

// An empty list means the message passed every stage. A message that is not well formed, or has
// another root, returns early because the later stages have nothing they could walk.
QStringList Pain008Faults(const QByteArray& xml)
{
    QStringList faults;
    const std::unique_ptr<CheckerNode> root = checkerParse(xml, faults);
    if (root == nullptr)
        return faults;
    if (root->name != QLatin1String("Document")) {
        faults << QStringLiteral("racine autre que Document");
        return faults;
    }
    checkerType(*root, QStringLiteral("Document"), QString(), faults);
    // The list also holds any encoding fault from the parser, so that alone keeps the EPC rules
    // from running.
    if (faults.isEmpty())
        checkerEpc(*root, faults);
    return faults;
}

} // namespace kvbtest
