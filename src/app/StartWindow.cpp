#include "app/StartWindow.h"

#include "platform/Files.h"
#include "shell/MenuBars.h"
#include "toolkit/Controls.h"
#include "toolkit/MenuDispatch.h"

#include <QBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScreen>

namespace quillory {

StartWindow::StartWindow()
{
    setObjectName("StartWindow");
    setWindowTitle("Quillory");
    setMenuBar(new MenuBar(MenuBarMain()));

    auto* logo = new QLabel;
    logo->setPixmap(QIcon(ChildPath(ResourcesFolder(), "quillory.png")).pixmap(128));

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const QString& caption, const QString& item) {
        auto* button = new QPushButton(caption);
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, [this, item] { DispatchMenuItem(this, item); });
        buttons->addWidget(button);
    };
    buttons->addStretch();
    addButton("New...", "FileNew");
    addButton("Open...", "FileOpen");
    buttons->addStretch();

    setCentralWidget(new QWidget);
    auto* layout = new QVBoxLayout(centralWidget());
    layout->addStretch();
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(new Label("Quillory", Qt::AlignHCenter, 26));
    layout->addWidget(new Label("Start a season, or open one of yours.", Qt::AlignHCenter));
    layout->addSpacing(16);
    layout->addLayout(buttons);
    layout->addStretch();

    // Tall and high enough for the menu bar to show above the new-document dialog.
    setFixedSize(500, 400);
    move(screen()->availableGeometry().center() - rect().center() - QPoint(0, 62));
}

void StartWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    emit Closed();
}

} // namespace quillory
