/*
 * Holds the animation page's table of eight actions and builds what each sends. The upload action
 * sends the file as numbered pieces, and the other send actions send one command each. The read
 * actions have a query apiece, and the reply's text is found after the animation code.
 */
#include "operations/model/animation/animation_actions.h"

#include <array>

#include "core/command_names.h"
#include "core/errors.h"
#include "core/service_builders.h"

namespace fp::ops::anim {

using namespace names::code;

std::span<const Action> Actions() {
    // The row index is the action number used by SendPackets and ReadPacket. Row 0 uploads; rows
    // 1, 3, 5 and 7 send a command; rows 2, 4 and 6 read. The flags follow the Action fields:
    // send, read, sync, file, progress.
    static constexpr std::array<Action, 8> kActions = {{
        {"Zaprogramuj animację", true, false, true, true, true},
        {"Usuń animację", true, false, false, true, false},
        {"Pobierz CRC animacji", false, true, false, true, false},
        {"Ustaw aktywną animację", true, false, false, true, false},
        {"Pobierz nazwę aktywnej animacji", false, true, false, false, false},
        {"Wyłącz pokazywanie animacji", true, false, false, false, false},
        {"Pobierz listę animacji", false, true, false, false, true},
        {"Usuń wszystkie animacje", true, false, false, false, false},
    }};
    return kActions;
}

std::string FileName(std::string_view path) {
    // Either separator counts, so both "a\\b.x" and "a/b.x" give "b.x". A path with no separator
    // is returned whole, and a trailing separator gives an empty name.
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<std::string> SendPackets(int action, std::string_view path,
                                     std::string_view fileBytes) {
    const std::string name = FileName(path);
    switch (action) {
        case 0: {
            if (name.empty()) throw Error("Podaj plik animacji.");
            if (fileBytes.empty()) throw Error("Plik animacji \"" + name + "\" jest pusty.");
            std::vector<std::string> pieces;
            // Each piece holds up to kFilePieceSize bytes. Only the first is marked with at == 0,
            // and every piece carries the total size and the name; substr clamps the last, shorter
            // piece. For example, two and a half pieces' worth of bytes give three pieces.
            for (std::size_t at = 0; at < fileBytes.size(); at += cmd::kFilePieceSize)
                pieces.push_back(cmd::FilePiece(at == 0, fileBytes.size(), name,
                                                fileBytes.substr(at, cmd::kFilePieceSize)));
            return pieces;
        }
        // Actions 1 and 3 carry the file name; action 5 uses the same command as action 3 with an
        // empty name.
        case 1: return {cmd::AnimationCommand9(name)};
        case 3: return {cmd::AnimationCommand20(name)};
        case 5: return {cmd::AnimationCommand20("")};
        case 7: return {std::string("99;0") + kAnimation + "0/0/\r\r"};
        // Read actions and out-of-range numbers give an empty vector, so nothing is sent.
        default: return {};
    }
}

std::string ReadPacket(int action, std::string_view path) {
    switch (action) {
        case 2: return cmd::AnimationCommand10(FileName(path));
        case 4: return cmd::AnimationQuery21();
        case 6: return cmd::AnimationQuery30();
        default: return {};
    }
}

std::string ReplyText(std::string_view reply) {
    const std::size_t at = reply.find(kAnimation);
    if (at == std::string_view::npos) return {};
    // Skips the two characters of kAnimation. When no '/' follows, find returns npos and the rest
    // of the reply is returned.
    std::string_view rest = reply.substr(at + 2);
    return std::string(rest.substr(0, rest.find('/')));
}

}  // namespace fp::ops::anim
