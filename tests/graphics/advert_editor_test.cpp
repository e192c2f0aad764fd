// The advertisement editor's slots, parts, processes and the clip it sends.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "graphics/model/advert_editor.h"
#include "graphics/model/advert_send.h"

namespace {

using fp::adv::AdvertEditor;
using fp::gfx::MonoBitmap;

// Every pixel is set black, so the picture has no blank area and any dimension can be tested.
MonoBitmap Black(int width, int height) {
    MonoBitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.SetBlack(x, y, true);
    return picture;
}

// Keeps only the plan steps whose picture index is negative, in plan order, and drops every
// picture piece.
std::vector<std::string> ProcessCommands(const AdvertEditor& editor) {
    std::vector<std::string> commands;
    for (const auto& step : fp::adv::SendPlan(editor))
        if (step.picture < 0) commands.push_back(step.command);
    return commands;
}

TEST(AdvertEditor, PicturesUpTo132By64AreTaken) {
    struct Case {
        int width, height;
        bool taken;
    };
    // Each case sits on a bound or one past it. 132x64 and 1x1 go into slot 1, while one more
    // column or row is refused with the size message and leaves every slot empty.
    for (const Case& c :
         {Case{132, 64, true}, Case{133, 64, false}, Case{132, 65, false}, Case{1, 1, true}}) {
        AdvertEditor editor;
        if (c.taken) {
            EXPECT_EQ(editor.InsertPicture(Black(c.width, c.height)), 1)
                << c.width << "x" << c.height;
        } else {
            try {
                editor.InsertPicture(Black(c.width, c.height));
                ADD_FAILURE() << c.width << "x" << c.height << " was taken";
            } catch (const fp::Error& e) {
                EXPECT_STREQ(e.what(), "Maksymalne wymiary to 132x64");
            }
            EXPECT_TRUE(editor.UsedSlots().empty());
        }
    }
}

TEST(AdvertEditor, TenPicturesAndTenTextsFillTheFirstFreeSlots) {
    AdvertEditor editor;
    // Each picture takes the lowest free slot. An eleventh picture gets nullopt even though free
    // slots remain.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(editor.InsertPicture(Black(2, 2)), i);
    EXPECT_EQ(editor.InsertPicture(Black(2, 2)), std::nullopt);  // the eleventh
    // A text of spaces alone is refused with nullopt while text room is still free.
    EXPECT_EQ(editor.InsertText("  "), std::nullopt);
    // With slots 1 to 10 held by pictures, texts fill 11 to 20, and an eleventh text gets nullopt.
    for (int i = 11; i <= 20; ++i) EXPECT_EQ(editor.InsertText("Promocja"), i);
    EXPECT_EQ(editor.InsertText("Jeszcze"), std::nullopt);
    EXPECT_EQ(editor.Pictures(), 10);
    EXPECT_EQ(editor.Texts(), 10);
}

TEST(AdvertEditor, ANewPictureStoresItsPartsInTheChosenProcess) {
    AdvertEditor editor;
    // Process numbers are 1-based here, so choosing 2 before the insert puts the new picture's
    // positions into processes[1] and leaves processes[0] all zero.
    editor.ChooseProcess(2);
    editor.InsertPicture(Black(3, 3));
    const auto& object = *editor.Slot(1);
    EXPECT_EQ(object.processes[1].startPosX, 1);
    EXPECT_EQ(object.processes[1].endPosY, 3);
    EXPECT_EQ(object.processes[0], fp::adv::Process{});
    EXPECT_EQ(editor.Current(), 1);
}

TEST(AdvertEditor, DraggedPicturesSnapToDisplayPixelsAndTextsDoNot) {
    struct Case {
        fp::adv::Point to, stored;
    };
    // Each stored point is the dragged one truncated toward zero to a multiple of 4: 37 becomes
    // 36, 3 becomes 0, -5 becomes -4 and 255 becomes 252.
    for (const Case& c : {Case{{37, 10}, {36, 8}}, Case{{4, 3}, {4, 0}}, Case{{-5, -3}, {-4, 0}},
                          Case{{527, 255}, {524, 252}}}) {
        AdvertEditor editor;
        editor.InsertPicture(Black(2, 2));
        editor.Drag(1, false, c.to);
        const auto& p = editor.Slot(1)->processes[0];
        EXPECT_EQ((fp::adv::Point{p.startPosX, p.startPosY}), c.stored) << c.to.x << "," << c.to.y;
        EXPECT_EQ(editor.Slot(1)->main, c.stored);
    }
    // A text is not snapped. `main` moves to the exact point, but its process keeps 0 until
    // StoreEdits writes the current position into it.
    AdvertEditor editor;
    editor.InsertText("Tekst");
    editor.Drag(1, false, {37, 10});
    EXPECT_EQ(editor.Slot(1)->main, (fp::adv::Point{37, 10}));
    EXPECT_EQ(editor.Slot(1)->processes[0].startPosX, 0);  // stored with the next field edit
    editor.StoreEdits({.start = "5"});
    EXPECT_EQ(editor.Slot(1)->processes[0].startPosX, 37);
}

TEST(AdvertEditor, TheProcessBoxShowsDisplayPositionsAndStoresTheEdits) {
    AdvertEditor editor;
    editor.InsertPicture(Black(2, 2));
    editor.Drag(1, false, {37, 10});
    editor.Drag(1, true, {101, 42});
    // Positional fields run start, stop, repeats, pause, steps, attrib and layer. Both "x" and the
    // empty attrib are stored as 0.
    editor.StoreEdits({"10", "20", "3", "x", "7", "", "9"});
    const fp::adv::ProcessFields fields = editor.Fields();
    // Displayed positions are stored pixels divided by 4: (36,8) shows as (9,2), and the end
    // dragged to (101,42) snaps to (100,40) and shows as (25,10).
    EXPECT_EQ(fields.moveFrom, "(9,2)");
    EXPECT_EQ(fields.moveTo, "(25,10)");
    EXPECT_EQ(fields.start, 10);
    EXPECT_EQ(fields.stop, 20);
    EXPECT_EQ(fields.repeats, 3);
    EXPECT_EQ(fields.pause, 0);  // not a number
    EXPECT_EQ(fields.steps, 7);
    EXPECT_EQ(fields.attrib, 0);
    EXPECT_EQ(fields.layer, 9);
    // Another process shows its own values and moves the parts to its positions.
    editor.ChooseProcess(2);
    EXPECT_EQ(editor.Fields().start, 0);
    // Process 2 was never positioned, so the part moves to (0,0). Choosing process 1 again
    // restores the snapped (36,8).
    EXPECT_EQ(editor.Slot(1)->main, (fp::adv::Point{0, 0}));
    editor.ChooseProcess(1);
    EXPECT_EQ(editor.Slot(1)->main, (fp::adv::Point{36, 8}));
}

TEST(AdvertSendPlan, PositionsAreSentInDisplayPixelsAndTheLayerIsNot) {
    AdvertEditor editor;
    editor.SetClipNo(3);
    editor.InsertPicture(Black(2, 2));
    editor.Drag(1, false, {37, 10});
    editor.Drag(1, true, {-7, 6});
    // The end (-7,6) snaps to (-4,4), which is display (-1,1). Positions go out as display pixels
    // times 1000, so (36,8) becomes 9000/2000. Pause 4 precedes repeats 3 in the command, and
    // layer 99 appears nowhere.
    editor.StoreEdits({"10", "20", "3", "4", "7", "1", "99"});
    EXPECT_EQ(ProcessCommands(editor),
              std::vector<std::string>{"0@AP0/3/10/20/4/3/9000/2000/-1000/1000/7/0/1/"});
}

TEST(AdvertSendPlan, TheCounterRunsAcrossPicturesAndStopsAtAZeroShowTime) {
    struct Case {
        std::vector<std::vector<int>> showTimes;  // per picture, the four processes
        std::vector<std::string> counterPictureShow;
    };
    // In the first case, picture one sends processes 1 and 2 with counters 0 and 1 and stops at
    // its zero third process, and picture two continues the counter at 2. A zero or -1 show time
    // in a picture's first process sends nothing for that picture.
    const Case cases[] = {
        {{{5, 6, 0, 0}, {7, 0, 0, 0}}, {"0 0 5", "1 0 6", "2 1 7"}},
        {{{0, 6, 6, 6}, {7, 0, 0, 0}}, {"0 1 7"}},  // the first process is off: none sent
        {{{1, 2, 3, 4}}, {"0 0 1", "1 0 2", "2 0 3", "3 0 4"}},
        {{{-1, 2, 0, 0}}, {}},
    };
    for (const Case& c : cases) {
        AdvertEditor editor;
        for (const auto& shows : c.showTimes) {
            int slot = *editor.InsertPicture(Black(1, 1));
            for (int k = 0; k < 4; ++k) {
                editor.ChooseProcess(k + 1);
                editor.StoreEdits({.start = std::to_string(shows[k])});
            }
            // Back to process 1, so the next InsertPicture stores its parts there.
            editor.ChooseProcess(1);
            EXPECT_GT(slot, 0);
        }
        std::vector<std::string> got;
        for (const std::string& command : ProcessCommands(editor)) {
            std::vector<std::string> fields;
            // Drops the four-character command prefix and splits on '/'. fields[0] is the counter,
            // fields[2] the show time and fields[11] the picture field, and the trailing '/'
            // leaves no empty last field.
            std::string_view rest = std::string_view(command).substr(4);
            for (std::size_t slash; (slash = rest.find('/')) != rest.npos;
                 rest.remove_prefix(slash + 1))
                fields.emplace_back(rest.substr(0, slash));
            got.push_back(fields[0] + " " + fields[11] + " " + fields[2]);
        }
        EXPECT_EQ(got, c.counterPictureShow);
    }
}

TEST(AdvertSendPlan, PicturesGoInPiecesByTheirSlotAndTextsAreNotSent) {
    AdvertEditor editor;
    // The text takes slot 1, so the two pictures land in slots 2 and 3.
    editor.InsertText("Tylko w edytorze");
    editor.InsertPicture(Black(10, 3));
    editor.InsertPicture(Black(132, 64));
    editor.StoreEdits({.start = "1"});
    const auto steps = fp::adv::SendPlan(editor);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0].command, "0;1@AO0/24/0/24/0A0307070707070707070707\r");
    EXPECT_EQ(steps[0].picture, 1);
    // 132 columns of 8 bytes: 4 + 2112 characters, in pieces of 256.
    int pieces = 0;
    for (const auto& step : steps) pieces += step.picture == 2;
    // The 4 + 2112 = 2116 characters make 8 full pieces of 256 and one partial piece, 9 in all.
    EXPECT_EQ(pieces, 9);
    // Only the last picture got a nonzero start, so one process command ends the plan. Its picture
    // field reads 2 for slot 3.
    EXPECT_EQ(steps.back().command.substr(0, 12), "0@AP0/1/1/0/");
    EXPECT_TRUE(steps.back().command.ends_with("/2/0/")) << steps.back().command;
}

