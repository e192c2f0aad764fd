#pragma once

namespace fpservice {

class ServiceProgram;

// Lets the main window open the header, graphic printout, QR code and formatted text windows
// of the running program (created on first use, owned by the main window).
void InstallGraphicsWindows(ServiceProgram& program);

}  // namespace fpservice
