#include "operations/frames/config/header_frames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>

#include "core/ini_file.h"
#include "graphics/windows/rtf_editor_frame.h"
#include "operations/frames/base/frame_form.h"
#include "operations/model/config/config_bodies.h"

namespace fpservice {

using fp::ops::AddPacket;

namespace {

// The printer numbers its header languages 0 to 9; only the first is named here.
QStringList Languages() {
    QStringList items = {QStringLiteral("Polski")};
    for (int i = 1; i <= 9; ++i) items << QStringLiteral("Język %1").arg(i);
    return items;
}

}  // namespace

TTextHeaderFrame::TTextHeaderFrame(QWidget* parent) : TSendOrReadFrame(parent) {
    FrameForm form(this);
    // None chosen: the read asks for the header the printer prints.
    Language = form.Combo("Language", QStringLiteral("Język"), Languages(), -1);
    IsFiscal = form.Check("IsFiscal", QStringLiteral("Nagłówek trybu fiskalnego"), true);
    Body()->addLayout(form.Layout());
    // The printer type is chosen by hand here: the frame has no engine of its own to detect it.
    Editor = new gfxwin::TRTFEditorFrame(nullptr, this);
    Body()->addWidget(Editor, 1);
}

void TTextHeaderFrame::GetSendPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetSendPackets(packets);
    AddPacket(packets,
              fp::ops::TextHeaderBody(fp::ops::BodyContext(Engine()), Language->currentIndex(),
                                      IsFiscal->isChecked(), Editor->RTFText()));
}

void TTextHeaderFrame::GetPackets(fp::ops::TPackets& packets) {
    TSendOrReadFrame::GetPackets(packets);
    AddPacket(packets, fp::ops::TextHeaderRequest(Language->currentIndex(), IsFiscal->isChecked()));
}

// The text runs up to the checksum, which is taken off first.
void TTextHeaderFrame::ProcessReply(const std::string& reply) {
    TSendOrReadFrame::ProcessReply(reply);
    const auto text = fp::ops::DecodeTextHeader(fp::ops::StripChecksum(fp::ops::Unframe(reply)));
    if (!text) throw fp::Error("Odpowiedź drukarki na odczyt nagłówka jest niepełna.");
    Editor->SetRTFText(Engine().FromPrinterCharset(*text));
}

void TTextHeaderFrame::SaveSettings(fp::IniFile& settings) {
    settings.WriteInteger(SettingsSection(), "Language", Language->currentIndex());
    settings.WriteBool(SettingsSection(), "IsFiscal", IsFiscal->isChecked());
}

void TTextHeaderFrame::LoadSettings(fp::IniFile& settings) {
    const long language = settings.ReadInteger(SettingsSection(), "Language", -1);
    if (language >= -1 && language < Language->count()) Language->setCurrentIndex(int(language));
    IsFiscal->setChecked(settings.ReadBool(SettingsSection(), "IsFiscal", true));
}

}  // namespace fpservice
