#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/money.h"

namespace fpsim {

// An article of the numbered article database; texts as received.
struct Article {
    std::string name;
    std::string shortName;
    std::string description;
    std::size_t rate = 0;
    fp::Money price = 0;
};

// The numbered article database ("$k" commands) and where its read stands.
struct ArticleDatabase {
    static constexpr std::size_t kCapacity = 1000;
    static constexpr long kMaxNumber = 99999;
    static constexpr int kPriceDecimals = 2;

    std::map<long, Article> items;
    // The read in progress: the last number sent and the end of its range.
    bool reading = false;
    std::optional<long> readLast;
    long readFrom = 0;
    long readTo = 0;
};

}  // namespace fpsim
