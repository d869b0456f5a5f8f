#include "accounts/saving/cptcardwrite.h"

namespace kvb {

const CptCardBox* CptCardWrite::box(const QString& tag) const
{
    for (const CptCardBox& b : boxes) {
        if (b.tag == tag)
            return &b;
    }
    return nullptr;
}

CptCardBox* CptCardWrite::box(const QString& tag)
{
    for (CptCardBox& b : boxes) {
        if (b.tag == tag)
            return &b;
    }
    return nullptr;
}

QString CptCardWrite::text(const QString& tag) const
{
    const CptCardBox* b = box(tag);
    return b == nullptr ? QString() : b->text;
}

} // namespace kvb
