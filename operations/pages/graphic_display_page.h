#pragma once

#include "operations/pages/dialog_page.h"

class QListWidget;
class QPlainTextEdit;

namespace fpservice {

// "Wyświetlacz graficzny": text with negative lines, the cash-register mode, or a picture of
// 126 x 32 points sent in hex or Base64.
class GraphicDisplayPage : public DialogPage {
    Q_OBJECT
public:
    explicit GraphicDisplayPage(QWidget* parent = nullptr);
    void Execute() override;
    // Loads a picture file into the preview, black and white at the display's size; false
    // when it cannot be read as a picture.
    bool LoadPicture(const QString& path);
    void ChoosePicture();

    QComboBox* DisplayExAction = nullptr;
    QPlainTextEdit* DisplayExText = nullptr;
    QListWidget* DisplayExOptions = nullptr;
    QLineEdit* DisplayExImageFile = nullptr;
    QLabel* DisplayExImage = nullptr;
    // The preview as the display shows it: true where a point is black.
    std::vector<bool> picture;
};

}  // namespace fpservice
