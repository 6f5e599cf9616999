#include "ftppage/ProgressWin.h"

#include "ftp/FTPModule.h"
#include "platform/Numbers.h"
#include "toolkit/Controls.h"

#include <QProgressBar>

namespace quillory {
namespace {

// The bar shows a fraction, since a transfer may have more bytes than it has steps.
constexpr int kBarSteps = 1000;

// A text with a file's name in it may have any length.
void SetElided(Label& label, const QString& text)
{
    label.setText(label.fontMetrics().elidedText(text, Qt::ElideMiddle, label.width()));
}

} // namespace

ProgressWin::ProgressWin(QWidget* parent)
    : Dialog("Progress", {353, 123}, parent),
      TaskField(Add<Label>("TaskField", {14, 11, 322, 20}, Lock::None)),
      ProgressField(
          Add<Label>("ProgressField", {14, 32, 322, 20}, Lock::None, "", Qt::AlignLeft, kSmallTextSize)),
      TransferBar(Add<QProgressBar>("TransferBar", {14, 55, 322, 12}, Lock::None)),
      TransferDetails(
          Add<Label>("TransferDetails", {14, 69, 241, 20}, Lock::None, "", Qt::AlignLeft, kSmallTextSize)),
      AbortButton(Add<QPushButton>("AbortButton", {267, 85, 69, 20}, Lock::None, "Abort"))
{
    QFont bold = TaskField->font();
    bold.setBold(true);
    TaskField->setFont(bold);
    TransferBar->setTextVisible(false);
    TransferBar->setMaximum(kBarSteps);

    SetCancelButton(AbortButton);
    connect(AbortButton, &QPushButton::clicked, this, [this] {
        AbortButton->setEnabled(false); // first, since the abort may be over at once
        emit AbortRequested();
    });
}

void ProgressWin::Update(const QString& task, const QString& progress)
{
    SetElided(*TaskField, task);
    SetElided(*ProgressField, progress);
}

void ProgressWin::Transfer(qint64 done, qint64 total)
{
    using FTPModule::FormatBytes;
    const bool known = total >= done;
    TransferBar->setValue(known && total > 0 ? ToInt(double(done) / double(total) * kBarSteps) : 0);
    TransferDetails->setText(FormatBytes(done) + (known ? " of " + FormatBytes(total) : " transferred"));
}

void ProgressWin::Hide()
{
    // Closing also gives up the system's window. After quick work, the window manager's offer of the keyboard
    // can arrive late; Qt would take it for a sheet that is only hidden, and the document would hear no keys.
    close();
    AbortButton->setEnabled(true);
    Update({}, {});
    TransferBar->setValue(0);
    TransferDetails->clear();
}

} // namespace quillory
