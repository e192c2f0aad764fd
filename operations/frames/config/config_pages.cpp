/*
 * Registers the configuration frames in the factory table, each under a string equal to its class
 * name. These cover date and time, tax rates, fiscalization and its end, exchange rates,
 * discounts, serial number, header text, display, currency change and rate printing. There are
 * twelve AddFrame calls, one per type, and the strings must match the class names exactly.
 */
#include "operations/frame_pages.h"
#include "operations/frames/config/fiscalization_frame.h"
#include "operations/frames/config/header_frames.h"
#include "operations/frames/config/rate_frames.h"
#include "operations/frames/config/settings_frames.h"

namespace fpservice {

void AddConfigFrames(FrameFactories& factories) {
    AddFrame<TSetDateAndTimeFrame>(factories, "TSetDateAndTimeFrame");
    AddFrame<TSetPTUFrame>(factories, "TSetPTUFrame");
    AddFrame<TFiscalizationFrame>(factories, "TFiscalizationFrame");
    AddFrame<TEndFiscalModeFrame>(factories, "TEndFiscalModeFrame");
    AddFrame<TExchangeRateFrame>(factories, "TExchangeRateFrame");
    AddFrame<TDiscountCalculationMethodFrame>(factories, "TDiscountCalculationMethodFrame");
    AddFrame<TSerialNumberFrame>(factories, "TSerialNumberFrame");
    AddFrame<TPreparePTUChangeFrame>(factories, "TPreparePTUChangeFrame");
    AddFrame<TTextHeaderFrame>(factories, "TTextHeaderFrame");
    AddFrame<TContrastAndBacklightFrame>(factories, "TContrastAndBacklightFrame");
    AddFrame<TCurrencyChangeFrame>(factories, "TCurrencyChangeFrame");
    AddFrame<TCurrencyExchangeRatePrintModeFrame>(factories, "TCurrencyExchangeRatePrintModeFrame");
}

}  // namespace fpservice
