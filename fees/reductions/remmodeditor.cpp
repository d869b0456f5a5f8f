/*
 * Loads one reduction rule from the tariff's REMMOD, REMMODART and REMMODTAUX tables into texts
 * and lists that the window edits, and writes them back together. Init comes first, since it sets
 * the state the other methods share; FirstActivation then locks a rule already used. Brackets sit
 * packed in bounds and rates from row 0 to shown_ - 1, while list1_ holds the article numbers and
 * fillGrid rebuilds grid_ from it after each change. ValidControl checks and rewrites one box at a
 * time; Save runs it over the boxes again, with ValidListART in between, before write. Evaluate
 * tries the rule as it stands on screen, without saving.
 */
#include "fees/reductions/remmodeditor.h"

#include "accounts/fiscalyear/fiscalyeardates.h"
#include "core/amounts/amounts.h"
#include "core/dialogs/questiondialog.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/records/tariff/tariffreductionbrackets.h"
#include "core/records/tariff/tariffreductionrules.h"
#include "core/records/tariff/tariffvintage.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/users/techintervention.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

#include <QDate>

#include <algorithm>

namespace kvb {

namespace {

namespace ui = platform::ui;

// The text spells out the limit itself, so it has to change together with kBrackets.
const QString kTooManyBrackets = QStringLiteral("Il n'est pas possible de définir plus de 10 tranches/taux !");

QString remmodAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

QString remmodRate(double rate)
{
    return FormatNum(rate, QStringLiteral("##0.00"));
}

// A null or any other value that is no date gives an empty text, so a rule without an end date
// loads with an empty box.
QString remmodDate(const platform::Variant& value)
{
    return platform::IsDate(value) ? platform::Format(value, QStringLiteral("DD/MM/YYYY")) : QString();
}

// Reads back the form remmodDate writes. Text in another form gives an invalid QDate, which
// callers detect with isValid().
QDate remmodDay(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
}

QString remmodCurrency()
{
    return Settings().BookCurrency;
}

// A table name cannot be a query parameter, so it is set into the SQL text, while the article
// number is bound. The recordset may come back at Eof, and callers test for that before reading a
// field.
platform::db::Recordset remmodArticleRow(const QString& table, int article)
{
    return MainDb().OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE NUMTAXENOT=?").arg(table), platform::db::dbOpenSnapshot, {article});
}

double remmodNumber(const platform::db::Recordset& rs, const char* field)
{
    return platform::Val(platform::CStr(GetField(rs, QLatin1String(field))));
}

QString remmodText(const platform::db::Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QLatin1String(field)));
}

} // namespace

