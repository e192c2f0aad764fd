#pragma once

#include <string>
#include <vector>

namespace fpdemo {

// The class name the sample source's handler headers carry.
inline constexpr const char* kFormClassName = "TAXOFiscalPrinterLibTest";

// The lines of one handler in the sample source, from "procedure Class.Name;" to the first
// "end;". A handler whose only statement calls another routine ("Name(args);") shows that
// routine instead, when the source has it. Empty when the handler is not there.
std::vector<std::string> ExtractMethodSource(const std::vector<std::string>& source,
                                             const std::string& className,
                                             const std::string& method);

// The lines of a text file (CR LF or LF); empty when it cannot be read.
std::vector<std::string> LoadSourceFile(const std::string& path);

}  // namespace fpdemo
