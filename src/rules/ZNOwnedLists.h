#pragma once
// The player's record lists as plain vectors: a list a damaged or unseeded save lacks
// reads as empty, and one that is about to gain a record is made first.
#include "data/GDERecords.h"

#include <memory>
#include <vector>

namespace owned {

template <class R> const std::vector<std::shared_ptr<R>>& view(const GDERecordList<R>& list) {
    static const std::vector<std::shared_ptr<R>> none;
    return list ? *list : none;
}

template <class R> std::vector<std::shared_ptr<R>>& make(GDERecordList<R>& list) {
    if (!list) list = std::make_shared<std::vector<std::shared_ptr<R>>>();
    return *list;
}

inline const std::vector<std::shared_ptr<GDEHeroData>>& heroes(const GDEPlayerData& p) { return view(p.heroesOwned); }

}  // namespace owned
