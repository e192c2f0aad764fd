// What every catalogue page sends decodes to a named command: a page whose command the name
// table lacks shows up here as "nieznany rozkaz", and the table's titles are the catalogue's.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/command_names.h"
#include "core/framing.h"
#include "core/notation.h"
#include "core/traffic_decoder.h"
#include "operations/model/catalogue/operation_catalogue.h"
#include "tests/operations/packets/dry_run_fixture.h"

namespace {

using fp::traffic::ChecksumState;

class DecodedPages : public optest::DryRunFixture {};

// Pages whose default packets share their code and form with another page's.
const std::map<int, int> kSameCommandAs = {
    {5, 21},    // the unique number is read from the full status of "Informacje kasowe"
    {89, 75},   // the console test sends the tunnelling page's "^x"
    {110, 83},  // the Kosovo graphic sends the graphic header's "^f"
};

// Pages whose builders refuse empty controls (a file, a picture, a NIP, certificate data);
// their packets are decoded by the builder tables in core.
const std::set<int> kRefuseEmptyControls = {3, 116, 125, 151, 157};
// Pages the tree never offers.
const std::set<int> kWithoutTreeNode = {84, 90, 92, 99};

TEST_F(DecodedPages, EveryPageSendsNamedCommandsWithRightChecksums) {
    int decoded = 0;
    for (const fp::ops::OperationInfo& page : fp::ops::Operations()) {
        const auto result = DryRun({"--packets", std::to_string(page.tag)});
        if (kRefuseEmptyControls.contains(page.tag) || kWithoutTreeNode.contains(page.tag)) {
            EXPECT_NE(result.exitCode, 0) << "page " << page.tag << " now builds: test it here";
            continue;
        }
        if (result.exitCode != 0) {
            ADD_FAILURE() << "page " << page.tag << ": " << result.err;
            continue;
        }
        std::istringstream lines(result.out);
        for (std::string line; std::getline(lines, line);) {
            SCOPED_TRACE("page " + std::to_string(page.tag) + ": " + line);
            const std::size_t tab = line.find('\t');
            ASSERT_NE(tab, std::string::npos);
            const unsigned options = static_cast<unsigned>(std::stoul(line.substr(0, tab)));
            const std::string body = fp::TextToSequence(line.substr(tab + 1));
            // The sent sequence page sends what the user typed.
            if (body.empty() || page.tag == fp::ops::kSentSequencePage) continue;
            const auto frame =
                fp::traffic::DecodeFrame(fp::FrameForSend(body, options, fp::ProtocolKind::Native),
                                         fp::traffic::Direction::ToPrinter);
            EXPECT_TRUE(frame.known) << fp::traffic::ExplainText(frame);
            if ((options & fp::opt::Checksum) && (options & fp::opt::Wrap)) {
                EXPECT_EQ(frame.checksum, ChecksumState::Right);
            }
            if (frame.page != 0) {
                const auto same = kSameCommandAs.find(page.tag);
                EXPECT_EQ(frame.page, same == kSameCommandAs.end() ? page.tag : same->second);
            }
            ++decoded;
        }
    }
    EXPECT_GT(decoded, 0);  // the dry runs ran at all
}

TEST(CommandNameTitles, AreTheCatalogueCaptions) {
    for (const fp::names::CommandName& name : fp::names::CommandNames()) {
        if (name.page == 0) continue;
        const fp::ops::OperationInfo* page = fp::ops::FindOperation(name.page);
        ASSERT_NE(page, nullptr) << name.code;
        EXPECT_EQ(name.title, page->caption) << name.code << " page " << name.page;
    }
}

}  // namespace