// Whatever the plan leaves out is told, and only that.
TEST(AdvertSendPlan, WhatIsNotSentIsListedWithItsReason) {
    AdvertEditor editor;
    editor.InsertText("Promocja");      // slot 1
    editor.InsertPicture(Black(4, 4));  // slot 2: no process shown
    editor.InsertPicture(Black(4, 4));  // slot 3: processes 1 and 3, layer on 1
    editor.StoreEdits({.start = "5", .layer = "2"});
    editor.ChooseProcess(3);
    editor.StoreEdits({.start = "7"});
    editor.ChooseProcess(1);
    editor.InsertPicture(Black(4, 4));  // slot 4: all sent
    editor.StoreEdits({.start = "1"});
    // Messages come in slot order: one for the text, one for the picture whose first process has
    // Start 0, one for the process cut off after a zero Start, and one for the nonzero layer. Slot
    // 4 adds none.
    EXPECT_EQ(fp::adv::NotSent(editor),
              (std::vector<std::string>{
                  "Tekst \"Promocja\": drukarka przyjmuje tylko obrazy, teksty zostają w edytorze.",
                  "Obraz nr 2: proces 1 ma Start 0, więc obraz zostanie wysłany bez procesów.",
                  "Obraz nr 3: proces 3 nie zostanie wysłany, bo proces 2 ma Start 0 (wysyłane są "
                  "procesy do pierwszego ze Startem 0).",
                  "Obraz nr 3: warstwa procesu 1 (2) nie jest wysyłana do drukarki.",
              }));
    // The plan agrees: one process for slot 3, one for slot 4.
    EXPECT_EQ(ProcessCommands(editor).size(), 2u);

    // A single picture with a nonzero start and no layer yields an empty list.
    AdvertEditor clean;
    clean.InsertPicture(Black(4, 4));
    clean.StoreEdits({.start = "1"});
    EXPECT_TRUE(fp::adv::NotSent(clean).empty());
}

