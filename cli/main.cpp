#include <iostream>
#include <map>
#include <string>

#include "args.h"
#include "commands.h"

namespace {

constexpr const char* kUsage =
    "usage: fpcli COMMAND [OPTIONS]\n"
    "  frame [--kind K] [--options O] [--charset C] [--channel I] TEXT\n"
    "        print the wire bytes of a command body in printable notation\n"
    "  decode TEXT          print the bytes of a printable text as hex\n"
    "  decode --hex HEX     print hex bytes in printable notation\n";

}  // namespace

int main(int argc, char** argv) {
    using Handler = int (*)(const fpcli::Words&);
    const std::map<std::string, Handler> commands = {
        {"frame", fpcli::CmdFrame},
        {"decode", fpcli::CmdDecode},
    };
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        (argc < 2 ? std::cerr : std::cout) << kUsage;
        return argc < 2 ? 2 : 0;
    }
    auto found = commands.find(argv[1]);
    if (found == commands.end()) {
        std::cerr << "fpcli: unknown command \"" << argv[1] << "\"\n" << kUsage;
        return 2;
    }
    try {
        return found->second(fpcli::Words(argv + 2, argv + argc));
    } catch (const fpcli::UsageError& e) {
        std::cerr << "fpcli " << argv[1] << ": " << e.what() << '\n';
        return 2;
    } catch (const fp::ConversionError& e) {
        std::cerr << "fpcli " << argv[1] << ": " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "fpcli " << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
}