// Resets the whole editor, so one object can serve several rules in turn. For a new rule the list,
// the grid and the end date stay empty; for a stored one they come from the tables, and a num
// without a row leaves number, title and dates empty.
void RemModEditor::Init(int num, int millesime)
{
    num_ = num;
    millesime_ = millesime;
    // The tariff decides both figures: 20 % and a first bracket from 100 000 for millésime 2, 10 %
    // and 150 000 otherwise. They are set before anything else because the warning below and
    // fillGrid's labels print cap_.
    cap_ = millesime == 2 ? 20 : 10;
    firstBound_ = millesime == 2 ? 100000 : 150000;
    r40Warning_ = QStringLiteral("Les articles n'autorisant pas un taux de remise supérieur à ") + FormatNum(cap_, QStringLiteral("000.00")) +
                  QStringLiteral("% se verront limités à ce taux au delà de ") + RemiseAmountText(kRemiseHighBracket) + QChar(0xA0) +
                  remmodCurrency() + u'.';
    caption_ = (num == -1 ? QStringLiteral("Nouvelle règle de remise (%1)") : QStringLiteral("Modification d'une règle de remise (%1)"))
                   .arg(GetLibDecretSuivantMillesime(millesime, false));
    number.clear();
    title.clear();
    start.clear();
    end.clear();
    bounds.fill(QString());
    rates.fill(QString());
    list1_.clear();
    grid_.clear();
    selectedArticle = 0;
    current = 0;
    shown_ = 0;
    const QString prefix = GetPrefixeRemiseSuivantMillesime(millesime);
    if (num == -1) {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT MAX(TRI) AS M FROM %1REMMOD").arg(prefix));
        const platform::Variant top = rs.Value(u"M");
        // MAX over an empty table is null and counts as 0, so the first rule is "001"; after a
        // highest TRI of 12 the next is "013".
        number = FormatNum((top.isNull() ? 0 : platform::CDbl(top)) + 1, QStringLiteral("000"));
        // Starting on the accounting date meets ValidControl's rule that a start may not precede
        // it.
        start = ReadPref(Pref::DateComptable);
    } else {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT * FROM %1REMMOD WHERE NUM=?").arg(prefix), platform::db::dbOpenSnapshot, {num});
        if (!rs.Eof()) {
            number = FormatNum(remmodNumber(rs, "TRI"), QStringLiteral("000"));
            title = remmodText(rs, "LIB");
            start = remmodDate(GetField(rs, QStringLiteral("DTDEB")));
            end = remmodDate(GetField(rs, QStringLiteral("DTFIN")));
        }
        platform::db::Recordset articles = MainDb().OpenRecordset(
            QStringLiteral("SELECT NUMTAXENOT FROM %1REMMODART WHERE NUMREMMOD=? ORDER BY NUM").arg(prefix), platform::db::dbOpenSnapshot, {num});
        for (; !articles.Eof(); articles.MoveNext())
            list1_.append(platform::CLng(articles.Value(u"NUMTAXENOT")));
        // Needs list1_ complete, since the grid is built from it; 0 leaves no article selected.
        fillGrid(0);
        platform::db::Recordset brackets = MainDb().OpenRecordset(
            QStringLiteral("SELECT TRDEB, PRC FROM %1REMMODTAUX WHERE NUMREMMOD=? ORDER BY TRDEB").arg(prefix), platform::db::dbOpenSnapshot, {num});
        // shown_ is both the row being filled and the count of rows loaded. The test against
        // kBrackets keeps the writes inside the two arrays, so an eleventh bracket is not read.
        for (; !brackets.Eof() && shown_ < kBrackets; brackets.MoveNext(), ++shown_) {
            bounds[shown_] = remmodAmount(ValueNumber(brackets.Value(u"TRDEB")));
            rates[shown_] = remmodRate(ValueNumber(brackets.Value(u"PRC")));
        }
    }
    // Kept as loaded so that ValidControl can tell a changed end date. It is empty for a new rule,
    // and the confirmation is then never asked.
    loadedEnd_ = end;
    // At least one row is shown at all times: InsertBracket, DeleteBracket and ValidControl treat
    // row 0 as the fixed first bracket.
    if (shown_ == 0) {
        bounds[0] = remmodAmount(firstBound_);
        shown_ = 1;
    }
    // The rule opens unlocked; the lock is set later by FirstActivation, which therefore has to
    // run after Init.
    modifAllowed_ = true;
    techUnlocked_ = false;
    unlockShown_ = false;
}

// Only a stored rule is counted, as a new one has num_ -1 and no fee note can refer to it. A rule
// never used returns without a message and stays open to changes.
void RemModEditor::FirstActivation()
{
    const int used = num_ > 0 ? CountTaxesRemMod(num_, millesime_) : 0;
    if (used <= 0)
        return;
    ui::MsgBox(QStringLiteral("Le mode de calcul de cette règle de remise ne peut pas être modifié car il a été utilisé dans %1 "
                              "remise(s) de taxe  !\n\nSeule la liste des articles auxquel la règle doit s'appliquer peut être modifiée.")
                   .arg(used),
               ui::vbInformation, QStringLiteral("Attention"));
    AllowModif(false);
    unlockShown_ = true;
}

// A refused intervention changes nothing. An accepted one reopens the fields and also sets
// techUnlocked_, which lets ValidControl accept an end date before the accounting date and skip
// its confirmation.
void RemModEditor::Unlock()
{
    if (!AskTechIntervention(QString(), 0))
        return;
    AllowModif(true);
    techUnlocked_ = true;
}

// The box texts are the sole copy of the bounds, so the amount is parsed anew on each call and
// follows whatever was last typed.
double RemModEditor::bound(int row) const
{
    return ParseMt(bounds[row]);
}

// Returns the old shown_, which is the index of the new row: with 3 rows shown it clears row 3,
// returns 3 and leaves 4 shown. The clearing matters because a row past the end may hold text set
// from outside.
std::optional<int> RemModEditor::AddBracket()
{
    if (shown_ >= kBrackets) {
        ui::MsgBox(kTooManyBrackets, ui::vbCritical, QStringLiteral("Ajout impossible"));
        return std::nullopt;
    }
    bounds[shown_].clear();
    rates[shown_].clear();
    return shown_++;
}

