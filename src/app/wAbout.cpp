#include "app/wAbout.h"

#include "shell/BuildSettings.h"
#include "shell/WebAddresses.h"
#include "toolkit/Controls.h"
#include "widgets/stStaticURL.h"

#include <QKeyEvent>

namespace quillory {

wAbout::wAbout() : Dialog({}, {460, 296})
{
    QFont linkFont = SmallFont();
    linkFont.setUnderline(true);
    const auto addLink = [&](const QString& name, Frame frame, const QString& text, WebPage page) {
        Add<stStaticURL>(name, frame, Lock::None, text, WebAddress(page).toString(QUrl::FullyEncoded),
                         Qt::AlignHCenter)
            ->setFont(linkFont);
    };
    const auto addLine = [this](const QString& name, Frame frame, const QString& text) {
        Add<Label>(name, frame, Lock::None, text, Qt::AlignHCenter, kSmallTextSize);
    };

    // The panel and the title are each drawn twice, first as their own shadow.
    AddRectangle({14, 24, 426, 150}, Qt::black);
    AddRectangle({13, 22, 425, 150}, Qt::white);
    addLink("stWebsite", {171, 125, 110, 20}, "Quillory Website", WebPage::Homepage);
    addLink("stWebsite1", {190, 143, 72, 20}, "Contact Us", WebPage::ContactUs);
    addLine("stCopyright", {10, 88, 435, 21}, "Copyright © The Quillory developers");
    auto* bClose = Add<QPushButton>("bClose", {371, 256, 69, 20}, Lock::Right | Lock::Bottom, "Close");
    addLine("stVersion", {9, 106, 435, 20}, u"Version: "_qs + BuildSettings::kVersion);
    AddTitle({10, 25, 435, 70}, QColor(153, 153, 153));
    AddTitle({8, 24, 435, 70}, QColor(0, 0, 128));

    connect(bClose, &QPushButton::clicked, this, &QDialog::accept);
}

void wAbout::keyPressEvent(QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Cancel))
        Dialog::keyPressEvent(event);
}

void wAbout::AddRectangle(Frame frame, const QColor& fill)
{
    auto* rectangle = Add<QFrame>("Rectangle1", frame, Lock::None);
    rectangle->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette colors = rectangle->palette();
    colors.setColor(QPalette::Window, fill);
    colors.setColor(QPalette::WindowText, Qt::black);
    rectangle->setPalette(colors);
    rectangle->setAutoFillBackground(true);
}

void wAbout::AddTitle(Frame frame, const QColor& color)
{
    QFont font("Times");
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(48);
    font.setBold(true);

    auto* title = Add<Label>("stAppName", frame, Lock::None, "Quillory", Qt::AlignHCenter);
    title->setFont(font);
    QPalette colors = title->palette();
    colors.setColor(QPalette::WindowText, color);
    title->setPalette(colors);
}

} // namespace quillory
