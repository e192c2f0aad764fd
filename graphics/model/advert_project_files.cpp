#include "graphics/model/advert_project_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include <pugixml.hpp>

#include "core/atomic_file.h"
#include "core/errors.h"
#include "core/file_bytes.h"
#include "core/whole_number.h"
#include "printerlib/bitmap_file.h"
#include "printerlib/lib_error.h"

namespace fp::adv {

namespace {

constexpr const char* kNames[] = {"ShowTime", "HideTime",  "Repeats",   "PauseTime",
                                  "ZOrder",   "StartPosX", "StartPosY", "EndPosX",
                                  "EndPosY",  "StepCount", "Attrib"};

std::array<int*, 11> Members(Process& p) {
    return {&p.showTime,  &p.hideTime, &p.repeats, &p.pauseTime, &p.zOrder, &p.startPosX,
            &p.startPosY, &p.endPosX,  &p.endPosY, &p.stepCount, &p.attrib};
}

int Attribute(const pugi::xml_node& data, const std::string& name) {
    return ParseWholeNumber<int>(data.attribute(name.c_str()).value()).value_or(0);
}

std::string Path(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace

std::string ProcessFileName(int slot) {
    return "Process" + std::to_string(slot) + ".xml";
}

std::string PictureFileName(int slot) {
    return "Picture" + std::to_string(slot) + ".BMP";
}

std::string WriteProcessXml(const ProcessSet& set) {
    pugi::xml_document doc;
    pugi::xml_node data = doc.append_child("Data");
    data.append_attribute("ProcessCount") = set.processCount;
    for (int k = 1; k <= kProcessesPerObject; ++k) {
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

std::string WritePictureFile(const gfx::MonoBitmap& picture) {
    return fplib::EncodeMonoBitmapFile(picture);
}

gfx::MonoBitmap ReadPictureFile(std::string_view bytes, const std::string& fileName) {
    gfx::GreyImage grey;
    try {
        grey = fplib::DecodeBitmapFile(bytes, fileName);
    } catch (const fplib::LibraryError&) {
        throw Error("Plik \"" + fileName + "\" nie jest obrazem BMP, który można wczytać.");
    }
    if (grey.width > kDisplayWidth || grey.height > kDisplayHeight)
        throw Error("Plik \"" + fileName + "\": " + kPictureTooLarge);
    gfx::MonoBitmap picture(grey.width, grey.height);
    for (int y = 0; y < grey.height; ++y)
        for (int x = 0; x < grey.width; ++x)
            picture.SetBlack(x, y, grey.pixels[static_cast<std::size_t>(y * grey.width + x)] == 0);
    return picture;
}

AdvertEditor LoadProject(const std::string& folder, int processNo) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        throw Error("Katalog \"" + folder + "\" nie istnieje.");
    AdvertEditor editor;
    editor.ChooseProcess(processNo);
    // Text objects take slots without picture files: every slot is looked at.
    for (int n = 1; n <= kObjectSlots; ++n) {
        const std::string picturePath = Path(folder, PictureFileName(n));
        if (!std::filesystem::exists(picturePath, ec)) continue;
        std::optional<std::string> bytes = ReadWholeFile(picturePath, kMaxPictureFileBytes);
        if (!bytes)
            throw Error("Nie można odczytać pliku \"" + picturePath +
                        "\": " + ReadFailureReason(errno, kMaxPictureFileBytes));
        AdvertObject object;
        object.kind = ObjectKind::Picture;
        object.picture = ReadPictureFile(*bytes, picturePath);
        ProcessSet set = ReadProcessXml(
            ReadWholeFile(Path(folder, ProcessFileName(n)), kMaxProcessFileBytes).value_or(""));
        object.processCount = set.processCount;
        object.processes = set.processes;
        const Process& chosen = set.processes[editor.ProcessNo() - 1];
        object.main = {chosen.startPosX, chosen.startPosY};
        object.ghost = {chosen.endPosX, chosen.endPosY};
        editor.PlaceLoaded(n, std::move(object));
    }
    return editor;
}

void SaveProject(const std::string& folder, const AdvertEditor& editor) {
    auto write = [](const std::string& path, const std::string& content) {
        if (int error = WriteFileAtomically(path, content); error != 0)
            throw Error("Nie można zapisać pliku \"" + path + "\": " + std::strerror(error));
    };
    for (int n = 1; n <= kObjectSlots; ++n) {
        const std::optional<AdvertObject>& object = editor.Slot(n);
        if (!object || object->kind != ObjectKind::Picture) {
            std::error_code ec;
            std::filesystem::remove(Path(folder, PictureFileName(n)), ec);
            std::filesystem::remove(Path(folder, ProcessFileName(n)), ec);
            continue;
        }
        write(Path(folder, ProcessFileName(n)),
              WriteProcessXml({object->processCount, object->processes}));
        write(Path(folder, PictureFileName(n)), WritePictureFile(object->picture));
    }
}

}  // namespace fp::adv
