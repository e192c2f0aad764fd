#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The animation page's actions: what each sends, which controls it uses, and its reply.
namespace fp::ops::anim {

struct Action {
    const char* caption;  // UTF-8
    bool send;            // "Wyślij"
    bool read;            // "Odbierz" and the memo
    bool sync;            // "Synchronizacja"
    bool file;            // the file label and edit
    bool progress;
};
std::span<const Action> Actions();

// The file name without its folder.
std::string FileName(std::string_view path);

// "Wyślij": the table's packet of actions 1, 3, 5 and 7; for action 0 the file's upload
// pieces (`fileBytes` is the file's content). Nothing for a read action.
std::vector<std::string> SendPackets(int action, std::string_view path, std::string_view fileBytes);
// "Odbierz": the query of actions 2, 4 and 6; empty otherwise.
std::string ReadPacket(int action, std::string_view path);
// What follows "@A" up to the next "/"; empty when there is no "@A".
std::string ReplyText(std::string_view reply);

}  // namespace fp::ops::anim
