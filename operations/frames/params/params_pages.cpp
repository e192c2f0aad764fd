/*
 * Registers the three parameter frames in the factory list, each under a key string equal to its
 * class name.
 */
#include "operations/frame_pages.h"
#include "operations/frames/params/printer_settings_frame.h"
#include "operations/frames/params/printout_graphic_frame.h"
#include "operations/frames/params/printout_header_frame.h"

namespace fpservice {

void AddParamsFrames(FrameFactories& factories) {
    AddFrame<TPrinterSettingsFrame>(factories, "TPrinterSettingsFrame");
    AddFrame<TPrintoutGraphicFrame>(factories, "TPrintoutGraphicFrame");
    AddFrame<TPrintoutHeaderFrame>(factories, "TPrintoutHeaderFrame");
}

}  // namespace fpservice
