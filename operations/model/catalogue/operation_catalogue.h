#pragma once

#include <string>
#include <vector>

// The operations dialog's catalogue without any window: every page, the tree as it is stored
// and the pruning that decides what the user sees. Texts are UTF-8.
namespace fp::ops {

// The tags of the pages the dialog treats apart from the others; tags run 1 to kLastOperation.
enum PageTag : int {
    kErrorListPage = 15,
    kSentSequencePage = 47,
    kReceivedSequencePage = 57,
    kNotificationsPage = 80,  // listens on the PC2 link
    kLastOperation = 189,
};

// One page of the dialog. Operations reached from two tree nodes keep the caption of the first.
// Pages without a tree node have an empty caption.
struct OperationInfo {
    int tag;
    std::string caption;
    // What builds the page: a frame or page class, or a factory named for what it builds.
    // Empty for an operation this version cannot run.
    std::string pageClass;
    std::string pageName;
    // A service command page's command code and the parameters it starts with.
    std::string command{};
    std::string params{};
};

// A negative number marks a group; the others are page tags.
struct CatalogueNode {
    int number;
    std::string caption;
    std::vector<CatalogueNode> children;
};

// In tag order.
const std::vector<OperationInfo>& Operations();
const OperationInfo* FindOperation(int tag);

// The tree as designed, before pruning: 185 operation nodes.
const std::vector<CatalogueNode>& StoredCatalogue();

// The top group "Transakcje": the technician drives a document there command by command.
inline constexpr int kTransactionsGroup = -2;
// The operation's node lies under the top group numbered `group`.
bool InTopGroup(int tag, int group);

// "[" + number + "]" + caption
std::string StoredText(const CatalogueNode& node);

// What the dialog shows: hidden operations, unused groups and their contents removed.
std::vector<CatalogueNode> PruneCatalogue(std::vector<CatalogueNode> tree);

// The operations hidden by number, in the designer's order.
std::vector<int> HiddenOperationSet();

}  // namespace fp::ops
