// One reduction rule of a tariff as its editor DRemModTaux holds it: number, title, period, up to
// ten brackets of the base with their rates, and the articles it applies to. A rule that a fee
// note used is locked: only its articles and its end date change, until a technician unlocks it.
// Nothing is written before Save.
#pragma once

#include "fees/reductions/remmodevaluation.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace kvb {

class RemModEditor {
public:
    static constexpr int kBrackets = 10;

    // The boxes the editor checks: "Intitulé", "Applicable du", "au", a bracket's start
    // ("Tranche d'assiette supérieure à") or rate ("% de remise") of a row.
    enum class Box { Number, Title, Start, End, Bound, Rate, ArticleToAdd };
    struct BoxRef {
        Box box;
        int row = 0;
    };

    // One article of the grid.
    struct Article {
        int number = 0; // NUMTAXENOT
        QString reference;
        QString tab5;
        QString label;
        QString reduction; // "max 10%", "max 40%" or ""
        bool r10 = false;
        bool r40 = false;
    };

    // Rule num (-1 for a new one) of the tariff (1 or 2).
    void Init(int num, int millesime);
    // The first activation tells that a rule already used is locked, and locks it.
    void FirstActivation();

    int Num() const { return num_; }
    int Millesime() const { return millesime_; }
    double Cap() const { return cap_; } // tests alone: the tests read the rule's cap
    const QString& Caption() const { return caption_; }
    const QString& R40Warning() const { return r40Warning_; } // tests alone: the tests read the warning's text

    // The texts of the boxes, as the window shows and types them.
    QString number;
    QString title;
    QString start;
    QString end;
    std::array<QString, kBrackets> bounds;
    std::array<QString, kBrackets> rates;
    // The brackets shown: rows 0 to ShownRows() - 1.
    int ShownRows() const { return shown_; }
    // The current bracket (the row whose box had the focus last).
    int current = 0;

    // Bounds, rates, title, start date and bracket buttons may change.
    bool ModifAllowed() const { return modifAllowed_; }
    void AllowModif(bool allowed) { modifAllowed_ = allowed; }
    bool Locked() const { return !modifAllowed_; }
    // "Modifier...": shown once the rule is locked; a technician unlocks it.
    bool UnlockShown() const { return unlockShown_; }
    void Unlock();

    // The bracket buttons; the row to give the focus, or nullopt when refused (told).
    std::optional<int> AddBracket();
    std::optional<int> InsertBracket();
    // The box to give the focus afterwards.
    BoxRef DeleteBracket();

    // The check of one box; the text is normalised. False with the reason in message.
    bool ValidControl(BoxRef ref, QString& message);

    // The articles, sorted by ORDRE; the selected one is the current row of the grid (0 none).
    const QList<Article>& Articles() const { return grid_; }
    int selectedArticle = 0;
    // Appends the chosen articles that the tariff computes (one typed by hand is refused, told
    // when it was the only one chosen); the last added becomes the selected one.
    void AddArticles(const QList<int>& numbers);
    // Removes the selected article, unless the rule is locked and a note holds a reduction on it
    // (told). False when refused.
    bool RemoveArticle();

    // No listed article in another rule of an overlapping period; each conflict asks whether to
    // drop the article from this rule.
    bool ValidListART();

    // Checks every box, the overlaps, then writes the rule, its articles and its brackets as one
    // whole. False (nothing written) with the box to give the focus, when one was refused.
    bool Save(BoxRef& focus);

    // The rule's text as the shown brackets stand, saved or not.
    QString RuleText() const;
    // The evaluation of the rule on the selected article for a base asked in the question
    // dialog; nullopt when cancelled or when the base gives no reduction (told).
    std::optional<RemModEvaluation> Evaluate(QString& caption);

private:
    void fillGrid(int select);
    // The rule, its articles and its brackets as the boxes hold them.
    void write();
    void removeBracket(int row);
    double bound(int row) const;

    int num_ = -1;
    int millesime_ = 1;
    double cap_ = 10;
    double firstBound_ = 150000;
    QString caption_;
    QString r40Warning_;
    QString loadedEnd_;
    int shown_ = 1;
    bool modifAllowed_ = true;
    bool techUnlocked_ = false;
    bool unlockShown_ = false;
    bool lacksR40_ = false;
    QList<int> list1_; // the articles in the order they were listed
    QList<Article> grid_;
};

} // namespace kvb
