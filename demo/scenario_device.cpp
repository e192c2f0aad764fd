/*
 * Registers the device commands: raw packets, beep, paper feed, display text, the cash drawer, the
 * printer menu and exchanges over the printer's second computer port. Each registered lambda
 * builds a fresh DeviceScenarios around the demo and its printer and calls one member. That member
 * reports through ShowTestResult and adds a hint line when a needed device does not answer. The
 * raw exchanges call ResetPort first and send packets built by Packet.
 */
#include <chrono>
#include <string>
#include <thread>

#include "demo/scenarios.h"
#include "demo/second_port.h"
#include "demo/test_result.h"
#include "printerlib/text_codec.h"

namespace fpdemo {

namespace {

constexpr const char* kNeedsSecondPort =
    "   (this exchange needs a printer answering on its second computer port, PC2)";
constexpr const char* kNeedsDisplay =
    "   (this needs a customer or external display on the printer)";

// Replaces each ESC byte with the text <ESC> so packets show readably in the output.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\x1b' ? std::string("<ESC>") : std::string(1, c);
    return out;
}

void Wait100ms() {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// Holds only references to the demo and the printer, so it is cheap to build for each run.
class DeviceScenarios {
public:
    DeviceScenarios(DemoScenarios& demo, fplib::IAXOFiscalPrinter& fp) : demo_(demo), FP(fp) {}

    void Send();
    void SendAndRead();
    void Beep() { Report(FP.Beep(), "Beep"); }
    void Feed() { Report(FP.Feed(10), "Feed"); }
    void FeedEx() { Report(FP.FeedEx(10, true), "FeedEx"); }
    void DisplayText();
    void OpenDrawer() { Report(FP.OpenDrawer(0), "OpenDrawer"); }
    void CheckDrawer();
    void ReadDrawerOpenCounter();
    void ResetDrawerOpenCounter();
    void OpenMenu();
    void PC2ToECRPC();
    void ECRPCToPC2();

private:
    void ECRPCToPC2Exchange();
    void Report(bool ok, const std::string& text) { demo_.ShowTestResult(ok, text); }

    DemoScenarios& demo_;
    fplib::IAXOFiscalPrinter& FP;
};

// Sends 257 packets one after another, with no reply read and no report: an opening one, 255 item
// lines numbered 1 to 255, and a closing one.
void DeviceScenarios::Send() {
    FP.ResetPort();
    FP.Send(FP.Packet("1$h", true, true));
    for (int i = 1; i <= 255; ++i)
        FP.Send(FP.Packet("1$lTowar " + std::to_string(i) + "\r1szt\rA/1/1/", true, true));
    // The cashier field ends with a CR, as in every closing.
    FP.Send(FP.Packet("1;0;0;0;0;0$e00A\r255/255/0/", true, true));
}

void DeviceScenarios::SendAndRead() {
    FP.ResetPort();
    const std::string packet = FP.Packet("#n", true, true);
    std::string reply;
    // Read is tried only when Send succeeded, so one failure reports the whole exchange as failed.
    const bool ok = FP.Send(packet) && FP.Read(reply, 1024, "\\");
    if (ok) {
        Report(true, "SendAndRead\r\n   Send: " + Escaped(packet) +
                         "\r\n   Read: " + Escaped(reply) + "\r\n");
    } else {
        Report(false, "SendAndRead");
    }
}

void DeviceScenarios::DisplayText() {
    struct Line {
        int display;
        const char* text;
        int line;
        bool scroll;
        const char* report;
    };
    // Display 1 is the operator's, 2 the customer's and 4 the external one, as the report texts
    // name them; the external display gets two lines, the second with scroll on.
    for (const Line& l :
         {Line{1, "Wyświetlacz obsługi", 1, false, "DisplayTextEx - ofpdinOperator"},
          Line{2, "Wyświetlacz klienta", 1, false, "DisplayTextEx - ofpdinCustomer"},
          Line{4, "Linia nr 1", 1, false, "DisplayTextEx - ofpdinExternal, Line 1"},
          Line{4, "Linia nr 2", 2, true, "DisplayTextEx - ofpdinExternal, Line 2, Scroll"}}) {
        const bool ok = FP.DisplayTextEx(l.display, l.text, l.line, l.scroll);
        Report(ok, l.report);
        // A failure on the operator display gets no hint; the other displays add the display hint.
        if (!ok && l.display != 1) demo_.AddLine(kNeedsDisplay);
    }
}

void DeviceScenarios::CheckDrawer() {
    // -1 stays when CheckDrawer leaves it unset and prints no state line; 0, 1 and 2 each print
    // one.
    int status = -1;
    Report(FP.CheckDrawer(0, status), "CheckDrawer");
    switch (status) {
        case 0: demo_.AddLine("Stan szuflady: OTWARTA"); break;
        case 1: demo_.AddLine("Stan szuflady: ZAMKNIĘTA"); break;
        case 2: demo_.AddLine("Stan szuflady: NIE OBSŁUGIWANE"); break;
        default: break;
    }
}

void DeviceScenarios::ReadDrawerOpenCounter() {
    int counter = 0;
    if (FP.ReadDrawerOpenCounter(0, counter)) {
        Report(true, "ReadDrawerOpenCounter:\r\n   " + std::to_string(counter));
    } else {
        Report(false, "ReadDrawerOpenCounter");
    }
}

void DeviceScenarios::ResetDrawerOpenCounter() {
    // Reading before and after shows the reset's effect.
    ReadDrawerOpenCounter();
    Report(FP.ResetDrawerOpenCounter(0), "ResetDrawerOpenCounter");
    ReadDrawerOpenCounter();
}

void DeviceScenarios::OpenMenu() {
    struct Kept {
        int number;
        std::optional<std::string> value;
    };
    // Each option's old value is kept only when its read succeeds, and only such options are
    // written back after the menu.
    Kept kept[] = {{138, std::nullopt}, {139, std::nullopt}};
    const char* values[] = {"1", "5"};
    auto option = FP.CreateOption();
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(kept[i].number);
        const bool read = FP.ReadOption(kept[i].number, *option);
        Report(read, "ReadOption " + n);
        if (!read) continue;
        kept[i].value = option->value;
        option->value = values[i];
        Report(FP.WriteOption(*option), "WriteOption " + n);
    }
    // The longer timeout covers only OpenMenu; the previous one is put back right after.
    const int timeout = FP.Timeout;
    FP.Timeout = 10000;
    Report(FP.OpenMenu(), "OpenMenu");
    FP.Timeout = timeout;
    for (const Kept& k : kept) {
        if (!k.value) continue;
        // The one option object is reused, so its number is set again before each write-back.
        option->number = k.number;
        option->value = *k.value;
        Report(FP.WriteOption(*option), "WriteOption " + std::to_string(k.number));
    }
}

// Each step runs only when the previous one succeeded: the packet, a 100 ms pause, the ENQ byte,
// then a one-byte read. Any failure adds the second-port hint.
void DeviceScenarios::PC2ToECRPC() {
    FP.ResetPort();
    const std::string packet = FP.Packet("^h", true, true);
    bool ok = FP.Send(packet);
    Report(ok, "PC2 -> PC\r\n   Send: " + fplib::BytesToPrintable(packet) + "\r\n");
    if (ok) {
        Wait100ms();
        ok = FP.Send("\x05");
        Report(ok, "   Send: " + fplib::BytesToPrintable("\x05") + "\r\n");
    }
    if (ok) {
        std::string reply;
        ok = FP.Read(reply, 1, "");
        Report(ok, "   Read: " + fplib::BytesToPrintable(reply) + "\r\n");
    }
    if (!ok) demo_.AddLine(kNeedsSecondPort);
}

void DeviceScenarios::ECRPCToPC2() {
    // Silence on the second port is what this exchange mostly meets: the hint comes before the
    // scenario stops.
    try {
        ECRPCToPC2Exchange();
    } catch (const ScenarioStopped&) {
        demo_.AddLine(kNeedsSecondPort);
        // Rethrown so the scenario still stops after the hint.
        throw;
    }
}

// Sends the second-port message and reads one byte, then after 100 ms sends ENQ and reads one
// more; each step needs the one before it.
void DeviceScenarios::ECRPCToPC2Exchange() {
    FP.ResetPort();
    const std::string message = SecondPortMessage();
    bool ok = FP.Send(message);
    Report(ok, "PC -> PC2\r\n   Send: " + fplib::BytesToPrintable(message) + "\r\n");
    std::string reply;
    if (ok) {
        ok = FP.Read(reply, 1, "");
        Report(ok, "   Read: " + fplib::BytesToPrintable(reply) + "\r\n");
    }
    if (ok) {
        Wait100ms();
        ok = FP.Send("\x05");
        Report(ok, "   Send: <ENQ>\r\n");
        if (ok) {
            ok = FP.Read(reply, 1, "");
            Report(ok, "   Read: " + fplib::BytesToPrintable(reply) + "\r\n");
        }
    }
    if (!ok) demo_.AddLine(kNeedsSecondPort);
}

}  // namespace

