#include "shell/DialogUser.h"

#include "platform/Text.h"
#include "shell/DesktopOpener.h"
#include "shell/wProgressBar.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace quillory {
namespace {

// The window that a dialog is a sheet on. One that is not on the screen yet cannot carry a sheet.
QWidget* WindowOf(QObject* parent)
{
    const auto* widget = qobject_cast<QWidget*>(parent);
    return widget && widget->window()->isVisible() ? widget->window() : nullptr;
}

int Run(QDialog& dialog)
{
    dialog.setWindowModality(dialog.parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    return dialog.exec();
}

QString NameFilter(const FileFilter& filter)
{
    return filter.name + " (*" + filter.extensions.join(" *") + u')';
}

void SetUpKind(QFileDialog& dialog, FileRequest::Kind kind)
{
    switch (kind) {
    case FileRequest::Kind::Open:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileRequest::Kind::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        break;
    case FileRequest::Kind::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
}

// The filter that a suggested name belongs to; else the first.
int FilterFor(const FileRequest& request)
{
    for (int index = 0; index < request.filters.size(); ++index) {
        const auto fits = [&](const QString& extension) { return request.suggestedName.endsWith(extension); };
        if (std::ranges::any_of(request.filters[index].extensions, fits))
            return index;
    }
    return 0;
}

// Each step is a stretch of the bar, so that a long step can move it too.
class WindowProgress : public Progress {
public:
    WindowProgress(const QString& caption, int maximum, QWidget* parent) : m_window(parent)
    {
        m_window.action->setText(caption);
        m_window.ProgressBar1->setMaximum(maximum * kPartsPerStep);
        m_window.Show();
    }

    void Advance() override { m_window.Update(++m_steps * kPartsPerStep); }
    void AdvancePart(double fraction) override
    {
        // The step is complete only when it says so.
        const int part = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * (kPartsPerStep - 1));
        m_window.Update(m_steps * kPartsPerStep + part);
    }
    // The work that the caption names may not yield for a while, so it is painted at once.
    void SetCaption(const QString& caption) override
    {
        m_window.action->setText(caption);
        m_window.action->repaint();
    }

private:
    static constexpr int kPartsPerStep = 100;

    const Busy m_busy; // the steps between two advances may not yield
    wProgressBar m_window;
    int m_steps = 0;
};

// A box taller than the screen would put its buttons out of reach, so a long explanation scrolls instead.
void FitOnScreen(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>("qt_msgbox_informativelabel");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen();
    const int index = grid && label ? grid->indexOf(label) : -1;
    if (index < 0 || !screen)
        return;
    const int room = screen->availableGeometry().height() * 3 / 4;
    const int width = std::min(label->sizeHint().width(), screen->availableGeometry().width() / 2);
    if (label->heightForWidth(width) <= room)
        return;

    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(label);
    scroll->setFixedSize(width + scroll->verticalScrollBar()->sizeHint().width(), room);
    grid->addWidget(scroll, row, column, rows, columns);
}

} // namespace

DialogUser::DialogUser(std::function<void()> requestQuit)
    : m_requestQuit(std::move(requestQuit)), m_previous(SetUserInterface(this))
{
}

DialogUser::~DialogUser()
{
    SetUserInterface(m_previous);
}

Answer DialogUser::Ask(const Question& question, QObject* parent)
{
    QMessageBox box(WindowOf(parent));
    box.setIcon(question.icon == Question::Icon::Caution ? QMessageBox::Warning : QMessageBox::Information);
    box.setTextFormat(Qt::PlainText);
    box.setText(WithBreaksInLongWords(question.message));
    box.setInformativeText(WithBreaksInLongWords(question.explanation));
    // The box's own text format does not reach the explanation.
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);

    const auto addButton = [&](const QString& caption, QMessageBox::ButtonRole role) {
        return caption.isEmpty() ? nullptr : box.addButton(caption, role);
    };
    QPushButton* action = addButton(question.action, QMessageBox::AcceptRole);
    QPushButton* cancel = addButton(question.cancel, QMessageBox::RejectRole);
    QPushButton* alternate = addButton(question.alternate, QMessageBox::DestructiveRole);
    QPushButton* const chosen = question.defaultAnswer == Answer::Cancel      ? cancel
                                : question.defaultAnswer == Answer::Alternate ? alternate
                                                                              : action;
    box.setDefaultButton(chosen ? chosen : action);
    box.setEscapeButton(cancel);
    FitOnScreen(box);

    Run(box);
    const QAbstractButton* pressed = box.clickedButton();
    if (!pressed || pressed == cancel)
        return Answer::Cancel;
    return pressed == alternate ? Answer::Alternate : Answer::Action;
}

std::optional<FileChoice> DialogUser::ChooseFile(const FileRequest& request, QObject* parent)
{
    QFileDialog dialog(WindowOf(parent), request.prompt, request.folder);
    dialog.resize(760, 480);
    SetUpKind(dialog, request.kind);
    if (!request.actionCaption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.actionCaption);

    QStringList nameFilters;
    for (const FileFilter& filter : request.filters)
        nameFilters << NameFilter(filter);
    const auto chosenFilter = [&] {
        return std::max(static_cast<int>(nameFilters.indexOf(dialog.selectedNameFilter())), 0);
    };
    // The dialog itself exchanges an extension that the name already has.
    const auto followFilter = [&] {
        if (request.kind == FileRequest::Kind::Save)
            dialog.setDefaultSuffix(request.filters.value(chosenFilter()).extensions.value(0));
    };
    if (!nameFilters.isEmpty()) {
        dialog.setNameFilters(nameFilters);
        dialog.selectNameFilter(nameFilters[FilterFor(request)]);
        followFilter();
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    }
    dialog.selectFile(request.suggestedName);

    if (Run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FileChoice{dialog.selectedFiles().constFirst(), chosenFilter()};
}

std::unique_ptr<Progress> DialogUser::ShowProgress(const QString& caption, int maximum, QObject* parent)
{
    return std::make_unique<WindowProgress>(caption, maximum, WindowOf(parent));
}

void DialogUser::ShowBusy(bool busy)
{
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

bool DialogUser::OpenUrl(const QUrl& url)
{
    return OpenWithDesktop(url);
}

} // namespace quillory
