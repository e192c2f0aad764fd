#pragma once

#include <QString>

#include "core/command_builders.h"
#include "operations/frames/base/basic_frame.h"
#include "operations/frames/base/frame_form.h"
#include "operations/model/control/control_queries.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QFormLayout;

namespace fpservice {

// An operation whose controls sit on the dialog's page itself. It behaves as a frame does:
// its tag-1 button runs the action, whatever it sends is mirrored and recorded, and the dry
// run collects its packets up to the first reply it would wait for.
class DialogPage : public TBasicFrame {
    Q_OBJECT

public:
    explicit DialogPage(QWidget* parent = nullptr);

    // The button whose action a recorded step replays.
    QPushButton* ActionButton = nullptr;

protected:
    QPushButton* AddActionButton(const char* objectName, const QString& caption);
    // Sends the query and reads its reply up to the protocol's end marker; the wait for the
    // reply is kept for the time panel.
    std::string Ask(const fp::ops::control::Query& query);
    // "Czas wykonania: N ms" in the dialog's time panel, N the last wait.
    void ShowWaitTime();
    // A text the page sends, in the printer's character set.
    std::string PrinterText(const QString& text) const;
    // What the engine's builders need: its character set, ignored parameter and cash name;
    // amounts go as typed while the dialog is open.
    fp::cmd::BuildContext Context() const;
    // A reply whose checksum is wrong is said so; the page goes on with what it read.
    void ShowWarning(const std::string& text);

    // A form of labelled rows in the page's body.
    FrameForm AddForm();

private:
    qint64 lastWaitMs_ = 0;
};

}  // namespace fpservice
