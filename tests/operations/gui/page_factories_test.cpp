// The catalogue is the one binding of an operation to its page: every row is built from the
// name it gives, and every page the families register is named by a row.
#include <gtest/gtest.h>

#include <QStackedWidget>
#include <map>
#include <set>

#include "frameio/collecting_engine.h"
#include "operations/frame_pages.h"
#include "operations/frames/base/basic_frame.h"
#include "operations/model/catalogue/operation_catalogue.h"
#include "operations/operation_pages.h"

namespace fpservice {
namespace {

TEST(PageFactories, EveryRowBuildsThePageItNamesAndEveryPageHasARow) {
    std::set<std::string> named;
    for (const auto& row : fp::ops::Operations()) {
        SCOPED_TRACE(row.tag);
        QStackedWidget stack;
        fp::ops::CollectingEngine engine;
        OperationPages pages(&stack, engine, row.tag);
        named.insert(row.pageClass);
        if (row.pageClass.empty()) {
            // An operation this version cannot run says so on its page, and has no packets.
            EXPECT_EQ(pages.Source(row.tag), nullptr);
        } else if (row.pageClass == "SentSequencePage") {
            EXPECT_NE(pages.SentSequence(), nullptr);
        } else {
            EXPECT_TRUE(PageFactories().contains(row.pageClass)) << row.pageClass;
            ASSERT_NE(pages.Frame(row.tag), nullptr) << row.pageClass;
        }
    }
    for (const auto& [name, factory] : PageFactories())
        EXPECT_TRUE(named.contains(name)) << name << " is registered but no row names it";
}

// Each frame keeps its inputs in a section of the settings file named after its class; the
// names are in the users' files, so they stay as they are and never collide.
TEST(PageFactories, EachFrameHasItsOwnSettingsSection) {
    QStackedWidget stack;
    fp::ops::CollectingEngine engine;
    OperationPages pages(&stack, engine);
    std::map<std::string, int> sections;
    for (const auto& [tag, frame] : pages.Frames()) {
        if (!frame->RemembersInputs()) continue;
        const auto [at, added] = sections.emplace(frame->SettingsSection(), tag);
        EXPECT_TRUE(added) << "pages " << at->second << " and " << tag << " share " << at->first;
    }
    const struct {
        int tag;
        const char* section;
    } kept[] = {
        {14, "CashFrame"},           {33, "CashierLoginFrame"}, {60, "TimeMeasurePage"},
        {21, "CashInformationPage"}, {130, "TicketLineFrame"},  {186, "EFTFrame"},
    };
    for (const auto& k : kept) EXPECT_EQ(pages.Frame(k.tag)->SettingsSection(), k.section);
}

}  // namespace
}  // namespace fpservice
