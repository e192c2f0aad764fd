/*
 * Reads and writes sequence lists (.lpr) with pugixml, and turns each item's data between the
 * Windows-1250 bytes kept in memory and the file's encoding. It also finds the file an item names
 * relative to the list's folder, tells when that file may lie outside that folder, and builds the
 * grid rows. Every read goes through ParseInPlace, which checks the size, parses in the caller's
 * buffer and copies each item out. Writing always produces UTF-8.
 */
#include "sequences/model/sequence_list.h"

#include <pugixml.hpp>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>

#include "core/atomic_file.h"
#include "core/cp1250.h"
#include "core/errors.h"
#include "core/file_bytes.h"
#include "core/folder_check.h"
#include "core/ini_file.h"
#include "core/whole_number.h"
#include "core/xml_shape.h"

namespace fp {

namespace {

// The start of every read error thrown here; the path or the parser's problem follows it.
constexpr std::string_view kReadFailed = "Nie można odczytać listy sekwencji: ";

// Turns each backslash into a slash so that paths written on Windows split into parts on any
// platform; "ops\x.opr" becomes "ops/x.opr".
std::string Slashes(std::string_view path) {
    std::string out(path);
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

// A list saved by a Windows XML writer may declare its code page; its bytes are then taken
// one for one instead of as UTF-8.
bool DeclaresWindows1250(std::string_view xml) {
    // Only the first 200 bytes are searched, and only up to the first "?>", so a code-page name
    // inside an item's text never counts.
    std::string_view head = xml.substr(0, std::min<std::size_t>(xml.size(), 200));
    std::size_t end = head.find("?>");
    if (!head.starts_with("<?xml") || end == std::string_view::npos) return false;
    head = head.substr(0, end);
    // Compares each 12-byte window of the declaration with the name through SameIniName.
    for (std::size_t i = 0; i + 12 <= head.size(); ++i) {
        if (SameIniName(head.substr(i, 12), "windows-1250")) return true;
    }
    return false;
}

// Undoes the Latin-1 reading: pugixml keeps each byte as one code point and hands it back as
// UTF-8, so each two-byte sequence is folded back into its byte. Example: byte 0xB9 comes back as
// C2 B9, and ((0xC2 & 0x03) << 6) | (0xB9 & 0x3F) gives 0xB9 again.
std::string Latin1Bytes(std::string_view utf8) {
    // Every code point here came from one byte: U+0000..U+00FF.
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xC0 && i + 1 < utf8.size()) {
            out += static_cast<char>(((c & 0x03) << 6) |
                                     (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// A missing id, text that is not a whole number after trimming, or a value outside 1..3 gives
// nothing, and the caller then skips the item; "2" gives Operations.
std::optional<ListItemKind> KindOf(const pugi::xml_node& id) {
    if (!id) return std::nullopt;
    std::optional<int> value = ParseWholeNumber<int>(id.text().get(), {.trimBlanks = true});
    if (!value || *value < 1 || *value > 3) return std::nullopt;
    return static_cast<ListItemKind>(*value);
}

// The parser's own texts are English: the user reads what went wrong in Polish.
std::string_view XmlProblem(pugi::xml_parse_status status) {
    switch (status) {
        case pugi::status_out_of_memory: return "za mało pamięci";
        case pugi::status_unrecognized_tag: return "nierozpoznany znacznik";
        case pugi::status_bad_pi: return "błędna instrukcja przetwarzania";
        case pugi::status_bad_comment: return "błędny komentarz";
        case pugi::status_bad_cdata: return "błędna sekcja CDATA";
        case pugi::status_bad_doctype: return "błędna deklaracja typu dokumentu";
        case pugi::status_bad_pcdata: return "błędny tekst";
        case pugi::status_bad_start_element: return "błędny znacznik początkowy elementu";
        case pugi::status_bad_attribute: return "błędny atrybut elementu";
        case pugi::status_bad_end_element: return "błędny znacznik końcowy elementu";
        case pugi::status_end_element_mismatch:
            return "znacznik końcowy nie pasuje do początkowego (plik niepełny?)";
        case pugi::status_no_document_element: return "brak elementu głównego";
        // Any status not listed above gets this general message.
        default: return "nieprawidłowy format XML";
    }
}

// pugixml's as_bool is true for text starting with 1, t, T, y or Y; "-1" is accepted as well. A
// missing element has empty text, so it gives false.
bool RepeatOf(const pugi::xml_node& repeat) {
    std::string_view text = repeat.text().get();
    return repeat.text().as_bool() || text == "-1";
}

}  // namespace

namespace {

// A list is a few elements an item: ten times more is no list, and its tree would take twenty
// times the file.
constexpr std::size_t kBytesPerNode = 6;
constexpr std::size_t kNodesAnyList = 1024;

// Parses `xml` where it lies, so the parser takes no copy of a large file.
SequenceList ParseInPlace(std::string& xml) {
    // Rejects a file whose element count is more than one per six bytes plus 1024, before any tree
    // is built; a 6000-byte file may hold up to 2024 elements.
    if (const std::size_t nodes = XmlNodeCount(xml);
        nodes > xml.size() / kBytesPerNode + kNodesAnyList)
        throw Error(std::string(kReadFailed) + "zbyt wiele elementów XML jak na wielkość pliku (" +
                    std::to_string(nodes) + " w " + std::to_string(xml.size()) + " bajtach)");
    // The declaration is checked on the raw bytes. With it, the parser reads the bytes as Latin-1,
    // so each byte becomes one code point that Latin1Bytes can turn back.
    const bool codePage = DeclaresWindows1250(xml);
    pugi::xml_document doc;
    // Messages keep their CR LF line breaks, so line ends are not folded; an element's text is
    // kept in it rather than in a node of its own.
    pugi::xml_parse_result parsed = doc.load_buffer_inplace(
        xml.data(), xml.size(), (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_embed_pcdata,
        codePage ? pugi::encoding_latin1 : pugi::encoding_auto);
    // The offset is the byte position where the parser stopped, and it is shown to the user.
    if (!parsed)
        throw Error(std::string(kReadFailed) + std::string(XmlProblem(parsed.status)) + " (bajt " +
                    std::to_string(parsed.offset) + ")");
    pugi::xml_node root = doc.document_element();
    if (!root) throw Error(std::string(kReadFailed) + "brak elementu głównego");

    // The document's texts point into `xml`, so each item's data is copied out into a new string
    // before the function returns.
    SequenceList list;
    for (pugi::xml_node item : root.children()) {
        // Comments, text and other non-element children of the root are passed over; the root's
        // own name is not checked.
        if (item.type() != pugi::node_element) continue;
        std::optional<ListItemKind> kind = KindOf(item.child("id"));
        if (!kind) continue;
        std::string_view data = item.child("data").text().get();
        // Texts read as Latin-1 already hold the stored bytes; UTF-8 texts are converted to
        // Windows-1250.
        list.push_back({*kind, codePage ? Latin1Bytes(data) : Utf8ToCp1250(data),
                        RepeatOf(item.child("repeat"))});
    }
    return list;
}

}  // namespace

// Copies the text, because the in-place parse writes into its buffer.
SequenceList ParseSequenceList(std::string_view xml) {
    std::string bytes(xml);
    return ParseInPlace(bytes);
}

// Always writes UTF-8 with a matching declaration, so a list read from a Windows-1250 file is
// saved back as UTF-8. The id is the kind's number, and repeat is the text pugixml writes for a
// bool.
std::string SequenceListXml(const SequenceList& list) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("Items");
    for (const ListItem& entry : list) {
        pugi::xml_node item = root.append_child("Item");
        item.append_child("id").text().set(static_cast<int>(entry.kind));
        item.append_child("data").text().set(Cp1250ToUtf8(entry.data).c_str());
        item.append_child("repeat").text().set(entry.repeat);
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

void LoadSequenceListFile(const std::string& path, SequenceList& into) {
    // The read stops at kMaxListFileBytes; errno from the failed read goes into the message to say
    // why.
    std::optional<std::string> bytes = ReadWholeFile(path, kMaxListFileBytes);
    if (!bytes)
        throw Error(std::string(kReadFailed) + path + ": " +
                    ReadFailureReason(errno, kMaxListFileBytes));
    // Parses in the read buffer; a throw leaves `into` as it was.
    into = ParseInPlace(*bytes);
}

void SaveSequenceListFile(const std::string& path, const SequenceList& list) {
    if (WriteFileAtomically(path, SequenceListXml(list)) != 0)
        throw Error("Nie można zapisać listy sekwencji do pliku " + path);
}

// Absolute data is only normalized; relative data is joined to the list file's folder. Example:
// list /home/u/lists/a.lpr with data "ops\x.opr" gives /home/u/lists/ops/x.opr, and "../x.opr"
// gives /home/u/x.opr.
std::string ResolveListPath(std::string_view listFile, std::string_view data) {
    std::filesystem::path file(Slashes(data));
    if (file.is_absolute()) return file.lexically_normal().string();
    std::filesystem::path folder = std::filesystem::path(Slashes(listFile)).parent_path();
    return (folder / file).lexically_normal().string();
}

std::string RelativeToList(std::string_view listFile, std::string_view chosenFile) {
    namespace fs = std::filesystem;
    fs::path folder = fs::absolute(fs::path(Slashes(listFile))).parent_path();
    fs::path chosen = fs::absolute(fs::path(Slashes(chosenFile))).lexically_normal();
    fs::path relative = chosen.lexically_relative(folder.lexically_normal());
    return relative.empty() ? chosen.string() : relative.string();
}

// A purely textual test: a leading slash, a colon at index 1 after a drive letter, or any part
// equal to ".." after splitting on slashes.
bool LiesOutsideListFolder(std::string_view data) {
    std::string path = Slashes(data);
    if (path.starts_with('/')) return true;
    if (path.size() >= 2 && path[1] == ':') return true;  // a drive letter
    std::size_t start = 0;
    // The <= lets the last part be checked too, even an empty one after a trailing slash; "ops/.."
    // ends with the part "..".
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (std::string_view(path).substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

// The textual test answers first; otherwise the resolved path is checked with LiesInsideFolder
// against the list file's absolute folder.
bool LiesOutsideListFolder(std::string_view listFile, std::string_view data) {
    if (LiesOutsideListFolder(data)) return true;
    const std::filesystem::path folder =
        std::filesystem::absolute(std::filesystem::path(Slashes(listFile))).parent_path();
    return !LiesInsideFolder(folder.string(), ResolveListPath(listFile, data));
}

std::string ListItemKindName(ListItemKind kind) {
    switch (kind) {
        // Only this name has a non-ASCII letter, so only it needs converting; the others are the
        // same bytes in either encoding.
        case ListItemKind::Message: return Utf8ToCp1250("Wiadomość");
        case ListItemKind::Operations: return "Operacje";
        case ListItemKind::Generator: return "Generator";
    }
    return "";
}

std::vector<ListGridRow> SequenceListRows(const SequenceList& list) {
    std::vector<ListGridRow> rows;
    for (const ListItem& item : list)
        rows.push_back({ListItemKindName(item.kind), item.data, item.repeat ? "Tak" : "Nie"});
    // An empty list still gets one row of empty cells, so the grid never has zero rows.
    if (rows.empty()) rows.emplace_back();
    return rows;
}

}  // namespace fp
