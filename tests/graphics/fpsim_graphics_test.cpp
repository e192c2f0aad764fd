// Headers and graphics programmed into fpsim and read back through the model's packets, and
// the printer-type detection against each printer fpsim can pose as.

#include <gtest/gtest.h>

#include "core/framing.h"
#include "core/graphic_data.h"
#include "core/graphic_packets.h"
#include "core/reply_check.h"
#include "graphics/model/header_packet.h"
#include "graphics/model/printing_devices.h"
#include "tests/graphics/header_fixture.h"
#include "tests/simulator/sim_harness.h"

namespace {

using fp::ProtocolKind;
using simtest::AsGiven;
using simtest::Port;
using simtest::ReplyBody;
using simtest::SimProcess;
namespace gfx = fp::gfx;
namespace opt = fp::opt;

// Starts the simulator with the given arguments and opens its pty as the port, and every exchange
// uses the native protocol.
class SimLink {
public:
    explicit SimLink(std::vector<std::string> args = {"--no-tcp"})
        : sim_(std::move(args), AsGiven()), port_(Port::OpenPty(sim_.PtyPath())) {}

    void Send(const std::string& body) { port_.Send(body, opt::ChecksumAndWrap, Kind()); }
    // The framed reply as it came.
    std::string AskFramed(const std::string& body) {
        Send(body);
        return port_.ReadFrame(Kind());
    }
    // The reply's body with its checksum checked and removed.
    std::string Ask(const std::string& body) {
        fp::ReplyChecksumCheck check = fp::CheckReplyChecksum(ReplyBody(Kind(), AskFramed(body)));
        EXPECT_TRUE(check.ok) << check.body;
        return check.body;
    }
    // The command goes out framed but without a checksum, and the reply body comes back unchecked.
    std::string AskPlain(const std::string& body) {
        port_.Send(body, opt::Wrap, Kind());
        return ReplyBody(Kind(), port_.ReadFrame(Kind()));
    }
    // Writes a single ENQ byte (0x05) and returns the one-byte answer.
    std::string Enq() {
        port_.Write("\x05");
        return port_.ReadBytes(1);
    }

private:
    static ProtocolKind Kind() { return ProtocolKind::Native; }
    // Declared before port_ because port_'s initializer reads sim_.PtyPath(), and members are
    // built in declaration order.
    SimProcess sim_;
    Port port_;
};

TEST(FpsimHeader, AHeaderProgrammedWithItsPacketReadsBackTheSame) {
    using gfx::FieldKind;
    gfx::TPrintoutHeader header = fptest::ValidHeader();
    // The literal is split after each hex escape, because a hex escape would otherwise take the
    // following letters as more hex digits.
    fptest::Fill(header.Line(0), {{FieldKind::TaxPayerName,
                                   "Zak\xB3"
                                   "ad \xA3"
                                   "\xF3"
                                   "dzki"},
                                  {FieldKind::Other, "s.c."}});
    header.Line(0).alignment = gfx::LineAlignment::Center;
    header.Line(0).attributes = gfx::attr::HeaderFont | gfx::attr::Inverse;
    fptest::Fill(header.Line(3), {{FieldKind::Street, "Piotrkowska"}, {FieldKind::Building, "12"}});
    header.Line(3).alignment = gfx::LineAlignment::Right;

    SimLink link;
    // Sent without reading a reply; the read-back request below gets the framed answer.
    link.Send(gfx::BuildHeaderPacket(header, fp::PrinterCharset::Mazovia));
    gfx::TPrintoutHeader back;
    gfx::ParseHeaderReply(link.AskFramed(std::string(gfx::kReadHeaderRequest)),
                          fp::PrinterCharset::Mazovia, back);
    for (int i = 0; i < gfx::kHeaderLines; ++i) {
        const gfx::TPrintoutHeaderLine& want = header.Line(i);
        const gfx::TPrintoutHeaderLine& got = back.Line(i);
        EXPECT_EQ(got.Text(), want.Text()) << i;
        EXPECT_EQ(got.alignment, want.alignment) << i;
        EXPECT_EQ(got.attributes, want.attributes) << i;
        ASSERT_EQ(got.fields.size(), want.fields.size()) << i;
        // Only the kind of each field is compared here, since the line's text is already checked
        // as a whole.
        for (std::size_t f = 0; f < want.fields.size(); ++f) {
            EXPECT_EQ(got.fields[f].Kind(), want.fields[f].Kind()) << i << " " << f;
        }
    }
    EXPECT_NO_THROW(back.Check());
}

gfx::MonoBitmap Pattern(int width, int height) {
    gfx::MonoBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.SetBlack(x, y, (x * 7 + y * 3) % 5 == 0);
    }
    return bitmap;
}

