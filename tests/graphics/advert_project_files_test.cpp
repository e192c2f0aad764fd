// Advertisement project folders: the process files' attributes, the picture files, and a
// project that loads back into the slots it was saved from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "core/errors.h"
#include "graphics/model/advert_project_files.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace fp::adv;

// Black where x + y is even, so neighbouring pixels differ and any lost or shifted bit changes the
// picture.
fp::gfx::MonoBitmap Checker(int width, int height) {
    fp::gfx::MonoBitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.SetBlack(x, y, (x + y) % 2 == 0);
    return picture;
}

TEST(AdvertProcessFile, CarriesEveryValueAsAnAttributeOfData) {
    ProcessSet set;
    set.processCount = 1;
    // The braced values map in order to ShowTime, HideTime, Repeats, PauseTime, ZOrder, StartPosX,
    // StartPosY, EndPosX, EndPosY, StepCount and Attrib, the same order as the expected
    // attributes.
    set.processes[0] = {5, 6, 7, 8, 9, 36, 8, -4, 12, 3, 1};
    set.processes[3].attrib = 42;
    const std::string xml = WriteProcessXml(set);
    EXPECT_NE(xml.find("<Data ProcessCount=\"1\" ShowTime1=\"5\" HideTime1=\"6\" Repeats1=\"7\" "
                       "PauseTime1=\"8\" ZOrder1=\"9\" StartPosX1=\"36\" StartPosY1=\"8\" "
                       "EndPosX1=\"-4\" EndPosY1=\"12\" StepCount1=\"3\" Attrib1=\"1\" ShowTime2="),
              std::string::npos)
        << xml;
    // Processes 2 to 4 are written even though processCount is 1, so the last attribute belongs to
    // process 4.
    EXPECT_NE(xml.find("Attrib4=\"42\" />"), std::string::npos) << xml;
    EXPECT_EQ(ReadProcessXml(xml), set);
}

