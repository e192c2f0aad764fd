/*
 * Declares the animation page. The widgets are public members set up by the constructor that
 * Execute reads and fills. The private helpers derive the name to send, upload the file and ask
 * the commands that return text.
 */
#pragma once

#include "operations/pages/dialog_page.h"

class QCheckBox;
class QPlainTextEdit;
class QProgressBar;

namespace fpservice {

// "Programowanie animacji": uploads an animation file and manages the stored ones.
class AnimationPage : public DialogPage {
    Q_OBJECT
public:
    explicit AnimationPage(QWidget* parent = nullptr);
    void Execute() override;
    QComboBox* AnimationActionCB = nullptr;
    QLineEdit* AnimationFileEd = nullptr;
    QCheckBox* AnimationSyncChb = nullptr;
    QProgressBar* AnimationProgressBar = nullptr;
    QLabel* AnimationCRCLabel = nullptr;
    QLabel* AnimationPrgTimeLabel = nullptr;
    QPlainTextEdit* AnimationList = nullptr;

private:
    std::string AnimationName() const;
    void Upload(const std::string& name);
    std::string AskAnimation(const std::string& body, std::size_t limit);
};

}  // namespace fpservice