// Opens an empty row at the current one and moves the rest down. Row 0 is refused because nothing
// may come before the first bracket.
std::optional<int> RemModEditor::InsertBracket()
{
    const int k = current;
    if (k < 1) {
        // No-break spaces keep the amount in one piece when the message box wraps its text.
        ui::MsgBox(QStringLiteral("Il n'est pas permis d'insérer une tranche avant celle de ") + QString(bounds[0]).replace(u' ', QChar(0xA0)) +
                       u' ' + remmodCurrency() + QStringLiteral(" !"),
                   ui::vbCritical, QStringLiteral("Insertion impossible"));
        return std::nullopt;
    }
    if (shown_ >= kBrackets) {
        ui::MsgBox(kTooManyBrackets, ui::vbCritical, QStringLiteral("Insertion impossible"));
        return std::nullopt;
    }
    // Runs from the bottom up so that each row is copied before it is overwritten. With 3 rows and
    // k = 1, rows 1 and 2 end in 2 and 3 and row 1 is free. Row 9 is overwritten, but the check
    // above ensures it was not a shown one.
    for (int i = kBrackets - 2; i >= k; --i) {
        bounds[i + 1] = bounds[i];
        rates[i + 1] = rates[i];
    }
    bounds[k].clear();
    rates[k].clear();
    ++shown_;
    return k;
}

// Closes the gap by moving the rows below up by one. Callers pass row 1 or more, which keeps
// shown_ at 1 or above and so keeps current from falling to -1.
void RemModEditor::removeBracket(int row)
{
    for (int i = row; i < kBrackets - 1; ++i) {
        bounds[i] = bounds[i + 1];
        rates[i] = rates[i + 1];
    }
    bounds[kBrackets - 1].clear();
    rates[kBrackets - 1].clear();
    --shown_;
    // Removing the last row would leave current past the end: with 3 rows and current 2, shown_
    // becomes 2 and current 1.
    if (current >= shown_)
        current = shown_ - 1;
}

RemModEditor::BoxRef RemModEditor::DeleteBracket()
{
    const int k = current;
    if (k < 1) {
        ui::MsgBox(QStringLiteral("Il n'est pas permis de supprimer la première tranche de ") + bounds[0] + u' ' + remmodCurrency() +
                       QStringLiteral(" !"),
                   ui::vbCritical, QStringLiteral("Suppression impossible"));
        return {Box::Rate, 0};
    }
    // A row whose bound is empty is removed without a question, even if a rate was typed. Any
    // answer but yes keeps the row and returns the focus to it.
    if (!bounds[k].trimmed().isEmpty() &&
        ui::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer le tranche de ") + bounds[k] + u' ' + remmodCurrency() + QStringLiteral(" ?"),
                   ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, QStringLiteral("Supprimer")) != ui::vbYes)
        return {Box::Bound, k};
    removeBracket(k);
    // When the first bracket is the current one again, the focus goes to its rate. Otherwise it
    // goes to the row that moved up into k, or to the last row if k was the last: deleting row 2
    // of 3 gives min(2, 1) = 1.
    return current == 0 ? BoxRef{Box::Rate, 0} : BoxRef{Box::Bound, std::min(k, shown_ - 1)};
}

