#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace fpservice {

// "Wiadomość": a message the user must confirm ("Potwierdzam wykonanie") before "Ok".
class TMsgDlg : public QDialog {
public:
    explicit TMsgDlg(QWidget* parent = nullptr);
    void SetMessage(const QString& text);
    // Modal; the sequence runner instead shows it and waits until it is hidden.
    void ShowModal(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int kMinWidth = 420;
    static constexpr int kMinHeight = 160;

    QScrollArea* scroll_;
    QLabel* message_;
    QCheckBox* confirm_;
    QPushButton* ok_;
};

}  // namespace fpservice
