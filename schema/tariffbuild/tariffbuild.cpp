#include "schema/tariffbuild/tariffbuild.h"

#include "core/amounts/importamounts.h"
#include "core/records/year/maindb.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/text/strings/textclean.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"
#include "schema/catalogue/newdatabase.h"
#include "schema/catalogue/schemacatalogue.h"
#include "schema/tariffbuild/tariffcsv.h"
#include "schema/tariffbuild/tariffrows.h"
#include "schema/tariffbuild/tarifftexts.h"

#include <QHash>
#include <set>

namespace kvb {

namespace {

using platform::Variant;

// The values file opens with its heading and the tariff's title.
constexpr size_t kFirstValueLine = 2;

// A reference like one of the parts, as the Jet "*part*" patterns match them.
bool HoldsAny(const QString& text, std::initializer_list<const char*> parts)
{
    for (const char* part : parts) {
        if (text.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString CleanLabel(QString label)
{
    label = label.replace(QStringLiteral("  "), QStringLiteral(" ")).trimmed();
    if (!label.endsWith(u'.') && !label.endsWith(u';') && !label.endsWith(u','))
        label += u'.';
    return label;
}

Variant KindOfCategory(const QString& category)
{
    static const QStringList kCategories{QStringLiteral("PRO"), QStringLiteral("FIX"), QStringLiteral("FOR"), QStringLiteral("HON")};
    const qsizetype index = kCategories.indexOf(category);
    return index < 0 ? Variant() : Variant(int(index + 1));
}

using Renames = QHash<QPair<QString, QString>, QString>; // (reference, table-5 number) → reference with " / T"

struct ArticlePass {
    std::vector<TariffArticle> rows;
    std::vector<QByteArray> rejects;
    Renames renames;
};

void AddArticlesOfLine(const TariffCsvLine& line, bool trimReference, ArticlePass& pass)
{
    const QString& text = line.text;
    bool numeric = false;
    const long number = CsvColumn(text, 1).trimmed().toLong(&numeric);
    if (!numeric || number <= 0)
        return; // headings and blank lines
    QString category = CsvColumn(text, 5).trimmed();
    QString reference = CsvColumn(text, 15);
    if (trimReference)
        reference = reference.trimmed();
    QString tab5 = CsvColumn(text, 25).trimmed();
    const QString label = CleanLabel(CsvColumn(text, 4));
    const QString account = CsvColumn(text, 2).trimmed();
    if (!tab5.isEmpty() && reference.endsWith(tab5))
        reference = reference.chopped(tab5.size()).trimmed();
    if (account.startsWith(QStringLiteral("7062")))
        category = QStringLiteral("PRO");
    if (label.startsWith(QStringLiteral("LF - ")) || IsLandRegisterReference(reference))
        tab5 = QStringLiteral("LF");
    if (reference.isEmpty() || !reference.contains(QStringLiteral("A. 444")) || label.startsWith(QStringLiteral("T1-"))
        || account.isEmpty()) {
        if (!(label.startsWith(u'T') && !account.isEmpty()))
            pass.rejects.push_back(line.raw);
        return;
    }
    const Variant kind = KindOfCategory(category);
    const bool proportional = kind == Variant(1);
    for (const QString& item : tab5.isEmpty() ? QStringList{reference} : Tab5Numbers(tab5)) {
        TariffArticle row;
        row.number = int(number);
        row.ordre = TariffOrdre(reference);
        row.tab5 = number == 151 ? QStringLiteral("135") : number == 152 ? QStringLiteral("136") : item;
        row.kind = kind;
        row.account = account;
        row.label = label;
        row.reference = reference;
        row.cappable = CsvColumn(text, 21).trimmed().compare(QStringLiteral("OUI"), Qt::CaseInsensitive) == 0 ? 1 : 0;
        row.minimum = proportional ? 1 : 0;
        row.para = CsvColumn(text, 22);
        row.spara = CsvColumn(text, 23);
        row.r10 = proportional ? 1 : 0;
        row.r40 = proportional && CsvColumn(text, 20).trimmed() == u"40" ? 1 : 0;
        pass.rows.push_back(row);
    }
}

// One row per article number, the first added; then a reference shared by rows of different
// table-5 numbers gets " / T" and the number on each.
void MakeArticlesUnique(ArticlePass& pass)
{
    std::set<int> seen;
    std::erase_if(pass.rows, [&](const TariffArticle& row) { return !seen.insert(row.number).second; });
    QHash<QString, QStringList> tab5sOfReference;
    for (const TariffArticle& row : pass.rows)
        tab5sOfReference[row.reference].append(row.tab5);
    for (TariffArticle& row : pass.rows) {
        const QStringList& tab5s = tab5sOfReference[row.reference];
        if (row.reference.contains(QStringLiteral(" T")) || tab5s.count(tab5s.first()) == tab5s.size())
            continue;
        const QString renamed = row.reference + QStringLiteral(" / T") + QString::number(int(platform::Val(row.tab5))) /* "LF" reads 0 */;
        pass.renames.insert({row.reference, row.tab5}, renamed);
        row.reference = renamed;
    }
}

ArticlePass ReadArticles(const std::vector<TariffCsvLine>& lines, bool trimReference)
{
    ArticlePass pass;
    for (const TariffCsvLine& line : lines)
        AddArticlesOfLine(line, trimReference, pass);
    MakeArticlesUnique(pass);
    auto& rows = pass.rows;
    std::erase_if(rows, [](const TariffArticle& row) { return HoldsAny(row.reference, {"444-94", "444-97", "444-140 2"}); });
    AddFixedArticles(rows, 10001, 10003);
    for (TariffArticle& row : rows) {
        if (HoldsAny(row.reference, {"444-176 1 a"}))
            row.cappable = 1;
        if (HoldsAny(row.reference, {"444-124", "444-166 1", "444-166 2", "444-106 1 a", "444-177 3"}))
            row.enterable = 1;
        if (row.reference.endsWith(QStringLiteral("444-103 1")) || row.reference.endsWith(QStringLiteral("444-127 1"))
            || row.reference.endsWith(QStringLiteral("444-82 1")))
            row.minimum = 0;
    }
    std::erase_if(rows, [](const TariffArticle& row) { return HoldsAny(row.SearchLabel(), {"exoneration art. 787 b et 787 c"}); });
    AddFixedArticles(rows, 10004, 10006);
    return pass;
}

struct ValuePass {
    std::vector<TariffValue> rows;
    std::vector<QByteArray> rejects;
};

struct Extension {
    QString owner;
    QString reference;
};

void AddValuesOfLine(const TariffCsvLine& line, const Renames& renames, bool rateOfOpenThird, QString& keptThreshold,
                     ValuePass& pass, std::vector<Extension>& extensions)
{
    const QString& text = line.text;
    const QString source = CsvColumn(text, 1);
    QString tab5 = CsvColumn(text, 2).trimmed();
    if (IsLandRegisterReference(source))
        tab5 = QStringLiteral("LF");
    const QString fixed = CsvColumn(text, 11).trimmed();
    const QString remark = CsvColumn(text, 12).trimmed();
    if (tab5.isEmpty() && source.isEmpty())
        return;
    bool rejected = false;
    for (const QString& number : tab5.isEmpty() ? QStringList{source} : Tab5Numbers(tab5)) {
        QString reference = source;
        if (reference.endsWith(number) && reference != number)
            reference = reference.chopped(number.size()).trimmed();
        reference = renames.value({reference, number}, reference);
        if (reference.isEmpty()) {
            if (!rejected)
                pass.rejects.push_back(line.raw);
            rejected = true;
            continue;
        }
        const auto existing = std::find_if(pass.rows.begin(), pass.rows.end(), [&](const TariffValue& row) { return row.tab5 == number; });
        const bool found = existing != pass.rows.end();
        QString value;
        bool extends = false;
        if (!fixed.isEmpty()) {
            value = fixed;
            if (!remark.contains(QStringLiteral("ASSIETTE"), Qt::CaseInsensitive) && !CsvColumn(text, 3).trimmed().isEmpty()) {
                value = fixed + u';' + CsvColumn(text, 3).trimmed();
                extends = true;
            }
        } else {
            value = TariffScale(text, rateOfOpenThird);
            extends = found && existing->value.contains(u';') && !existing->value.contains(QStringLiteral("S;"));
        }
        if (remark.contains(QStringLiteral("ASSIETTE"), Qt::CaseInsensitive)) {
            extends = true;
            if (!fixed.isEmpty())
                value = fixed + u';' + AssietteThreshold(remark, keptThreshold);
        }
        if (found && extends) {
            existing->value += u'|' + value;
            existing->remark += QStringLiteral("§") + remark;
            extensions.push_back({existing->reference, reference});
            continue;
        }
        TariffValue row;
        row.reference = reference;
        row.tab5 = number == reference ? QString() : number;
        row.rate = CsvColumn(text, 14).trimmed();
        row.fixed = CsvColumn(text, 17).trimmed();
        row.value = value;
        row.remark = remark;
        row.reducible = CsvColumn(text, 15).trimmed() == u"O" ? 1 : 0;
        pass.rows.push_back(row);
    }
}

// The 2016 article A. 444-148 has its values under both of its table-5 numbers.
void CopyArticle148Values(std::vector<TariffValue>& rows)
{
    struct Copy {
        const char* from;
        const char* to;
        const char* tab5;
    };
    static constexpr Copy kCopies[] = {{"A. 444-148 1 / T146", "A. 444-148 1 / T147", "147"},
                                       {"A. 444-148 2 / T146", "A. 444-148 2 / T147", "147"},
                                       {"A. 444-148 3 / T147", "A. 444-148 3 / T146", "146"}};
    for (const Copy& copy : kCopies) {
        const auto source = std::find_if(rows.begin(), rows.end(), [&](const TariffValue& row) { return row.reference == QLatin1String(copy.from); });
        if (source == rows.end())
            continue;
        TariffValue row = *source;
        row.reference = QLatin1String(copy.to);
        row.tab5 = QLatin1String(copy.tab5);
        rows.push_back(row);
    }
}

ValuePass ReadValues(const std::vector<TariffCsvLine>& lines, const Renames& renames, int millesime)
{
    ValuePass pass;
    std::vector<Extension> extensions;
    QString keptThreshold;
    for (size_t i = kFirstValueLine; i < lines.size(); ++i)
        AddValuesOfLine(lines[i], renames, millesime == 2, keptThreshold, pass, extensions);
    AddFixedValues(pass.rows);
    // Copies are made once every line is read, so that they carry the whole value.
    for (const Extension& extension : extensions) {
        const auto owner = std::find_if(pass.rows.begin(), pass.rows.end(), [&](const TariffValue& row) { return row.reference == extension.owner; });
        TariffValue copy = *owner;
        copy.reference = extension.reference;
        pass.rows.push_back(copy);
    }
    std::erase_if(pass.rows, [](const TariffValue& row) { return row.referral.isEmpty() && HoldsAny(row.reference, {"444-94", "444-97", "444-140 2"}); });
    if (millesime == 1)
        CopyArticle148Values(pass.rows);
    return pass;
}

// The reject file of the source rewritten, and the count of its lines told.
void ReportRejects(const QString& source, bool rejectFile, const std::vector<QByteArray>& rejects, QStringList& messages)
{
    const QString file = TariffRejectPath(source);
    if (rejectFile && !WriteTariffRejects(file, rejects))
        messages.append(QStringLiteral("Impossible d'écrire le fichier ") + file + u'.');
    if (!rejects.empty())
        messages.append(QString::number(rejects.size()) + QStringLiteral(" ligne(s) rejetée(s) dans ") + file);
}

void ReportArticlesWithoutValue(const std::vector<TariffArticle>& articles, const std::vector<TariffValue>& values, QStringList& messages)
{
    std::set<QString> valued;
    for (const TariffValue& row : values)
        valued.insert(row.reference.left(25));
    for (const TariffArticle& row : articles) {
        if (!valued.contains(row.reference.left(25)))
            messages.append(QStringLiteral("Tarif de l'article ") + row.reference + QStringLiteral(" indéfini !"));
    }
}

void ReplaceTable(platform::db::Database& db, const QString& table)
{
    if (!db.TableDefs().Find(table).isNothing())
        db.Execute(QStringLiteral("DROP TABLE ") + table);
    EnsureSchemaTable(db, *FindSchemaTable(table));
}

} // namespace

QString TariffRejectPath(const QString& source)
{
    QString path = source;
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path.chop(4);
    return path + QStringLiteral("-REJET KVB.csv");
}

TariffBuildResult BuildTarifTables(int millesime, const TariffBuildSources& sources)
{
    return BuildTarifTables(MainDb(), millesime, sources);
}

TariffBuildResult BuildTarifTables(platform::db::Database db, int millesime, const TariffBuildSources& sources)
{
    TariffBuildResult result;
    // Both files are read whole before anything is written.
    const std::vector<TariffCsvLine> articleLines = ReadTariffCsv(sources.articles, result.error);
    if (!result.error.isEmpty())
        return result;
    const std::vector<TariffCsvLine> valueLines = ReadTariffCsv(sources.values, result.error);
    if (!result.error.isEmpty())
        return result;
    // A figure that is not one refuses the whole tariff: no table is built with part of its values.
    for (size_t i = kFirstValueLine; i < valueLines.size(); ++i) {
        const QString fault = TariffNumberFault(valueLines[i].text);
        if (!fault.isEmpty()) {
            result.error = RefusedAmountText(sources.values, qint64(i) + 1, fault) + QStringLiteral(" Le tarif n'a pas été construit.");
            return result;
        }
    }
    ArticlePass articles = ReadArticles(articleLines, millesime == 2);
    const ValuePass values = ReadValues(valueLines, articles.renames, millesime);
    for (TariffArticle& row : articles.rows) {
        if (row.tab5.contains(QStringLiteral("444")))
            row.tab5.clear(); // a reference that stood in for a missing number
    }
    ReportRejects(sources.articles, sources.rejectFiles, articles.rejects, result.messages);
    ReportRejects(sources.values, sources.rejectFiles, values.rejects, result.messages);
    ReportArticlesWithoutValue(articles.rows, values.rows, result.messages);
    const QString prefix = PrefixeNomTableTarifSuivantMillesime(millesime);
    platform::db::RunInTransaction([&] {
        ReplaceTable(db, prefix + QStringLiteral("ARTICLES"));
        ReplaceTable(db, prefix + QStringLiteral("TARIF"));
        WriteTariffArticles(db, prefix, articles.rows);
        WriteTariffValues(db, prefix, values.rows);
    });
    result.built = true;
    result.articles = int(articles.rows.size());
    result.values = int(values.rows.size());
    result.articleRejects = int(articles.rejects.size());
    result.valueRejects = int(values.rejects.size());
    return result;
}

} // namespace kvb