// Checking has side effects: the text is reformatted, a refused rate, bound or unreadable date is
// cleared, and an empty bracket is removed. After a true result the row may thus hold another
// bracket, so a caller looping over rows has to allow for the shift.
bool RemModEditor::ValidControl(BoxRef ref, QString& message)
{
    message.clear();
    const int i = ref.row;
    switch (ref.box) {
    case Box::Number:
    case Box::ArticleToAdd:
        return true;
    case Box::Rate: {
        // A row may have been removed between leaving its box and this check; one past the end
        // counts as valid and is left alone.
        if (i >= shown_)
            return true;
        const double rate = ParseMt(rates[i]);
        rates[i] = remmodRate(rate);
        // The ceiling depends on the row's bound, so bounds should be settled before rates are
        // checked. In tariff 1 a rate of 25 passes from kRemiseHighBracket upwards and is refused
        // below it, where the limit is 10.
        const double maximum = bound(i) >= kRemiseHighBracket ? 40 : cap_;
        if (rate < 0)
            message = QStringLiteral("Le pourcentage de remise doit être supérieur ou égal à zéro !");
        else if (rate > maximum)
            message = QStringLiteral("Le pourcentage de remise de cette tranche ne peut excéder ") + remmodRate(maximum) + QStringLiteral(" % !");
        if (message.isEmpty())
            return true;
        rates[i].clear();
        return false;
    }
    case Box::Bound: {
        if (i >= shown_)
            return true;
        if (i == 0) {
            // The first bracket cannot be left at zero: it falls back to the tariff's first bound.
            bounds[0] = remmodAmount(bound(0) == 0 ? firstBound_ : bound(0));
            return true;
        }
        // A row with neither a bound nor a rate counts as abandoned and disappears; with a rate
        // typed, it goes on to the checks below.
        if (bounds[i].trimmed().isEmpty() && ParseMt(rates[i]) == 0) {
            removeBracket(i);
            return true;
        }
        const double value = bound(i);
        bounds[i] = remmodAmount(value);
        // Bounds rise strictly, so a value equal to a neighbour is refused. The row below is
        // compared only once it holds a positive amount, which lets a freshly inserted row wait
        // for its own. Between 150 000 and 500 000, 300 000 passes and 500 000 does not.
        if (value <= bound(i - 1))
            message = QStringLiteral("Le montant de cette tranche doit être supérieur à ") + bounds[i - 1] + QStringLiteral(" !");
        else if (i + 1 < shown_ && bound(i + 1) > 0 && bound(i + 1) <= value)
            message = QStringLiteral("Le montant de cette tranche doit être inférieur à ") + bounds[i + 1] + QStringLiteral(" !");
        if (message.isEmpty())
            return true;
        bounds[i].clear();
        return false;
    }
    case Box::Title:
        if (!title.trimmed().isEmpty())
            return true;
        message = QStringLiteral("Ce champ est obligatoire !");
        return false;
    case Box::Start:
    case Box::End:
        break;
    }
    // Only Start and End reach this point, the other boxes having returned inside the switch.
    QString& date = ref.box == Box::Start ? start : end;
    if (date.trimmed().isEmpty()) {
        message = QStringLiteral("Cette date est obligatoire !");
        return false;
    }
    QString completed = date.trimmed();
    // CompleteDateCompta works on a copy, so the box receives the completed date only when it
    // succeeds.
    if (!CompleteDateCompta(completed)) {
        date.clear();
        message = QStringLiteral("Date invalide !");
        return false;
    }
    date = completed;
    const QDate accounting = remmodDay(ReadPref(Pref::DateComptable));
    if (ref.box == Box::Start) {
        // While the rule is locked its start is not compared, so a rule begun in the past can
        // still be saved with a changed article list. A start on the accounting date itself is
        // accepted.
        if (modifAllowed_ && remmodDay(date) < accounting)
            message = QStringLiteral("La date de début ne peut être antérieure à la date comptable !");
        return message.isEmpty();
    }
    if (techUnlocked_)
        return true;
    if (remmodDay(date) < accounting) {
        message = QStringLiteral("La date de fin doit être postérieure ou égale à la date comptable !");
        return false;
    }
    // Asked only when a valid end date had been loaded and the text differs from it. Any answer
    // but yes puts the loaded date back, and the check still succeeds because that date has
    // nothing left to confirm.
    if (date != loadedEnd_ && remmodDay(loadedEnd_).isValid() &&
        ui::MsgBox(QStringLiteral("En principe, la date de fin ne devrait pas être modifiée !\n\nVoulez-vous vraiment modifier cette date ?"),
                   ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, QStringLiteral("Confirmation")) != ui::vbYes)
        date = loadedEnd_;
    return true;
}

