// The field catalogue of the CSN annual form ("Fiche annuelle C.S.N."): each stored field's number
// (kept in FICCSN as "L" + number), page, kind, caption, alignment, width and whether its value is
// carried over into the next year, in the window's order.
#pragma once

#include <QString>

#include <vector>

namespace kvb {

// The pages in tab order.
enum class CsnPage { Volet1 = 0, Volet2 = 1, Volet3 = 2, Volets45 = 3, Volets67 = 4 };
constexpr int csnPageCount = 5;

enum class CsnKind { Text, Option };
enum class CsnAlign { Left = 0, Right = -1, Centre = -2 };

struct CsnField {
    int number = 0;
    CsnPage page = CsnPage::Volet1;
    CsnKind kind = CsnKind::Text;
    QString caption;
    CsnAlign align = CsnAlign::Left;
    int maxLength = 0; // 0: no limit
    bool carried = false;
};

// The office types, one option each, L17 … L23.
constexpr int csnIndividuel = 17;
constexpr int csnScpIr = 18;
constexpr int csnScpIs = 19;
constexpr int csnSdn = 20;
constexpr int csnSelafa = 21;
constexpr int csnSelarl = 22;
constexpr int csnSelca = 23;

// The six notaries' rows of Cadre D, their Cadre D' and Volet 3 rows, and the two Cadre E rows.
constexpr int csnNotaryRows = 6;
constexpr int CsnNotaryBase(int row) { return 71 + 10 * (row - 1); }     // "Code CSN"; +1 the name
constexpr int CsnChangesBase(int row) { return 141 + 10 * (row - 1); }   // Cadre D'
constexpr int CsnVolet3Base(int row) { return 301 + 10 * (row - 1); }    // the name; +1 … +7 amounts
constexpr int CsnHolderBase(int row) { return 130 + 5 * (row - 1); }    // Cadre E

// Volet 3 amount columns, as offsets from the row's base.
constexpr int csnTaxePro = 1;
constexpr int csnCotisations = 2;
constexpr int csnCapital = 3;
constexpr int csnProfitShare = 4;
constexpr int csnInterets = 5;
constexpr int csnBeneficeDistribuable = 6;
constexpr int csnRemunerations = 7;

const std::vector<CsnField>& CsnFields();
const CsnField* FindCsnField(int number);
QString CsnCode(int number);

} // namespace kvb
