#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fpdemo {

// One node of the demo's command tree: a group (empty Method) or a command.
class TCommand {
public:
    // "Method|Caption", or one text that is both; a group descriptor starts with "|".
    TCommand(const std::string& data, const TCommand* parent);

    const std::string& Method() const { return method_; }
    const std::string& Caption() const { return caption_; }
    const TCommand* Parent() const { return parent_; }

private:
    std::string method_;
    std::string caption_;
    const TCommand* parent_;
};

// All nodes in creation order, which is also the tree order; owns them.
class TCommands {
public:
    const TCommand& Add(const std::string& data, const TCommand* parent);
    std::size_t Count() const { return items_.size(); }
    const TCommand& operator[](std::size_t index) const { return *items_[index]; }
    // The first command (not group) with this handler name, or null.
    const TCommand* FindMethod(const std::string& method) const;

private:
    std::vector<std::unique_ptr<TCommand>> items_;
};

// Group modes of AddCommandGroup.
enum class GroupMode { TopLevel = 0, Nested = 1, Continue = 2 };

// Builds the catalogue with the stack of open groups.
class CatalogueBuilder {
public:
    explicit CatalogueBuilder(TCommands& commands) : commands_(commands) {}
    void AddCommandGroup(const std::string& group, GroupMode mode,
                         const std::vector<std::string>& items);

private:
    TCommands& commands_;
    std::vector<const TCommand*> stack_;
};

void BuildCommandCatalogue(TCommands& commands);

}  // namespace fpdemo