void DemoScenarios::RegisterDevice() {
    // Binds a DeviceScenarios member to a lambda that builds its own DeviceScenarios on each run,
    // so nothing carries over between runs.
    auto with = [this](void (DeviceScenarios::*member)()) {
        return [this, member] {
            DeviceScenarios scenarios(*this, FP);
            (scenarios.*member)();
        };
    };
    using D = DeviceScenarios;
    Register("Send", with(&D::Send));
    Register("SendAndRead", with(&D::SendAndRead));
    Register("Beep", with(&D::Beep));
    Register("Feed", with(&D::Feed));
    Register("FeedEx", with(&D::FeedEx));
    Register("DisplayText", with(&D::DisplayText));
    Register("OpenDrawer", with(&D::OpenDrawer));
    Register("CheckDrawer", with(&D::CheckDrawer));
    Register("ReadDrawerOpenCounter", with(&D::ReadDrawerOpenCounter));
    Register("ResetDrawerOpenCounter", with(&D::ResetDrawerOpenCounter));
    Register("OpenMenu", with(&D::OpenMenu));
    Register("PC2ToECRPC", with(&D::PC2ToECRPC));
    Register("ECRPCToPC2", with(&D::ECRPCToPC2));
    // Runs the two registered exchanges one after the other, under their own names.
    Register("PC2ToECRPCAndECRPCToPC2", [this] {
        Run("PC2ToECRPC");
        Run("ECRPCToPC2");
    });
}

}  // namespace fpdemo
