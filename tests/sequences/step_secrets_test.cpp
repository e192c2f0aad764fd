#include "sequences/model/step_secrets.h"

#include <gtest/gtest.h>

#include <string>

#include "core/framing.h"
#include "core/notation.h"
#include "sequences/model/opr_file.h"
#include "sequences/model/recorder.h"
#include "sequences/model/test_script.h"

namespace {

using fp::Sequence;
using fp::Step;

std::string Checked(const std::string& body) {
    return "\x1bP" + body + fp::NativeChecksum(body) + "\x1b\\";
}

std::vector<fp::SequenceControl> LoginPage(const std::string& password) {
    return {fp::DescribeControl({.name = "Cashier", .className = "QLineEdit", .text = "Jan"}),
            fp::DescribeControl(
                {.name = "Password", .className = "QLineEdit", .text = password, .secret = true})};
}

// The editor a play asks: it makes the step again with the password typed on the page.
class TypingEditor : public fp::StepEditor {
public:
    std::optional<int> ChooseInsertedOperation() override { return std::nullopt; }
    std::string NodeText() const override { return {}; }
    std::vector<fp::SequenceControl> CaptureOperation(int) const override { return {}; }
    std::optional<Sequence> EditSequenceStep(const Step& step) override {
        asked.push_back(step.name);
        if (cancel) return std::nullopt;
        Step made = step;
        made.packets = Checked("6#pJan\rKasa 1\rSEKRET33\r");
        return Sequence{made};
    }
    std::vector<std::string> asked;
    bool cancel = false;
};

// What the sent view showed while recording a login with a password is kept with the
// password blanked, and no file made of the steps holds it.
TEST(StepSecrets, ARecordedPasswordIsBlankedInTheStepAndInEveryFile) {
    fp::Recorder recorder;
    Sequence seq;
    recorder.Start(seq, fp::RegistrationMode::Restart, 0);
    const std::string masked = fp::SequenceToText(Checked("6#pJan\rKasa 1\r****\r")) + "\r\n";
    ASSERT_TRUE(recorder.ViewChanged(seq, masked, false, "Logowanie", 30, LoginPage("SEKRET33"),
                                     fp::PrinterCharset::Mazovia, 10));
    ASSERT_EQ(seq.size(), 1u);
    EXPECT_EQ(seq[0].packets, Checked("6#pJan\rKasa 1\r\r") + "\r\n");

    // A step made in memory (an edit on its page) still holds the password: files do not.
    seq.push_back(Step{.name = "Zmiana hasła",
                       .packets = Checked("5#pSEKRET33\rNOWE44\r"),
                       .operation = 167,
                       .controls = LoginPage("NOWE44")});
    for (const std::string& file : {fp::SaveOperations(seq), fp::TestScriptText(seq)}) {
        EXPECT_EQ(file.find("SEKRET33"), std::string::npos) << file;
        EXPECT_EQ(file.find("NOWE44"), std::string::npos) << file;
        EXPECT_EQ(file.find("****"), std::string::npos) << file;
    }
    const Sequence loaded = fp::LoadOperations(fp::SaveOperations(seq));
    EXPECT_EQ(loaded[1].packets, Checked("5#p\r\r"));

    // A page without a password edit keeps its bytes.
    const Step raw{.packets = Checked("5#pa\rb\r"), .operation = 99};
    EXPECT_EQ(fp::WithSecretsBlanked(raw), raw);
}

TEST(StepSecrets, APlayAsksThePageForEachPasswordOrPlaysNothing) {
    const Sequence recorded = {
        Step{.name = "Stan", .packets = Checked("#s"), .operation = 44},
        Step{.name = "Logowanie",
             .packets = Checked("6#pJan\rKasa 1\r\r"),
             .operation = 30,
             .controls = LoginPage("")},
    };
    TypingEditor editor;
    Sequence played = recorded;
    ASSERT_TRUE(fp::AskStepSecrets(played, editor));
    EXPECT_EQ(editor.asked, std::vector<std::string>{"Logowanie"});
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], recorded[0]);
    EXPECT_EQ(played[1].packets, Checked("6#pJan\rKasa 1\rSEKRET33\r"));

    editor.cancel = true;
    played = recorded;
    EXPECT_FALSE(fp::AskStepSecrets(played, editor));
    EXPECT_EQ(played, recorded);
}

}  // namespace
