#include "app/StartWindow.h"

#include "platform/Files.h"
#include "shell/MenuBars.h"
#include "toolkit/Controls.h"
#include "toolkit/MenuDispatch.h"

#include <QBoxLayout>
#include <QIcon>
#include <QPushButton>

namespace quillory {

StartWindow::StartWindow()
{
    setObjectName("StartWindow");
    setWindowTitle("Quillory");
    setMenuBar(new MenuBar(MenuBarMain()));

    auto* logo = new QLabel;
    logo->setPixmap(QIcon(ChildPath(ResourcesFolder(), "quillory.png")).pixmap(96));

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const QString& caption, const QString& item) {
        auto* button = new QPushButton(caption);
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, [this, item] { DispatchMenuItem(this, item); });
        buttons->addWidget(button);
    };
    addButton("New...", "FileNew");
    addButton("Open...", "FileOpen");

    auto* text = new QVBoxLayout;
    text->addStretch();
    text->addWidget(new Label("Quillory", Qt::AlignLeft, 26));
    text->addWidget(new Label("Start a season, or open one of yours."));
    text->addSpacing(8);
    text->addLayout(buttons);
    text->addStretch();

    setCentralWidget(new QWidget);
    auto* layout = new QHBoxLayout(centralWidget());
    layout->addStretch();
    layout->addWidget(logo);
    layout->addSpacing(18);
    layout->addLayout(text);
    layout->addStretch();
    setFixedSize(500, 200);
}

void StartWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    emit Closed();
}

} // namespace quillory
