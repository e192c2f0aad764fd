#pragma once

#include <QDialog>

class QListWidget;

namespace fpservice {

// "Typy dokumentów": asks which kind of document a file holds.
class TDocTypesDlg : public QDialog {
public:
    explicit TDocTypesDlg(QWidget* parent = nullptr);
    // 1 receipt, 2 pharmacy receipt, 3 invoice; 0 when cancelled.
    int Ask();
    int Result() const { return result_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Choose();

    QListWidget* list_;
    int result_ = 0;
};

}  // namespace fpservice
