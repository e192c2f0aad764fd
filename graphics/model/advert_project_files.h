#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/mono_bitmap.h"
#include "graphics/model/advert_editor.h"

// An advertisement project folder: for object slot n, "Process{n}.xml" (one "Data" element
// whose attributes hold ProcessCount and ShowTime1 ... Attrib4) and either "Picture{n}.BMP"
// or, for a text object, "Text{n}.txt" (the text in UTF-8).
namespace fp::adv {

// Far above a real file of either kind.
inline constexpr std::size_t kMaxProcessFileBytes = 64u << 10;
inline constexpr std::size_t kMaxPictureFileBytes = 1u << 20;
inline constexpr std::size_t kMaxTextFileBytes = 4u << 10;

std::string ProcessFileName(int slot);
std::string PictureFileName(int slot);
std::string TextFileName(int slot);

struct ProcessSet {
    int processCount = 0;
    std::array<Process, kProcessesPerObject> processes{};
    bool operator==(const ProcessSet&) const = default;
};

std::string WriteProcessXml(const ProcessSet& set);
// A missing attribute, one that is no whole number, or a text that is no such document reads
// as 0.
ProcessSet ReadProcessXml(std::string_view text);

// A project's process file, checked before anything of it is sent: a missing attribute reads
// as 0; a file that cannot be read, is no XML with a "Data" element, or holds a value that is
// no whole number, a negative time, count or step count, or a position more than a screen
// away from the screen area throws fp::Error naming the file and the field.
ProcessSet ReadProcessFile(const std::string& path);

// A text object's text: the file without the line breaks it ends with. Throws fp::Error naming
// `fileName` when no text is left.
std::string ReadTextFile(std::string_view bytes, const std::string& fileName);

// A 1-bit bitmap file of the picture.
std::string WritePictureFile(const gfx::MonoBitmap& picture);
// Black where the file's colour is black. Throws fp::Error naming `fileName` for a file that
// is no usable bitmap or is larger than 132 x 64.
gfx::MonoBitmap ReadPictureFile(std::string_view bytes, const std::string& fileName);

// Every slot from 1 to 40 that has its picture or text file, with its process file; the parts
// stand at the chosen process's positions. Throws fp::Error for a folder that cannot be read,
// a bad picture or text file, a picture without its process file or a bad process file (a
// text without one has a set of zeros: it is never sent).
AdvertEditor LoadProject(const std::string& folder, int processNo = 1);
// Writes the process file and the picture or text file of every object (each file replaced in
// one step) and removes the files of slots no longer in use, so the folder loads back as saved.
// Throws fp::Error when a file cannot be written.
void SaveProject(const std::string& folder, const AdvertEditor& editor);

}  // namespace fp::adv
