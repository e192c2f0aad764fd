#pragma once

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QPushButton;

namespace fpservice {

// "OK" (the default button, `OKBtn`) and "Anuluj" (`CancelBtn`) at the right of a row; the
// caller connects them and puts the row into its layout.
struct OkCancelRow {
    QPushButton* ok;
    QPushButton* cancel;
    QHBoxLayout* row;
};
OkCancelRow MakeOkCancelRow();

// "OK" (`OKBT`) and "Anuluj" (`CancelBT`) in a button box of `dialog`. "Anuluj" rejects the
// dialog; the caller connects "OK", since some dialogs check their input before accepting.
QDialogButtonBox* MakeOkCancelBox(QDialog& dialog);

}  // namespace fpservice