// Rebuilds grid_ and lacksR40_ from list1_, then selects the given article if the grid has it, or
// none. An article without a row in the table is left out of the grid but stays in list1_, so
// write() still keeps it.
void RemModEditor::fillGrid(int select)
{
    grid_.clear();
    QList<QString> orders;
    lacksR40_ = false;
    for (int number : list1_) {
        platform::db::Recordset rs = remmodArticleRow(QStringLiteral("D2016_ARTICLES"), number);
        if (rs.Eof())
            continue;
        Article a;
        a.number = number;
        a.reference = remmodText(rs, "ARTICLE");
        a.tab5 = remmodText(rs, "TAB5");
        a.label = remmodText(rs, "LIB");
        a.r10 = remmodNumber(rs, "R10") == 1;
        a.r40 = remmodNumber(rs, "R40") == 1;
        // R40 outranks R10: an article with both shows "max 40%". With R10 alone the tariff's cap
        // is shown, "max 20%" for millésime 2.
        a.reduction = a.r40 ? QStringLiteral("max 40%") : a.r10 ? QStringLiteral("max %1%").arg(cap_) : QString();
        // True as soon as one article of the grid has no R40; Save uses it to decide on the
        // warning.
        lacksR40_ = lacksR40_ || !a.r40;
        const QString order = remmodText(rs, "ORDRE");
        // orders runs parallel to grid_, with the ORDRE of each entry. upper_bound puts equal keys
        // after one another, so such articles keep their list order. The grid is filled first
        // because inserting into orders invalidates the iterator its index is computed from.
        const auto at = std::upper_bound(orders.begin(), orders.end(), order);
        grid_.insert(at - orders.begin(), a);
        orders.insert(at, order);
    }
    const bool listed = std::any_of(grid_.begin(), grid_.end(), [select](const Article& a) { return a.number == select; });
    selectedArticle = listed ? select : 0;
}

void RemModEditor::AddArticles(const QList<int>& numbers)
{
    // Starting from the present selection keeps it when nothing is added, for instance when the
    // chosen articles are already listed.
    int added = selectedArticle;
    for (int number : numbers) {
        platform::db::Recordset rs = remmodArticleRow(QStringLiteral("D2016_ARTICLES"), number);
        if (rs.Eof())
            continue;
        if (remmodNumber(rs, "SAISISSABLE") != 0) {
            if (numbers.size() == 1)
                ui::MsgBox(QStringLiteral("Cet article ne peut pas être inclus dans les remises car aucun calcul d'émoluments ne lui est associé."),
                           ui::vbInformation, QStringLiteral("Ajout interdit"));
            continue;
        }
        if (!list1_.contains(number)) {
            list1_.append(number);
            added = number;
        }
    }
    fillGrid(added);
}

// The use count matters only while the rule is locked; an open rule lets any article go. A
// successful removal leaves no article selected.
bool RemModEditor::RemoveArticle()
{
    if (selectedArticle == 0)
        return false;
    const int used = CountTaxesRemArticle(selectedArticle, millesime_);
    if (Locked() && used > 0) {
        ui::MsgBox(QStringLiteral("Cet article ne peut pas être supprimé de cette règle car il a été utilisé dans %1 remise(s) de taxe  !").arg(used),
                   ui::vbInformation, QStringLiteral("Attention"));
        return false;
    }
    list1_.removeAll(selectedArticle);
    fillGrid(0);
    return true;
}

// Save checks both dates before calling this, so its early exit on an unreadable period is not
// reached from there with boxes that failed. Articles dropped on the user's yes stay dropped even
// if a later conflict is answered no.
bool RemModEditor::ValidListART()
{
    const QDate from = remmodDay(start);
    const QDate to = remmodDay(end);
    if (!from.isValid() || !to.isValid())
        return true;
    const QString p = GetPrefixeRemiseSuivantMillesime(millesime_);
    const platform::Variant d1 = platform::CDate(start);
    const platform::Variant d2 = platform::CDate(end);
    for (qsizetype i = 0; i < list1_.size();) {
        const int article = list1_.at(i);
        // The other rules of the article whose period meets this one's.
        platform::db::Recordset other = MainDb().OpenRecordset(
            QStringLiteral("SELECT R.TRI, R.LIB, R.DTDEB, R.DTFIN FROM %1REMMOD AS R INNER JOIN %1REMMODART AS A ON R.NUM=A.NUMREMMOD "
                           "WHERE A.NUMTAXENOT=? AND R.NUM<>? AND ((R.DTDEB<=? AND R.DTFIN>=?) OR (R.DTDEB<=? AND R.DTFIN>=?)) "
                           "ORDER BY R.DTDEB, R.DTFIN")
                .arg(p),
            platform::db::dbOpenSnapshot, {article, num_, d1, d1, d2, d1});
        if (other.Eof()) {
            ++i;
            continue;
        }
        platform::db::Recordset art = remmodArticleRow(PrefixeNomTableTarifSuivantMillesime(millesime_) + QStringLiteral("ARTICLES"), article);
        const QString reference = art.Eof() ? QString() : remmodText(art, "ARTICLE");
        const QString prompt = QStringLiteral("L'article ") + reference +
                               QStringLiteral(" ne peut être enregistré dans cette règle-ci car il est déjà présent dans la régle '") +
                               FormatNum(remmodNumber(other, "TRI"), QStringLiteral("000")) + QStringLiteral(" - ") + remmodText(other, "LIB") +
                               QStringLiteral("' couvrant la période du ") + remmodDate(GetField(other, QStringLiteral("DTDEB"))) +
                               QStringLiteral(" au ") + remmodDate(GetField(other, QStringLiteral("DTFIN"))) +
                               QStringLiteral(" !\n\nVoulez-vous supprimer cet article de la liste des articles auxquels s'applique cette règle-ci ?");
        if (ui::MsgBox(prompt, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, QStringLiteral("Attention")) != ui::vbYes)
            return false;
        list1_.removeAt(i);
        fillGrid(0);
        // Removal shifts the list, so the scan starts over; it ends because each restart leaves
        // one article fewer.
        i = 0;
    }
    return true;
}

