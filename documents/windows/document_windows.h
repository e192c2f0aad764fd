#pragma once

namespace fpservice {
class ServiceProgram;
}

namespace fpdocs {

// Registers the document editors with the main window (File new and open), and opens the
// receipt window the program starts with.
void InstallDocumentWindows(fpservice::ServiceProgram& program);

}  // namespace fpdocs
