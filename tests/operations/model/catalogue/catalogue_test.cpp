/*
 * Checks the stored operation catalogue tree, the flat table of operation pages and the pruning
 * that yields the dialog's tree. Small recursive helpers walk the tree: Tags gathers node numbers
 * in tree order, Outline renders whole trees as text through StoredText, and TopLevel finds a top
 * group by caption. The tests compare counts, captions and numbers, check that each tree tag has
 * exactly one page, check page names and chosen rows, and run PruneCatalogue on the stored tree
 * and on a small hand-made one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "operations/model/catalogue/operation_catalogue.h"

namespace {

using fp::ops::CatalogueNode;

// Operation numbers of the tree in tree order, a number once per node.
void CollectTags(const std::vector<CatalogueNode>& nodes, std::vector<int>& tags) {
    // A node with a negative number adds no tag, but its children are still walked, after it, so
    // tags come out in pre-order.
    for (const auto& node : nodes) {
        if (node.number >= 0) tags.push_back(node.number);
        CollectTags(node.children, tags);
    }
}

// Repeats are kept: a tag on two nodes appears twice.
std::vector<int> Tags(const std::vector<CatalogueNode>& nodes) {
    std::vector<int> tags;
    CollectTags(nodes, tags);
    return tags;
}

// "[n]caption{children}" for whole trees, so a mismatch shows where it is.
std::string Outline(const std::vector<CatalogueNode>& nodes) {
    std::string out;
    for (const auto& node : nodes) {
        // Siblings are separated by commas, and a node's children follow in braces, e.g.
        // "[-1]G{[1]a,[2]b}".
        if (!out.empty()) out += ",";
        out += fp::ops::StoredText(node);
        if (!node.children.empty()) out += "{" + Outline(node.children) + "}";
    }
    return out;
}

// Only the top level is searched. nullptr means no top group has that caption.
const CatalogueNode* TopLevel(const std::vector<CatalogueNode>& tree, const std::string& caption) {
    auto it = std::find_if(tree.begin(), tree.end(),
                           [&](const CatalogueNode& node) { return node.caption == caption; });
    return it == tree.end() ? nullptr : &*it;
}

TEST(StoredCatalogue, GroupsAndNodes) {
    const auto& tree = fp::ops::StoredCatalogue();
    // 185 counts tags with repeats, one for each node that has a number of 0 or more.
    EXPECT_EQ(Tags(tree).size(), 185u);

    std::vector<std::string> captions;
    std::vector<int> numbers;
    for (const auto& node : tree) {
        captions.push_back(node.caption);
        numbers.push_back(node.number);
    }
    EXPECT_EQ(captions,
              (std::vector<std::string>{
                  "Programowanie", "Transakcje", "Kasa", "Kasjerzy", "Baza danych", "Raporty",
                  "Kontrola", "Błędy", "Sekwencje", "Sterowanie", "Drukarka apteczna", "Bileterka",
                  "Taxi", "Dodatkowe", "Kosowo", "Online", "Testy", "VRAD", "SDF-3"}));
    // Groups run -1 to -16 in order, "Testy" is 91, and both "VRAD" and "SDF-3" carry -17, so
    // group numbers are not unique.
    EXPECT_EQ(numbers, (std::vector<int>{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13,
                                         -14, -15, -16, 91, -17, -17}));
    EXPECT_EQ(fp::ops::StoredText(tree.front()), "[-1]Programowanie");
    EXPECT_EQ(fp::ops::StoredText(tree.front().children.front()), "[1]Ustawienie zegara");

    std::vector<std::string> subgroups;
    for (const auto& group : tree)
        for (const auto& node : group.children)
            if (node.number < 0) {
                // Every nested group found carries -1.
                EXPECT_EQ(node.number, -1) << node.caption;
                subgroups.push_back(group.caption + "/" + node.caption);
            }
    EXPECT_EQ(subgroups, (std::vector<std::string>{
                             "Transakcje/Początek transakcji", "Transakcje/Pozycja paragonu",
                             "Transakcje/Akceptacja transakcji", "Raporty/Raport zmiany"}));
}

// Each tree tag must resolve to a page. Tags 130 and 145 sit on two nodes each, and every other
// tag on one.
TEST(Operations, EveryTreeTagHasItsPage) {
    std::map<int, int> nodesPerTag;
    for (int tag : Tags(fp::ops::StoredCatalogue())) ++nodesPerTag[tag];
    for (const auto& [tag, count] : nodesPerTag) {
        EXPECT_NE(fp::ops::FindOperation(tag), nullptr) << tag;
        EXPECT_EQ(count, tag == 130 || tag == 145 ? 2 : 1) << tag;
    }

    // The tree's pages and the four pages nobody can reach.
    EXPECT_EQ(fp::ops::Operations().size(), nodesPerTag.size() + 4);
    // These four have pages but no node, which is why the table holds the distinct tree tags plus
    // 4.
    for (int tag : {84, 90, 92, 99}) {
        EXPECT_EQ(nodesPerTag.count(tag), 0u) << tag;
        EXPECT_NE(fp::ops::FindOperation(tag), nullptr) << tag;
    }
    // These five numbers have no page.
    for (int tag : {0, 67, 68, 190, -1}) EXPECT_EQ(fp::ops::FindOperation(tag), nullptr) << tag;
}

TEST(Operations, PageNames) {
    std::set<std::string> names;
    for (const auto& page : fp::ops::Operations()) {
        // Six chars hold "TS", three digits and the terminator; tag 1 gives "TS001".
        char prefix[6];
        std::snprintf(prefix, sizeof prefix, "TS%03d", page.tag);
        // rfind starting at position 0 returns 0 only when the name begins with the prefix.
        EXPECT_EQ(page.pageName.rfind(prefix, 0), 0u) << page.pageName;
        // A name longer than five characters means something follows the prefix.
        EXPECT_GT(page.pageName.size(), 5u) << page.tag;
        EXPECT_TRUE(std::all_of(page.pageName.begin(), page.pageName.end(), [](unsigned char c) {
            return std::isalnum(c);
        })) << page.pageName;
        // insert's second member is false for a name already seen, so each page name must be
        // unique.
        EXPECT_TRUE(names.insert(page.pageName).second) << page.pageName;
    }
}

TEST(Operations, Rows) {
    // Each row gives a tag with its expected caption, class and page name. Tags 84 and 99 are
    // among the four with no node, and their caption and class are empty.
    struct {
        int tag;
        const char* caption;
        const char* pageClass;
        const char* pageName;
    } rows[] = {
        {1, "Ustawienie zegara", "TSetDateAndTimeFrame", "TS001UstawienieDatyIGodziny"},
        {74, "Parametry pracy drukarki", "TPrinterSettingsFrame", "TS074OpcjeDrukarki"},
        // First caption wins for the pages with two nodes.
        {145, "Programowanie nagłówka (urządzenia online)", "TPrintoutHeaderFrame",
         "TS145PrintoutHeader"},
        {130, "Biletowa", "TTicketLineFrame", "TS130TicketLine"},
        {15, "Wykaz błędów", "TErrorListFrame", "TS015ErrorList"},
        {112, "Informacje o wydruku", "PrintoutInfoPage", "TS112InformacjeOWydruku"},
        {47, "Sekwencja wysłana", "SentSequencePage", "TS047SekwencjaWyslana"},
        {84, "", "", "TS084BarCode"},
        {99, "", "", "TS099USBSpeedTest"},
    };
    for (const auto& row : rows) {
        const auto* page = fp::ops::FindOperation(row.tag);
        ASSERT_NE(page, nullptr) << row.tag;
        EXPECT_EQ(page->tag, row.tag);
        EXPECT_EQ(page->caption, row.caption) << row.tag;
        EXPECT_EQ(page->pageClass, row.pageClass) << row.tag;
        EXPECT_EQ(page->pageName, row.pageName) << row.tag;
    }
}

// A service command page is built from its row: the command and what it starts with.
TEST(Operations, ServiceCommandRowsNameTheirCommand) {
    int rows = 0;
    for (const auto& page : fp::ops::Operations()) {
        // Only ServiceCommandPage rows carry a command; every other row's command must be empty.
        if (page.pageClass != "ServiceCommandPage") {
            EXPECT_EQ(page.command, "") << page.tag;
            continue;
        }
        ++rows;
        EXPECT_FALSE(page.command.empty()) << page.tag;
    }
    EXPECT_GT(rows, 0);
    // For tags 49 and 79 the parameter strings are checked as well.
    EXPECT_EQ(fp::ops::FindOperation(49)->command, "*w");
    EXPECT_EQ(fp::ops::FindOperation(49)->params, "0;0;0;0;0;0");
    EXPECT_EQ(fp::ops::FindOperation(79)->params, "1;0;0");
}

TEST(PruneCatalogue, WhatTheDialogShows) {
    // Of the 185 stored tags, 94 remain after pruning.
    auto tree = fp::ops::PruneCatalogue(fp::ops::StoredCatalogue());
    EXPECT_EQ(Tags(tree).size(), 94u);

    for (const char* gone :
         {"Drukarka apteczna", "Bileterka", "Taxi", "Kosowo", "VRAD", "SDF-3", "Testy"})
        EXPECT_EQ(TopLevel(tree, gone), nullptr) << gone;
    auto tags = Tags(tree);
    // 91 is the top-level "Testy" node, which is gone with the other dropped groups.
    EXPECT_EQ(std::count(tags.begin(), tags.end(), 91), 0);

    const auto* database = TopLevel(tree, "Baza danych");
    ASSERT_NE(database, nullptr);
    // Only these two operations remain in the database group, in this order.
    EXPECT_EQ(Outline(database->children),
              "[173]Odczyt bazy towarowej,[20]Kontrola bazy towarowej");

    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree.front().number, -1);
    EXPECT_EQ(tree.front().caption, "Programowanie");
}

TEST(PruneCatalogue, HiddenOperations) {
    auto kept = Tags(fp::ops::PruneCatalogue(fp::ops::StoredCatalogue()));
    std::set<int> keptSet(kept.begin(), kept.end());
    auto hidden = fp::ops::HiddenOperationSet();
    // The set holds 65 distinct tags. Each one has a page, and none of them is left in the pruned
    // tree.
    EXPECT_EQ(std::set<int>(hidden.begin(), hidden.end()).size(), 65u);
    for (int tag : hidden) {
        EXPECT_NE(fp::ops::FindOperation(tag), nullptr) << tag;
        EXPECT_EQ(keptSet.count(tag), 0u) << tag;
    }
}

// A small tree that exercises the pruning rules without the stored catalogue.
TEST(PruneCatalogue, HandMadeTree) {
    std::vector<CatalogueNode> tree = {
        {-1,
         "Grupa",
         {
             {1, "Zostaje", {}},
             // Neighbours deleted one after the other: a walk that just went on would skip
             // the second.
             {19, "Usunięta", {}},
             {31, "Też usunięta", {}},
             {-1, "Podgrupa", {{60, "Głęboko", {}}, {120, "Też zostaje", {}}}},
         }},
        // A matching group goes with children that would stay on their own.
        {-2, "Taxi i reszta", {{7, "Paragon", {}}, {-1, "Pod", {{8, "Pozycja", {}}}}}},
        {-5, "Grupa z numerem z zestawu, ale ujemnym", {{2, "a]b", {}}}},
        // Hidden by number in the first pass, children included.
        {3, "Ukryta", {{9, "Dziecko", {}}}},
        {91, "Testy", {}},
        {-3, "Prawie Taxi", {{97, "Weryfikacja", {}}}},
        {-17, "SDF-3", {}},
    };
    // In this result, 19 and 31 are gone and 60 is gone while its subgroup keeps 120. "Taxi i
    // reszta" is gone whole, 2 stays under the -5 group, and 3 is gone with its child 9. 91 and
    // "SDF-3" are gone, and "Prawie Taxi" stays but loses 97, so it is printed without braces.
    EXPECT_EQ(Outline(fp::ops::PruneCatalogue(tree)),
              "[-1]Grupa{[1]Zostaje,[-1]Podgrupa{[120]Też zostaje}},"
              "[-5]Grupa z numerem z zestawu, ale ujemnym{[2]a]b},"
              "[-3]Prawie Taxi");
}

}  // namespace