// Stops at the first refused box, tells the reason and reports that box in focus. When
// ValidListART refuses, focus is left as the caller set it.
bool RemModEditor::Save(BoxRef& focus)
{
    QString message;
    const auto refuse = [&](BoxRef ref) {
        ui::MsgBox(message, ui::vbCritical, QStringLiteral("Enregistrement impossible"));
        focus = ref;
        return false;
    };
    for (Box box : {Box::Number, Box::Title, Box::Start, Box::End}) {
        if (!ValidControl({box}, message))
            return refuse({box});
    }
    if (!ValidListART())
        return false;
    // A start out of order is dropped silently first; what is still refused is told.
    for (int i = 1; i < shown_; ++i) {
        if (bound(i) > 0)
            ValidControl({Box::Bound, i}, message);
    }
    for (int i = 0; i < shown_; ++i) {
        if (bound(i) > 0 && !ValidControl({Box::Bound, i}, message))
            return refuse({Box::Bound, i});
    }
    bool aboveCap = false;
    // Rates come after the bounds because their ceiling is read from the row's bound.
    for (int i = 0; i < shown_; ++i) {
        if (!ValidControl({Box::Rate, i}, message))
            return refuse({Box::Rate, i});
        aboveCap = aboveCap || ParseMt(rates[i]) > cap_;
    }
    // A rate above cap_ has passed the check only on a high bracket. The message informs that
    // articles without R40 will be held to the cap; saving goes on.
    if (aboveCap && lacksR40_)
        ui::MsgBox(r40Warning_, ui::vbInformation, QStringLiteral("Attention"));
    platform::db::RunInTransaction([this] { write(); });
    return true;
}

// Runs inside Save's transaction. The rule goes first because the article and bracket rows need
// its NUM.
void RemModEditor::write()
{
    const QString p = GetPrefixeRemiseSuivantMillesime(millesime_);
    const bool added = num_ == -1;
    platform::db::Recordset rule = added
        ? MainDb().OpenRecordset(QStringLiteral("SELECT * FROM %1REMMOD").arg(p), platform::db::dbOpenDynaset)
        : MainDb().OpenRecordset(QStringLiteral("SELECT * FROM %1REMMOD WHERE NUM=?").arg(p), platform::db::dbOpenDynaset, {num_});
    if (added)
        AddNewRec(rule);
    else
        EditRec(rule);
    SetField(rule, QStringLiteral("TRI"), number);
    SetField(rule, QStringLiteral("LIB"), title);
    SetField(rule, QStringLiteral("DTDEB"), start);
    SetField(rule, QStringLiteral("DTFIN"), end);
    UpdateRec(rule, false);
    if (added) {
        // After an AddNew the recordset is not on the new record, so the bookmark moves there to
        // read the NUM it was given. From then on num_ names a stored rule, and another Save edits
        // it instead of adding a second.
        rule.SetBookmark(rule.LastModified());
        num_ = platform::CLng(rule.Value(u"NUM"));
    }

    // Rows of articles still listed are left untouched and so keep the NUM by which Init orders
    // the list; the others are deleted, and missing ones inserted.
    QList<int> stored;
    platform::db::Recordset articles = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM %1REMMODART WHERE NUMREMMOD=?").arg(p), platform::db::dbOpenDynaset, {num_});
    for (; !articles.Eof(); articles.MoveNext()) {
        const int article = platform::CLng(articles.Value(u"NUMTAXENOT"));
        if (list1_.contains(article))
            stored.append(article);
        else
            DeleteRec(articles);
    }
    for (int article : list1_) {
        if (!stored.contains(article))
            MainDb().Execute(QStringLiteral("INSERT INTO %1REMMODART (NUMREMMOD, NUMTAXENOT) VALUES (?, ?)").arg(p), {num_, article});
    }

    QList<double> starts;
    for (int i = 0; i < shown_; ++i) {
        if (bound(i) <= 0)
            continue;
        // Records the starts being kept; the last loop deletes by this list.
        starts.append(bound(i));
        // Found again by its start as a number, whatever the decimal mark.
        platform::db::Recordset bracket = MainDb().OpenRecordset(
            QStringLiteral("SELECT * FROM %1REMMODTAUX WHERE NUMREMMOD=? AND TRDEB=?").arg(p), platform::db::dbOpenDynaset, {num_, bound(i)});
        if (bracket.Eof()) {
            AddNewRec(bracket);
            SetField(bracket, QStringLiteral("NUMREMMOD"), num_);
        } else {
            EditRec(bracket);
        }
        SetField(bracket, QStringLiteral("TRDEB"), bound(i));
        SetField(bracket, QStringLiteral("PRC"), ParseMt(rates[i]));
        UpdateRec(bracket, false);
    }
    // Removes brackets that are gone or whose start changed. If 300 000 becomes 350 000, the loop
    // above finds no such start and adds a row, and the 300 000 row is deleted here.
    platform::db::Recordset old = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM %1REMMODTAUX WHERE NUMREMMOD=?").arg(p), platform::db::dbOpenDynaset, {num_});
    for (; !old.Eof(); old.MoveNext()) {
        if (!starts.contains(ValueNumber(old.Value(u"TRDEB"))))
            DeleteRec(old);
    }
}

