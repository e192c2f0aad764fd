#include "operations/frame_pages.h"
#include "operations/frames/params/printer_settings_frame.h"

namespace fpservice {

void AddParamsFrames(FrameFactories& factories) {
    AddFrame<TPrinterSettingsFrame>(factories, 74);
}

}  // namespace fpservice