TEST(FpsimGraphics, AGraphicIsProgrammedInChunksAndReadBackBitForBit) {
    // 100 x 10: 268 characters, three chunks; one classic and one online device.
    for (const gfx::GraphicDeviceId device :
         {gfx::GraphicDeviceId::Trivele106, gfx::GraphicDeviceId::TrivelOnline}) {
        const gfx::GraphicDevice& form = gfx::GraphicDeviceOf(device);
        const gfx::MonoBitmap picture = Pattern(100, 10);
        SimLink link;
        link.Send(gfx::DeleteGraphicPacket(form, "12"));
        const std::vector<std::string> packets =
            gfx::ProgramGraphicPackets(form, "12", gfx::GraphicDataText(picture));
        ASSERT_EQ(packets.size(), 3u);
        for (const std::string& packet : packets) {
            link.Send(packet);
            // Each chunk is acknowledged through ENQ before the next chunk is sent.
            EXPECT_NO_THROW(gfx::CheckGraphicChunkAccepted(link.Enq())) << form.caption;
        }

        gfx::GraphicReader reader(form, "12");
        // The ten-round cap turns a reader that never finishes into a failed assertion instead of
        // an endless loop.
        for (int round = 0; round < 10 && !reader.Finished(); ++round) {
            reader.Accept(link.Ask(reader.NextRequest()));
        }
        ASSERT_TRUE(reader.Finished());
        EXPECT_EQ(gfx::ParseGraphicData(reader.Data()), picture) << form.caption;

        const std::string checksum =
            gfx::ParseGraphicChecksumReply(link.Ask(gfx::ReadGraphicChecksumRequest(form, "12")));
        // Only the checksum's length is checked, 8 characters, not its value.
        EXPECT_EQ(checksum.size(), 8u) << form.caption;

        // Programming over a stored graphic is refused: the ENQ says so.
        link.Send(packets.front());
        EXPECT_THROW(gfx::CheckGraphicChunkAccepted(link.Enq()), fp::Error);
    }
}

// Returns what follows the first occurrence of code, or an empty string when code is absent. For
// example, After("x#R12", "#R") gives "12".
std::string After(const std::string& reply, const std::string& code) {
    const std::size_t at = reply.find(code);
    return at == std::string::npos ? std::string() : reply.substr(at + code.size());
}

TEST(FpsimDeviceModels, EveryDetectionBranchCanBeReached) {
    struct Case {
        const char* model;
        std::optional<int> online;
        std::optional<int> classic;
        std::optional<int> editor;
        bool windows;
        std::optional<gfx::GraphicDeviceId> graphicDevice;
    };
    using enum gfx::GraphicDeviceId;
    const Case cases[] = {
        {"trivel-online", 0, 8, 8, false, TrivelOnline},
        {"trivel-online-44", 1, 9, 9, false, TrivelOnline},
        {"trivel-ii-online", 0, 8, 8, false, TrivelIIOnline},
        {"mirtel-online", 2, 10, 10, false, MirtelOnline},
        {"savek-online", 2, 10, 10, false, SavekOnline},
        {"darven", 2, 10, 10, true, std::nullopt},
        {"orvell", std::nullopt, 6, 6, false, Orvell},
        {"savek", std::nullopt, 7, 7, false, Savek},
        {"mirtel-4", 2, 10, 10, false, std::nullopt},
        {"trivele-1.06", 0, 8, 8, false, Trivele106},
        {"trivele-2.03", 0, 8, 8, false, Trivele203},
        {"trivele", 0, 8, 8, false, Trivele301},
        {"talmor", std::nullopt, 1, 1, false, std::nullopt},
        {"dp630", std::nullopt, 0, 0, false, std::nullopt},
        {"citiz", 1, 9, 9, false, std::nullopt},
        {"unknown", std::nullopt, std::nullopt, std::nullopt, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SimLink link({"--no-tcp", "--model", c.model});
        // Each lambda sends one query and keeps what follows its reply code. "#v" and "1$v" go
        // through AskPlain without a checksum, while "3$i" is checksum-checked through Ask.
        const gfx::DeviceAnswers ask{
            [&] { return After(link.AskPlain("#v"), "#R"); },
            [&] { return After(link.AskPlain("1$v"), "#V"); },
            [&] { return After(link.Ask("3$i"), "$I"); },
        };
        // Online detection also reports the Windows code page, which only "darven" expects, and a
        // nullopt index expects no match in that list.
        const gfx::DetectedType online = gfx::DetectPrinterType(gfx::TypeList::Online, ask);
        EXPECT_EQ(online.index, c.online) << c.model;
        EXPECT_EQ(online.windowsCodePage, c.windows) << c.model;
        EXPECT_EQ(gfx::DetectPrinterType(gfx::TypeList::Classic, ask).index, c.classic) << c.model;
        EXPECT_EQ(gfx::DetectPrinterType(gfx::TypeList::Editor, ask).index, c.editor) << c.model;
        EXPECT_EQ(gfx::GraphicDeviceFromName(ask.name()), c.graphicDevice) << c.model;
    }
}

}  // namespace
