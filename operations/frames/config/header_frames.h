#pragma once

#include "operations/frames/base/basic_frame.h"

class QCheckBox;
class QComboBox;

namespace fpservice::gfxwin {
class TRTFEditorFrame;
}

namespace fpservice {

// The header as formatted text, per language and for the fiscal or the training mode.
class TTextHeaderFrame : public TSendOrReadFrame {
    Q_OBJECT

public:
    explicit TTextHeaderFrame(QWidget* parent = nullptr);

    QComboBox* Language = nullptr;
    QCheckBox* IsFiscal = nullptr;
    gfxwin::TRTFEditorFrame* Editor = nullptr;

    void GetSendPackets(fp::ops::TPackets& packets) override;
    void GetPackets(fp::ops::TPackets& packets) override;
    void ProcessReply(const std::string& reply) override;
    void SaveSettings(fp::IniFile& settings) override;
    void LoadSettings(fp::IniFile& settings) override;
};

}  // namespace fpservice
