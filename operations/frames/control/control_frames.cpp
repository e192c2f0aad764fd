#include "operations/frame_pages.h"
#include "operations/frames/control/database_frames.h"
#include "operations/frames/control/device_control_frames.h"

namespace fpservice {

void AddControlFrames(FrameFactories& factories) {
    auto add = [&factories]<typename Frame>(int tag) {
        factories[tag] = [](QWidget* parent) -> TBasicFrame* { return new Frame(parent); };
    };
    add.operator()<TDisplayFrame>(26);
    add.operator()<TPaperFeedFrame>(42);
    add.operator()<TMenuFrame>(98);
    add.operator()<TDatabaseCheckFrame>(20);
    add.operator()<TDatabaseReadFrame>(173);
    add.operator()<TDatabaseClearFrame>(174);
    add.operator()<TConfigurationChangesFrame>(175);
}

}  // namespace fpservice