// Takes the texts as typed, without ValidControl, and leaves out rows with an empty bound.
QString RemModEditor::RuleText() const
{
    QList<RemiseTranche> brackets;
    for (int i = 0; i < shown_; ++i) {
        if (!bounds[i].trimmed().isEmpty())
            brackets.append({bound(i), ParseMt(rates[i])});
    }
    return RemModRuleText(brackets);
}

// Returns before touching caption when no article of the grid is selected; otherwise caption is
// set even if the dialog is cancelled, as the message below uses it too.
std::optional<RemModEvaluation> RemModEditor::Evaluate(QString& caption)
{
    const auto article = std::find_if(grid_.begin(), grid_.end(), [this](const Article& a) { return a.number == selectedArticle; });
    if (article == grid_.end())
        return std::nullopt;
    QuestionDialog& dialog = LoadDQuestDiv();
    dialog.init(36, false);
    dialog.SetTag(QStringLiteral("Text1(64)"), QStringLiteral("ASSREM"));
    dialog.SetMaxLength(QStringLiteral("Text1(64)"), 12);
    dialog.SetText(QStringLiteral("Label1(65)"), QStringLiteral("Montant de l'assiette objet de la remise"));
    caption = QStringLiteral("Evaluation de la règle appliquée à l'article ") + article->reference + QStringLiteral(" (") +
              GetLibDecretSuivantMillesime(millesime_, false) + u')';
    dialog.SetCaption(caption);
    dialog.ShowModal();
    const bool confirmed = dialog.retVal == 1;
    // The text has to be read before UnloadDQuestDiv, which ends the use of the dialog.
    const double base = confirmed ? ParseMt(dialog.Text(QStringLiteral("Text1(64)"))) : 0;
    UnloadDQuestDiv();
    if (!confirmed)
        return std::nullopt;
    const QString rule = RuleText();
    // The two calls differ only in the allowance argument: false holds the reduction to the cap,
    // r40 lifts it where the article permits. Without R40 both receive the same arguments.
    const RemiseTranchesResult held = CalcRemiseTranches(base, article->number, millesime_, rule, false, 0);
    const RemiseTranchesResult allowed = CalcRemiseTranches(base, article->number, millesime_, rule, article->r40, 0);
    if (held.reduction <= 0) {
        ui::MsgBox(QStringLiteral("Cette assiette ne donne lieu à aucune remise !"), ui::vbInformation, caption);
        return std::nullopt;
    }
    RemModEvaluation evaluation;
    evaluation.Init(base, held.emolument, held.reduction, held.detail, article->number, allowed.reduction, allowed.detail, millesime_);
    return evaluation;
}

} // namespace kvb