TEST(AdvertProcessFile, WhatIsMissingOrNoNumberReadsAsZero) {
    struct Case {
        const char* text;
        int processCount, showTime1, attrib4;
    };
    // A trailing letter, a leading space, a value past int range, another element name, an
    // unclosed tag and empty input all read as zeros rather than throwing. ProcessCount absent in
    // case two also reads 0.
    const Case cases[] = {
        {R"(<Data ProcessCount="2" ShowTime1="7" Attrib4="3"/>)", 2, 7, 3},
        {R"(<Data ShowTime1="7x" Attrib4=" 3"/>)", 0, 0, 0},
        {R"(<Data ShowTime1="99999999999"/>)", 0, 0, 0},
        {R"(<Other ShowTime1="7"/>)", 0, 0, 0},
        {"<Data ShowTime1=\"7\"", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ProcessSet set = ReadProcessXml(c.text);
        EXPECT_EQ(set.processCount, c.processCount) << c.text;
        EXPECT_EQ(set.processes[0].showTime, c.showTime1) << c.text;
        EXPECT_EQ(set.processes[3].attrib, c.attrib4) << c.text;
    }
}

TEST(AdvertPictureFile, IsARealBitmapThatReadsBackTheSame) {
    const fp::gfx::MonoBitmap picture = Checker(13, 5);
    const std::string bytes = WritePictureFile(picture);
    // "BM" is the BMP file signature.
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(ReadPictureFile(bytes, "Picture1.BMP"), picture);
}

TEST(AdvertPictureFile, RefusesWhatIsNoBitmapOrTooLarge) {
    // Only the PNG signature bytes are given, so the reader must refuse the file by its header
    // alone.
    const std::string png = "\x89PNG\r\n\x1a\n";
    EXPECT_THROW(ReadPictureFile(png, "Picture1.BMP"), fp::Error);
    try {
        // 133 columns can be written, but reading refuses them, and the message names the file
        // before the size limit.
        ReadPictureFile(WritePictureFile(Checker(133, 2)), "Picture2.BMP");
        ADD_FAILURE();
    } catch (const fp::Error& e) {
        EXPECT_STREQ(e.what(), "Plik \"Picture2.BMP\": Maksymalne wymiary to 132x64");
    }
}

TEST(AdvertProject, SavedAndLoadedKeepsItsSlotsAndTexts) {
    fptest::TempDir dir;
    const std::string folder = dir / "projekt";
    AdvertEditor editor;
    editor.InsertPicture(Checker(4, 4));
    editor.StoreEdits({.start = "5", .stop = "9", .layer = "2"});
    editor.InsertText("Promocja łososia");  // slot 2
    editor.StoreEdits({.start = "3"});
    // The third object takes slot 3, and its drag to (37,10) snaps to (36,8).
    editor.InsertPicture(Checker(132, 64));
    editor.Drag(3, false, {37, 10});
    editor.StoreEdits({.start = "1"});
    SaveProject(folder, editor);
    // A text slot saves a .txt file and no picture file.
    EXPECT_FALSE(std::filesystem::exists(folder + "/Picture2.BMP"));
    EXPECT_EQ(fptest::ReadText(folder + "/Text2.txt"), "Promocja łososia");

    const AdvertEditor loaded = LoadProject(folder);
    EXPECT_EQ(loaded.UsedSlots(), (std::vector<int>{1, 2, 3}));
    for (int n : {1, 2, 3}) {
        EXPECT_EQ(loaded.Slot(n)->kind, editor.Slot(n)->kind) << n;
        EXPECT_EQ(loaded.Slot(n)->picture, editor.Slot(n)->picture) << n;
        EXPECT_EQ(loaded.Slot(n)->text, editor.Slot(n)->text) << n;
        EXPECT_EQ(loaded.Slot(n)->processes, editor.Slot(n)->processes) << n;
        // Every slot reloads with processCount 1.
        EXPECT_EQ(loaded.Slot(n)->processCount, 1);
    }
    EXPECT_EQ(loaded.Slot(3)->main, (Point{36, 8}));
    // The layer edit is stored as zOrder, which the process file carries.
    EXPECT_EQ(loaded.Slot(1)->processes[0].zOrder, 2);
    EXPECT_EQ(loaded.Texts(), 1);

    // Saved again with a text where a picture was and without the others, the folder keeps
    // no file of what is gone.
    AdvertEditor fewer;
    // The text takes slot 1, where a picture was saved before, and PlaceLoaded puts the old slot-3
    // picture back in place.
    fewer.InsertText("Nowość");
    fewer.PlaceLoaded(3, *loaded.Slot(3));
    // Saving must remove the files of slot 1's old picture and of slot 2, which is now empty.
    SaveProject(folder, fewer);
    EXPECT_FALSE(std::filesystem::exists(folder + "/Picture1.BMP"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/Text2.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/Process2.xml"));
    const AdvertEditor again = LoadProject(folder);
    EXPECT_EQ(again.UsedSlots(), (std::vector<int>{1, 3}));
    EXPECT_EQ(again.Slot(1)->text, "Nowość");
}

// A text never goes to the printer: edited by hand, its process file may go, the text may not.
TEST(AdvertProject, ATextFileMustHoldATextAndNeedsNoProcessFile) {
    fptest::TempDir dir;
    const std::string folder = dir / "projekt";
    std::filesystem::create_directory(folder);
    // The trailing CR LF is stripped on load, and with no Process4.xml the text loads with
    // all-zero processes.
    fptest::WriteText(folder + "/Text4.txt", "Witamy\r\n");
    AdvertEditor loaded = LoadProject(folder);
    EXPECT_EQ(loaded.UsedSlots(), std::vector<int>{4});
    EXPECT_EQ(loaded.Slot(4)->text, "Witamy");
    EXPECT_EQ(loaded.Slot(4)->processes, (std::array<Process, kProcessesPerObject>{}));

    // Whitespace alone counts as no text, and the error names the full path.
    fptest::WriteText(folder + "/Text4.txt", " \n");
    try {
        LoadProject(folder);
        ADD_FAILURE() << "an empty text was taken";
    } catch (const fp::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Plik \"" + folder + "/Text4.txt\" nie zawiera tekstu.");
    }
}

// What cannot be sent as it stands is refused before anything is sent, naming the file and
// the field; missing attributes still read as zeros.
TEST(AdvertProject, ABadProcessFileOrPictureIsRefusedByName) {
    struct Case {
        std::optional<std::string> process;  // Process7.xml; none: missing
        std::string message;                 // empty: loads
    };
    // Unlike ReadProcessXml, loading refuses bad values and names Process7.xml and the field.
    // -528, 512 and a negative ZOrder are still accepted, and missing attributes read as zeros.
    const Case cases[] = {
        {R"(<Data ShowTime1="5" StartPosX1="-528" EndPosY1="512" ZOrder2="-3"/>)", ""},
        {std::nullopt, "Brak pliku"},
        {"to nie XML", "nie jest dokumentem XML"},
        {R"(<Other ShowTime1="7"/>)", "nie ma elementu \"Data\""},
        {R"(<Data ShowTime1="7x"/>)", "pole ShowTime1 nie jest liczbą całkowitą (\"7x\")"},
        {R"(<Data ShowTime1="99999999999"/>)", "pole ShowTime1 nie jest liczbą"},
        {R"(<Data ShowTime2="-1"/>)", "pole ShowTime2 jest ujemne (-1)"},
        {R"(<Data StepCount4="-7"/>)", "pole StepCount4 jest ujemne"},
        {R"(<Data StartPosX1="5000"/>)", "pole StartPosX1 = 5000 leży daleko poza ekranem"},
        {R"(<Data EndPosY3="-257"/>)", "pole EndPosY3 = -257 leży daleko poza ekranem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.process.value_or("(none)"));
        fptest::TempDir dir;
        // Each case gets a fresh folder with a 3x3 picture in slot 7, so only the process file
        // varies.
        fptest::WriteText(dir / "Picture7.BMP", WritePictureFile(Checker(3, 3)));
        if (c.process) fptest::WriteText(dir / "Process7.xml", *c.process);
        try {
            const AdvertEditor loaded = LoadProject(dir.Path());
            EXPECT_TRUE(c.message.empty());
            EXPECT_EQ(loaded.UsedSlots(), std::vector<int>{7});
            EXPECT_EQ(loaded.Slot(7)->processes[0].showTime, 5);
            EXPECT_EQ(loaded.Slot(7)->processes[0].startPosX, -528);
            EXPECT_EQ(loaded.Slot(7)->processes[1].zOrder, -3);
            EXPECT_EQ(loaded.Slot(7)->processes[3], Process{});
        } catch (const fp::Error& e) {
            // An empty message is always found, so the check below is what fails a case that was
            // meant to load.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Process7.xml"), std::string::npos) << e.what();
            EXPECT_FALSE(c.message.empty()) << e.what();
        }
    }

    fptest::TempDir dir;
    // A GIF header in a .BMP file is refused, and the error names that file.
    fptest::WriteText(dir / "Picture9.BMP", "GIF89a");
    try {
        LoadProject(dir.Path());
        ADD_FAILURE();
    } catch (const fp::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Picture9.BMP"), std::string::npos) << e.what();
    }
    EXPECT_THROW(LoadProject(dir / "brak"), fp::Error);
}

// A folder that cannot be looked into is said to be so, not to hold no project.
TEST(AdvertProject, AFolderThatCannotBeReadIsNamedSo) {
    // Permission bits do not stop root, so the folder would be read and the test could not fail as
    // intended.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    fptest::TempDir dir;
    const std::string folder = dir / "zamkniety";
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::none);
    try {
        LoadProject(folder);
        ADD_FAILURE();
    } catch (const fp::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Nie można odczytać katalogu"), std::string::npos)
            << e.what();
    }
    // Restores access so the temporary folder can be listed and removed afterwards.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

}  // namespace
