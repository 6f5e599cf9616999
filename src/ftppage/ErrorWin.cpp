#include "ftppage/ErrorWin.h"

#include "platform/Text.h"
#include "toolkit/Controls.h"

#include <QStyle>

namespace quillory {

ErrorWin::ErrorWin(QWidget* parent, const QString& title, const QString& message)
    : Dialog("Error", {403, 105}, parent)
{
    constexpr int kLongestMessage = 2000;
    constexpr int kMostGrowth = 300;

    auto* IconCanvas = Add<Label>("IconCanvas", {13, 10, 48, 48}, Lock::None);
    auto* TitleField = Add<Label>("TitleField", {73, 10, 310, 19}, Lock::None, title);
    auto* MessageField = Add<MultiLineLabel>("MessageField", {73, 32, 310, 28}, Lock::TopBottom,
                                             ReplaceLineEndings(message.left(kLongestMessage), "\n"),
                                             Qt::AlignLeft, kSmallTextSize);
    auto* OKButton = Add<QPushButton>("OKButton", {314, 72, 69, 20}, Lock::Bottom, "OK");

    IconCanvas->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(IconCanvas->size()));
    QFont bold = TitleField->font();
    bold.setBold(true);
    TitleField->setFont(bold);

    const int lacking = MessageField->heightForWidth(MessageField->width()) - MessageField->height();
    setFixedHeight(height() + std::clamp(lacking, 0, kMostGrowth));

    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace quillory
