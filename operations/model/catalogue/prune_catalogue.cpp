// The three pruning passes the dialog runs over its tree when it is created. They work on the
// node texts, as the dialog does, so the number comes from the "[n]" prefix of a stored text.
#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "core/whole_number.h"
#include "operations/model/catalogue/operation_catalogue.h"

namespace fp::ops {

namespace {

constexpr std::array<int, 65> kHidden = {
    3,   5,   36,  38,  48,  61,  62,  75,  77,  78,  79,  81,  82,  83,  86,  89,  97,
    100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 113, 123, 128, 129, 130, 131,
    132, 133, 134, 135, 136, 137, 138, 143, 144, 146, 147, 148, 149, 150, 151, 153, 154,
    156, 157, 158, 162, 163, 164, 165, 166, 171, 174, 175, 177, 184, 187};

constexpr std::array<int, 8> kUnused = {5, 19, 31, 32, 60, 85, 91, 97};

constexpr std::array<std::string_view, 6> kUnusedGroups = {"Bileterka",         "Taxi", "Kosowo",
                                                           "Drukarka apteczna", "VRAD", "SDF-3"};

// A tree item as the dialog holds it: its text and, after the second pass, its number.
struct Item {
    std::string text;
    int number = 0;
    std::vector<Item> children;
};

Item FromNode(const CatalogueNode& node) {
    Item item{StoredText(node), 0, {}};
    for (const auto& child : node.children) item.children.push_back(FromNode(child));
    return item;
}

CatalogueNode ToNode(Item& item) {
    CatalogueNode node{item.number, std::move(item.text), {}};
    for (auto& child : item.children) node.children.push_back(ToNode(child));
    return node;
}

int StoredNumber(std::string_view text) {
    // The number after the "[" of the prefix; no number reads as 0.
    if (text.size() < 2) return 0;
    std::string_view digits = text.substr(1);
    return TakeWholeNumber<int>(digits).value_or(0);
}

std::string_view AfterPrefix(std::string_view text) {
    auto close = text.find(']');
    return close == std::string_view::npos ? text : text.substr(close + 1);
}

using Match = std::function<bool(const Item&)>;

// Deletes the first item in tree order that matches, together with its children.
bool DeleteFirst(std::vector<Item>& items, const Match& match) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (match(*it)) {
            items.erase(it);
            return true;
        }
        if (DeleteFirst(it->children, match)) return true;
    }
    return false;
}

// Each deletion starts the walk again from the first node, as the dialog does.
void DeleteAll(std::vector<Item>& items, const Match& match) {
    while (DeleteFirst(items, match)) {
    }
}

void MoveNumbers(std::vector<Item>& items) {
    for (auto& item : items) {
        item.number = StoredNumber(item.text);
        item.text = std::string(AfterPrefix(item.text));
        MoveNumbers(item.children);
    }
}

template <typename Set>
bool Contains(const Set& set, int n) {
    return std::find(set.begin(), set.end(), n) != set.end();
}

}  // namespace

std::vector<CatalogueNode> PruneCatalogue(std::vector<CatalogueNode> tree) {
    std::vector<Item> items;
    for (const auto& node : tree) items.push_back(FromNode(node));

    DeleteAll(items, [](const Item& item) { return Contains(kHidden, StoredNumber(item.text)); });
    MoveNumbers(items);
    DeleteAll(items, [](const Item& item) {
        if (item.number >= 0 && item.number <= 103 && Contains(kUnused, item.number)) return true;
        return std::any_of(kUnusedGroups.begin(), kUnusedGroups.end(),
                           [&](std::string_view group) { return item.text.starts_with(group); });
    });

    std::vector<CatalogueNode> pruned;
    for (auto& item : items) pruned.push_back(ToNode(item));
    return pruned;
}

std::vector<int> HiddenOperationSet() {
    return {kHidden.begin(), kHidden.end()};
}

}  // namespace fp::ops
