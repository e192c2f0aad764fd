// fpcli adverts send against fpsim over a pty: a saved project and play list end on the
// printer as the editor sends them; a bad command line or project sends nothing; a refusal
// or silence ends the run with exit code 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "graphics/model/advert_project_files.h"
#include "sequences/model/play_list.h"
#include "tests/support/process.h"
#include "tests/support/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

fptest::ProcessResult Cli(const std::vector<std::string>& args) {
    return fptest::RunProcess(FPCLI_PATH, args);
}

class FpcliAdverts : public ::testing::Test {
protected:
    void SetUp() override {
        // Slot 2 holds a text object, kept in the project but never sent.
        fp::adv::AdvertEditor editor;
        fp::gfx::MonoBitmap picture(10, 3);
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 3; ++y) picture.SetBlack(x, y, true);
        editor.InsertPicture(picture);
        editor.Drag(1, false, {37, 10});
        editor.StoreEdits({.start = "5", .stop = "9"});
        editor.InsertText("Tekst");
        editor.InsertPicture(fp::gfx::MonoBitmap(132, 64));
        editor.StoreEdits({.start = "1"});
        fp::adv::SaveProject(project, editor);

        fp::playlist::PlayList list;
        fp::playlist::Entry entry;
        entry.active = true;
        entry.start = {2024, 3, 5, 8, 5, 0};
        entry.end = {2024, 12, 31, 20, 0, 0};
        entry.days = {true, false, true, false, false, false, true};
        list.entries = {entry};
        list.settings.waitAfterReceipt = "30";
        fp::playlist::Save(playList, list);
    }

    fptest::SimProcess sim{{"--tcp", "0"}};
    fptest::TempDir dir;
    std::string project = dir / "projekt";
    std::string playList = dir / "lista.pls";
};

TEST_F(FpcliAdverts, AProjectAndItsPlayListEndOnThePrinter) {
    auto r = Cli({"adverts", "send", project, "--port", sim.PtyPath(), "--clip", "3", "--playlist",
                  playList});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // One piece for the small picture, nine for the full one, two processes, two list commands.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 14) << r.out;
    EXPECT_NE(r.out.find("ok 1/14 0;0@AO0/24/0/24/0A0307070707070707070707<CR>\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(sim.Control("adverts"),
              "adverts: picture 0 10x3; picture 2 132x64; "
              "process 0 0/0/3/5/9/0/0/9000/2000/0/0/0/0/0; "
              "process 1 0/1/3/1/0/0/0/0/0/0/0/0/2/0; "
              "entry 0 1/0/1/24/3/5/8/5/0/24/12/31/20/0/0/69/1/0; "
              "list 0/30/0/1/1/0/0/0/0/1/1/0/0/0/1/50/0");
    // What stays behind is said.
    EXPECT_EQ(r.err,
              "fpcli adverts: Tekst \"Tekst\": drukarka przyjmuje tylko obrazy, teksty zostają "
              "w edytorze.\n");
}

TEST_F(FpcliAdverts, ABadCommandLineOrProjectSendsNothing) {
    std::ofstream(dir / "zla.pls") << "[PlayList]\r\nActive=1\r\n";
    // The project with a process file that cannot be sent, and one with a process file gone.
    const std::string badTime = dir / "zly-czas";
    std::filesystem::copy(project, badTime);
    std::ofstream(std::filesystem::path(badTime) / "Process3.xml") << R"(<Data ShowTime1="-5"/>)";
    const std::string noProcess = dir / "bez-procesow";
    std::filesystem::copy(project, noProcess);
    std::filesystem::remove(std::filesystem::path(noProcess) / "Process1.xml");
    const std::vector<std::vector<std::string>> cases = {
        {"adverts", "send", project},
        {"adverts", "send", project, "--port", sim.PtyPath(), "--clip", "5"},
        {"adverts", "wyslij", project, "--port", sim.PtyPath()},
        {"adverts", "send", "--port", sim.PtyPath()},
        {"adverts", "send", dir / "brak", "--port", sim.PtyPath()},
        {"adverts", "send", dir.Path(), "--port", sim.PtyPath()},  // no pictures in it
        {"adverts", "send", project, "--port", sim.PtyPath(), "--playlist", dir / "zla.pls"},
        {"adverts", "send", project, "--port", sim.PtyPath(), "--playlist", dir / "brak.pls"},
        {"adverts", "send", badTime, "--port", sim.PtyPath()},
        {"adverts", "send", noProcess, "--port", sim.PtyPath()},
    };
    for (const auto& args : cases) {
        auto r = Cli(args);
        EXPECT_EQ(r.exitCode, 2) << args[2] << ": " << r.out << r.err;
        EXPECT_FALSE(r.err.empty()) << args[2];
    }
    EXPECT_EQ(sim.Control("adverts"), "adverts: none");
}

TEST_F(FpcliAdverts, ARefusalOrSilenceEndsTheRunWithExitCodeOne) {
    ASSERT_EQ(sim.Control("fault refuse 1"), "ok");
    auto r = Cli({"adverts", "send", project, "--port", sim.PtyPath()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Błąd podczas programowania grafiki"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    // The printer's code is described from the printer's table.
    ASSERT_EQ(sim.Control("fault refuse 1:1080"), "ok");
    r = Cli({"adverts", "send", project, "--port", sim.PtyPath()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Drukarka odrzuciła rozkaz: błąd 1080 Lista reklam pełna"),
              std::string::npos)
        << r.err;

    ASSERT_EQ(sim.Control("fault noreply 100"), "ok");
    r = Cli({"adverts", "send", project, "--port", sim.PtyPath(), "--timeout", "300"});
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
}

}  // namespace
