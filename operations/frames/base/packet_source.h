#pragma once

#include "frameio/collecting_engine.h"

namespace fpservice {

// A page that can tell what its execute button would send, without sending it: the dry run
// of a page and the editing of a recorded step both ask this.
class PacketSource {
public:
    virtual ~PacketSource() = default;

    // The packets built from the page's controls, in sending order, kept by `collector`.
    // A failed check of the controls raises its message.
    virtual fp::ops::OutgoingPackets PlanPackets(fp::ops::CollectingEngine& collector) = 0;
};

}  // namespace fpservice
