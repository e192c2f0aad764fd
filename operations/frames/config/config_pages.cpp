#include "operations/frame_pages.h"
#include "operations/frames/config/fiscalization_frame.h"
#include "operations/frames/config/header_frames.h"
#include "operations/frames/config/rate_frames.h"
#include "operations/frames/config/settings_frames.h"

namespace fpservice {

void AddConfigFrames(FrameFactories& factories) {
    AddFrame<TSetDateAndTimeFrame>(factories, 1);
    AddFrame<TSetPTUFrame>(factories, 2);
    AddFrame<TFiscalizationFrame>(factories, 4);
    AddFrame<TEndFiscalModeFrame>(factories, 37);
    AddFrame<TExchangeRateFrame>(factories, 39);
    AddFrame<TDiscountCalculationMethodFrame>(factories, 66);
    AddFrame<TSerialNumberFrame>(factories, 87);
    AddFrame<TPreparePTUChangeFrame>(factories, 111);
    AddFrame<TTextHeaderFrame>(factories, 161);
    AddFrame<TContrastAndBacklightFrame>(factories, 88);
    AddFrame<TCurrencyChangeFrame>(factories, 93);
    AddFrame<TCurrencyExchangeRatePrintModeFrame>(factories, 94);
}

}  // namespace fpservice
