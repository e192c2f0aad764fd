#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace fp {

inline constexpr const char* kSequenceListFilter =
    "Pliki sekwencji sterujących(*.lpr)|*.lpr|Wszystkie pliki (*.*)|*.*";

// One step of a sequence list (a printer test script).
enum class ListItemKind { Message = 1, Operations = 2, Generator = 3 };

struct ListItem {
    ListItemKind kind = ListItemKind::Message;
    std::string data{};   // Windows-1250: the message, or the file relative to the list's folder
    bool repeat = false;  // operations file: offer to play it again when done

    bool operator==(const ListItem&) const = default;
};

using SequenceList = std::vector<ListItem>;

// The .lpr file: <Items> with one <Item> per step holding <id>, <data> and <repeat>.
// Children are read in any order; a missing data is empty, a missing repeat false; items
// whose id is missing, not a number or outside 1..3 are skipped. XML that cannot be read
// throws fp::Error with the reader's description.
SequenceList ParseSequenceList(std::string_view xml);
std::string SequenceListXml(const SequenceList& list);

// Replaces `into` only when the whole file was read.
void LoadSequenceListFile(const std::string& path, SequenceList& into);
// Replaces the file in one step; throws fp::Error when it cannot be written.
void SaveSequenceListFile(const std::string& path, const SequenceList& list);

// The file a step names: its data relative to the folder of the list file. Backslashes of
// lists written on Windows count as separators.
std::string ResolveListPath(std::string_view listFile, std::string_view data);
// The data to store for a chosen file: its path relative to the list file's folder.
std::string RelativeToList(std::string_view listFile, std::string_view chosenFile);
// True when the step's file may lie outside the list's folder tree (an absolute path or a
// ".." part), so the window asks before playing or editing it.
bool LiesOutsideListFolder(std::string_view data);
// The same, and also when the file, with its links resolved, lies outside the list's folder
// tree: a link inside the folder to a file elsewhere is outside.
bool LiesOutsideListFolder(std::string_view listFile, std::string_view data);

// The list's grid, in Windows-1250: "Operacja" ("Wiadomość", "Operacje", "Generator"),
// "Dane", and "Tak" or "Nie" for the repeat flag; never fewer than one row.
using ListGridRow = std::array<std::string, 3>;
std::vector<ListGridRow> SequenceListRows(const SequenceList& list);
std::string ListItemKindName(ListItemKind kind);

}  // namespace fp
