#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace fpservice {

// "Błąd ZE115": the packets sent since the log was started and the printer's full status
// read after the error; the sent packets can be saved as a .ssq file.
class TZe115ErrorDlg : public QDialog {
public:
    explicit TZe115ErrorDlg(QWidget* parent = nullptr);

    void ClearSent();
    void AddSent(const QString& printable);
    QStringList SentLines() const;
    void SetReceived(const QStringList& lines);
    // One packet per line, CR LF after each; throws fp::Error when the file cannot be written.
    void SaveSent(const QString& path) const;
    // "Sterowanie" opens the operations dialog; without one the button stays disabled.
    void SetOperationsOpener(std::function<void()> open);

private:
    void SaveClick();

    QPlainTextEdit* sequences_;
    QPlainTextEdit* crInfo_;
    QPushButton* operations_;
    std::function<void()> openOperations_;
};

}  // namespace fpservice