// A printer that answers from a script: the n-th command (from 0) gets `refuseAt`'s answer.
class ScriptPrinter : public fp::adv::AdvertPrinter {
public:
    // -1 never equals a command index, so every command is accepted.
    int refuseAt = -1;
    fp::adv::Answer answer = fp::adv::Answer::Refused;
    std::vector<std::string> sent;
    int clears = 0;
    void ClearInput() override { ++clears; }
    fp::adv::PrinterAnswer Send(const std::string& command) override {
        sent.push_back(command);
        // sent.size() - 1 is the 0-based index of the command just recorded, and only that one
        // gets `answer` with code 1022.
        if (static_cast<int>(sent.size()) - 1 == refuseAt) return {answer, 1022, "Nierozpoznany"};
        // Every other command gets a default answer, which the Done case shows RunSend takes as
        // accepted.
        return {};
    }
};

class CountingHost : public fp::adv::AdvertSendHost {
public:
    int lines = 0;
    // Counts each step RunSend reports; the test expects this count to equal result.sent.
    void Sent(const fp::adv::AdvertStep&, int, int) override { ++lines; }
};

TEST(AdvertSendRun, TheFirstRefusalOrSilenceEndsTheRun) {
    AdvertEditor editor;
    editor.InsertPicture(Black(132, 64));
    editor.StoreEdits({.start = "1"});
    const auto steps = fp::adv::SendPlan(editor);  // 9 pieces, 1 process
    struct Case {
        int refuseAt;
        fp::adv::Answer answer;
        fp::adv::SendEnd end;
        int sent;
        std::string message;
    };
    // There are 9 picture pieces at indexes 0 to 8 and the process command at 9. A refusal at
    // index 3 gets the graphics error line in front of it, while one at 9 does not, and silence at
    // 0 leaves nothing sent.
    const Case cases[] = {
        {-1, fp::adv::Answer::Accepted, fp::adv::SendEnd::Done, 10, ""},
        {3, fp::adv::Answer::Refused, fp::adv::SendEnd::Refused, 3,
         "Błąd podczas programowania grafiki\r\nDrukarka odrzuciła rozkaz: błąd 1022 "
         "Nierozpoznany"},
        {0, fp::adv::Answer::Silent, fp::adv::SendEnd::Silent, 0, "Drukarka nie odpowiada."},
        {9, fp::adv::Answer::Refused, fp::adv::SendEnd::Refused, 9,
         "Drukarka odrzuciła rozkaz: błąd 1022 Nierozpoznany"},
        {9, fp::adv::Answer::Silent, fp::adv::SendEnd::Silent, 9, "Drukarka nie odpowiada."},
    };
    for (const Case& c : cases) {
        ScriptPrinter printer;
        printer.refuseAt = c.refuseAt;
        printer.answer = c.answer;
        CountingHost host;
        const fp::adv::SendResult result = fp::adv::RunSend(steps, printer, host);
        EXPECT_EQ(result.end, c.end) << c.refuseAt;
        EXPECT_EQ(result.sent, c.sent) << c.refuseAt;
        EXPECT_EQ(host.lines, c.sent);
        EXPECT_EQ(result.message, c.message);
        // ClearInput is expected exactly once per run, whatever the outcome.
        EXPECT_EQ(printer.clears, 1);
        // The printer also received the failing command, so it saw sent + 1 commands, capped at
        // the 10 steps.
        EXPECT_EQ(static_cast<int>(printer.sent.size()), std::min(c.sent + 1, 10));
    }
}

}  // namespace
