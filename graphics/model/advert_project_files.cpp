/*
 * Reads and writes the files of an advert project folder. Process XML attributes are matched to
 * Process fields by index, pairing kNames with Members, with the process number 1 to 4 appended to
 * each name. ReadProcessXml is lenient and turns anything unreadable into zeros. ReadProcessFile
 * is strict and throws fp::Error naming the file and field. LoadProject walks all 40 slots into a
 * fresh editor, and SaveProject writes each used slot and deletes the files of empty ones, so a
 * save followed by a load returns the same slots.
 */
#include "graphics/model/advert_project_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <pugixml.hpp>

#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/file_bytes.h"
#include "core/text_utils.h"
#include "core/whole_number.h"
#include "printerlib/bitmap_file.h"
#include "printerlib/lib_error.h"

namespace fp::adv {

namespace {

// The order must match Members(). The attribute name is the entry plus the process number, e.g.
// "StartPosX2".
constexpr const char* kNames[] = {"ShowTime", "HideTime",  "Repeats",   "PauseTime",
                                  "ZOrder",   "StartPosX", "StartPosY", "EndPosX",
                                  "EndPosY",  "StepCount", "Attrib"};

// The pointers are only valid while `p` lives. Index i pairs with kNames[i].
std::array<int*, 11> Members(Process& p) {
    return {&p.showTime,  &p.hideTime, &p.repeats, &p.pauseTime, &p.zOrder, &p.startPosX,
            &p.startPosY, &p.endPosX,  &p.endPosY, &p.stepCount, &p.attrib};
}

int Attribute(const pugi::xml_node& data, const std::string& name) {
    // A value that is not a whole number reads as 0.
    return ParseWholeNumber<int>(data.attribute(name.c_str()).value()).value_or(0);
}

std::string Path(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

// Positions more than one screen away from the screen area are no movement a display shows,
// and their command values would overflow.
constexpr int kFarX = 4 * kDisplayWidth;
// In editor pixels these are 528 across and 256 down.
constexpr int kFarY = 4 * kDisplayHeight;

// Why a value of process k cannot be sent, or empty.
std::string ValueFault(const std::string& name, int value) {
    // The name carries its process number, so prefixes and substrings are tested rather than whole
    // names. Apart from positions, only ZOrder, Attrib and ProcessCount may be negative, so
    // "Repeats2" = -1 is a fault.
    const bool position = name.find("Pos") != std::string::npos;
    if (!position) {
        const bool mayBeNegative =
            name.starts_with("ZOrder") || name.starts_with("Attrib") || name == "ProcessCount";
        if (!mayBeNegative && value < 0) return "jest ujemne (" + std::to_string(value) + ")";
        return {};
    }
    // An X position may run from -528 to 1056 and a Y position from -256 to 512. For example,
    // "StartPosX3" = 1100 is refused.
    const int far = name.find("PosX") != std::string::npos ? kFarX : kFarY;
    if (value < -far || value > 2 * far)
        return "= " + std::to_string(value) + " leży daleko poza ekranem (dozwolone od " +
               std::to_string(-far) + " do " + std::to_string(2 * far) + ")";
    return {};
}

}  // namespace

std::string ProcessFileName(int slot) {
    return "Process" + std::to_string(slot) + ".xml";
}

std::string PictureFileName(int slot) {
    return "Picture" + std::to_string(slot) + ".BMP";
}

std::string TextFileName(int slot) {
    return "Text" + std::to_string(slot) + ".txt";
}

std::string WriteProcessXml(const ProcessSet& set) {
    pugi::xml_document doc;
    pugi::xml_node data = doc.append_child("Data");
    // ProcessCount comes first, followed by 11 attributes for each of the 4 processes in kNames
    // order.
    data.append_attribute("ProcessCount") = set.processCount;
    for (int k = 1; k <= kProcessesPerObject; ++k) {
        // The process is copied so that Members can take pointers to non-const fields.
        Process process = set.processes[k - 1];
        std::array<int*, 11> members = Members(process);
        for (std::size_t i = 0; i < members.size(); ++i)
            data.append_attribute((kNames[i] + std::to_string(k)).c_str()) = *members[i];
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

ProcessSet ReadProcessXml(std::string_view text) {
    ProcessSet set;
    pugi::xml_document doc;
    // A parse failure or a missing "Data" element returns before any field is filled, so the whole
    // set stays zero.
    if (!doc.load_buffer(text.data(), text.size())) return set;
    pugi::xml_node data = doc.child("Data");
    if (!data) return set;
    set.processCount = Attribute(data, "ProcessCount");
    for (int k = 1; k <= kProcessesPerObject; ++k) {
        std::array<int*, 11> members = Members(set.processes[k - 1]);
        for (std::size_t i = 0; i < members.size(); ++i)
            *members[i] = Attribute(data, kNames[i] + std::to_string(k));
    }
    return set;
}

ProcessSet ReadProcessFile(const std::string& path) {
    const std::string title = "Plik \"" + path + "\"";
    // errno is cleared so that ReadFailureReason sees only the error left by this read.
    errno = 0;
    const std::optional<std::string> text = ReadWholeFile(path, kMaxProcessFileBytes);
    if (!text)
        throw Error("Nie można odczytać pliku \"" + path +
                    "\": " + ReadFailureReason(errno, kMaxProcessFileBytes));
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
    if (!parsed)
        throw Error(title + " nie jest dokumentem XML (" + parsed.description() + ", bajt " +
                    std::to_string(parsed.offset) + ").");
    const pugi::xml_node data = doc.child("Data");
    if (!data) throw Error(title + " nie ma elementu \"Data\" z procesami.");
    // Missing values read as 0, as the editor writes them when created; present ones must be
    // numbers a printer can be sent.
    auto read = [&](const std::string& name) {
        const pugi::xml_attribute attribute = data.attribute(name.c_str());
        // A missing attribute is 0 without any range check.
        if (!attribute) return 0;
        const std::optional<int> value = ParseWholeNumber<int>(attribute.value());
        if (!value)
            throw Error(title + ": pole " + name + " nie jest liczbą całkowitą (\"" +
                        attribute.value() + "\").");
        if (const std::string fault = ValueFault(name, *value); !fault.empty())
            throw Error(title + ": pole " + name + " " + fault + ".");
        return *value;
    };
    ProcessSet set;
    set.processCount = read("ProcessCount");
    for (int k = 1; k <= kProcessesPerObject; ++k) {
        std::array<int*, 11> members = Members(set.processes[k - 1]);
        for (std::size_t i = 0; i < members.size(); ++i)
            *members[i] = read(kNames[i] + std::to_string(k));
    }
    return set;
}

std::string WritePictureFile(const gfx::MonoBitmap& picture) {
    return fplib::EncodeMonoBitmapFile(picture);
}

std::string ReadTextFile(std::string_view bytes, const std::string& fileName) {
    // The editor's input box gives one line; a file edited by hand may end with a line break.
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.remove_suffix(1);
    if (Trim(bytes).empty()) throw Error("Plik \"" + fileName + "\" nie zawiera tekstu.");
    return std::string(bytes);
}

gfx::MonoBitmap ReadPictureFile(std::string_view bytes, const std::string& fileName) {
    gfx::GreyImage grey;
    try {
        grey = fplib::DecodeBitmapFile(bytes, fileName);
    } catch (const fplib::LibraryError&) {
        throw Error("Plik \"" + fileName + "\" nie jest obrazem BMP, który można wczytać.");
    }
    // The size is checked after decoding, against the same 132 x 64 limit as InsertPicture.
    if (grey.width > kDisplayWidth || grey.height > kDisplayHeight)
        throw Error("Plik \"" + fileName + "\": " + kPictureTooLarge);
    gfx::MonoBitmap picture(grey.width, grey.height);
    for (int y = 0; y < grey.height; ++y)
        for (int x = 0; x < grey.width; ++x)
            picture.SetBlack(x, y, grey.pixels[static_cast<std::size_t>(y * grey.width + x)] == 0);
    return picture;
}

namespace {

// Nullopt means only that the file does not exist. A failed existence check or a failed read
// throws with its reason.
std::optional<std::string> ReadIfThere(const std::string& path, std::size_t limit) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (ec)
            throw Error("Nie można odczytać pliku \"" + path +
                        "\": " + ReadFailureReason(ec.value(), limit));
        return std::nullopt;
    }
    errno = 0;
    std::optional<std::string> bytes = ReadWholeFile(path, limit);
    if (!bytes)
        throw Error("Nie można odczytać pliku \"" + path +
                    "\": " + ReadFailureReason(errno, limit));
    return bytes;
}

}  // namespace

AdvertEditor LoadProject(const std::string& folder, int processNo) {
    std::error_code ec;
    // The error code keeps is_directory from throwing, and any failure reads as a missing folder.
    if (!std::filesystem::is_directory(folder, ec))
        throw Error("Katalog \"" + folder + "\" nie istnieje.");
    // A folder that cannot be looked into is not a folder without a project.
    if (::access(folder.c_str(), R_OK | X_OK) != 0)
        throw Error("Nie można odczytać katalogu \"" + folder +
                    "\": " + ReadFailureReason(errno, 0));
    AdvertEditor editor;
    // ChooseProcess clamps the number, so every loaded object takes its parts from a process
    // between 1 and 4.
    editor.ChooseProcess(processNo);
    // Objects keep their slots, with gaps: every slot is looked at.
    for (int n = 1; n <= kObjectSlots; ++n) {
        const std::string picturePath = Path(folder, PictureFileName(n));
        const std::string textPath = Path(folder, TextFileName(n));
        const std::string processPath = Path(folder, ProcessFileName(n));
        AdvertObject object;
        // A picture file wins, and the text file of the same slot is read only when there is no
        // picture file.
        if (std::optional<std::string> bytes = ReadIfThere(picturePath, kMaxPictureFileBytes)) {
            object.kind = ObjectKind::Picture;
            object.picture = ReadPictureFile(*bytes, picturePath);
        } else if (std::optional<std::string> text = ReadIfThere(textPath, kMaxTextFileBytes)) {
            object.kind = ObjectKind::Text;
            object.text = ReadTextFile(*text, textPath);
        } else {
            continue;
        }
        // A file that cannot even be looked for is read, so the reason is told.
        const bool processThere = std::filesystem::exists(processPath, ec) || ec;
        if (!processThere && object.kind == ObjectKind::Picture)
            throw Error("Brak pliku \"" + processPath + "\" z procesami obrazu \"" + picturePath +
                        "\".");
        // A text is never sent: without a process file its processes are zeros.
        const ProcessSet set = processThere ? ReadProcessFile(processPath) : ProcessSet{};
        object.processCount = set.processCount;
        object.processes = set.processes;
        // The parts come from the chosen process, matching what Select would set.
        const Process& chosen = set.processes[editor.ProcessNo() - 1];
        object.main = {chosen.startPosX, chosen.startPosY};
        object.ghost = {chosen.endPosX, chosen.endPosY};
        // Each slot is visited once into a fresh editor, so PlaceLoaded finds it free.
        editor.PlaceLoaded(n, std::move(object));
    }
    return editor;
}

void SaveProject(const std::string& folder, const AdvertEditor& editor) {
    // WriteFileAtomically returns an errno-style code, where 0 means success.
    auto write = [](const std::string& path, const std::string& content) {
        if (int error = WriteFileAtomically(path, content); error != 0)
            throw Error("Nie można zapisać pliku \"" + path + "\": " + std::strerror(error));
    };
    // Removal errors, including a missing file, are ignored.
    auto remove = [](const std::string& path) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    };
    for (int n = 1; n <= kObjectSlots; ++n) {
        const std::optional<AdvertObject>& object = editor.Slot(n);
        const std::string picturePath = Path(folder, PictureFileName(n));
        const std::string textPath = Path(folder, TextFileName(n));
        const std::string processPath = Path(folder, ProcessFileName(n));
        if (!object) {
            // All three files of an empty slot are removed so that stale files do not load back
            // into it.
            for (const std::string& path : {picturePath, textPath, processPath}) remove(path);
            continue;
        }
        // A failed write throws at once, leaving the slots before it already written.
        write(processPath, WriteProcessXml({object->processCount, object->processes}));
        if (object->kind == ObjectKind::Picture) {
            write(picturePath, WritePictureFile(object->picture));
            remove(textPath);
        } else {
            write(textPath, object->text);
            remove(picturePath);
        }
    }
}

}  // namespace fp::adv
