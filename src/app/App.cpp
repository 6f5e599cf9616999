#include "app/App.h"

#include "app/PreferencesFile.h"
#include "app/wAbout.h"
#include "app/wNewFile.h"
#include "mainwindow/Pages.h"
#include "mainwindow/wMainWin.h"
#include "model/Preferences.h"
#include "model/util/FileNames.h"
#include "platform/Command.h"
#include "platform/Files.h"
#include "platform/UserInterface.h"
#include "platform/Yield.h"
#include "shell/FileTypes.h"
#include "shell/RecentFilesMgr.h"
#include "shell/WebAddresses.h"
#include "shell/WindowMenuManager.h"
#include "toolkit/MenuDispatch.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QScopedValueRollback>
#include <QThread>

#include <algorithm>

namespace quillory {
namespace {

constexpr int kRetryMs = 20;

int PromptUserPickSport()
{
    wNewFile dialog;
    dialog.exec();
    return dialog.SportSelection;
}

} // namespace

// A peer may name half a million files in one message.
App::Start App::Bounded(const QStringList& files)
{
    const qsizetype taken = std::min(files.size(), kMostFilesAtOnce);
    return {files.first(taken), files.size() - taken};
}

App::App()
{
    QApplication::setApplicationName("Quillory");
    QApplication::setDesktopFileName("quillory");
    QApplication::setWindowIcon(QIcon(ChildPath(ResourcesFolder(), "quillory.png")));
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);

    m_putOffWork.setInterval(kRetryMs);
    ConnectGuarded(&m_putOffWork, &QTimer::timeout, this, &App::DoPutOffWork);
    BindCommands();
}

App::~App()
{
    if (m_fontReader)
        m_fontReader->wait();
}

void App::Launch(const QStringList& documents)
{
    // Reading the system's list of fonts takes a while. The first window needs it only once its document has
    // been decrypted, which takes longer still, so the two go side by side.
    if (!m_fontReader) {
        m_fontReader.reset(QThread::create([] { QFontDatabase::families(); }));
        m_fontReader->start();
    }
    RecentFilesMgr::Load();
    if (documents.isEmpty()) {
        NewDocument();
    } else if (const QList<OpenFailure> failures = OpenDocuments(Bounded(documents));
               m_windows.empty() && std::ranges::any_of(failures, &OpenFailure::newerVersion)) {
        // Started for a document of a newer version and for nothing else that opens, the program has nothing
        // to show. Once it runs, such a document is refused alone like any other.
        User().RequestQuit();
        return;
    }
    ShowStartWindowIfAlone();
}

void App::OpenDocument(const QString& file)
{
    OpenDocuments({{file}});
}

void App::MenuAction_FileOpen()
{
    const std::optional<FileChoice> choice =
        User().ChooseFile({.prompt = "Select File to Open",
                           .folder = QuilloryGlobals::DefaultDirectory(),
                           .filters = {FileTypes::QuilloryFileQlx.Filter()}},
                          nullptr);
    if (!choice)
        return;
    OpenChosenFile(choice->path);
    QuilloryGlobals::DefaultDirectorySet(QFileInfo(choice->path).path());
}

void App::MenuAction_FileNew()
{
    const int selection = PromptUserPickSport();
    if (selection == wNewFile::kOpen)
        MenuAction_FileOpen();
    if (selection == wNewFile::kOpen || selection == wNewFile::kCancel)
        return;

    try {
        const QString folder = QDir::currentPath();
        const QString file = ChildPath(folder, Globals::GetNewFileName("Untitled", folder));
        ShowDocument(Document::Create(static_cast<Sport>(selection)), file).pages().FillNewDocument();
    } catch (const std::exception& error) {
        User().Ask({"ERROR: Problem in MenuAction_FileNew function.", QString::fromUtf8(error.what())},
                   nullptr);
    }
}

void App::Quit()
{
    if (m_quitting)
        return;
    const QScopedValueRollback guard(m_quitting, true);

    // The window in front goes last, so that its document is the one that the next launch opens.
    QList<wMainWin*> windows = Windows();
    std::stable_partition(windows.begin(), windows.end(),
                          [](const wMainWin* window) { return !window->isActiveWindow(); });
    for (wMainWin* window : std::as_const(windows)) {
        if (Windows().contains(window) && !window->close())
            return;
    }
    // Another document may have been opened while a save prompt was waiting, and then the quit ends here. So
    // it does when a later start came meanwhile: that start gets its window.
    if (!m_windows.empty() || !m_handedOver.isEmpty()) {
        m_putOffWork.start();
        return;
    }
    RecentFilesMgr::Save();
    emit Finished();
}

void App::RequestQuit()
{
    // The quit that runs already asks what this one would; after a Cancel it must not start over.
    if (m_quitting)
        return;
    m_quitRequested = true;
    m_putOffWork.start();
}

QList<wMainWin*> App::Windows() const
{
    QList<wMainWin*> windows;
    for (const auto& window : m_windows)
        windows << window.get();
    return windows;
}

void App::HandedOver(const QStringList& files)
{
    m_handedOver << Bounded(files);
    m_putOffWork.start();
    // Until the dialog that waits has been answered, it is what comes forward.
    if (QWidget* dialog = QApplication::activeModalWidget())
        WindowMenuManager::Show(*dialog);
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        const auto window = std::ranges::find(m_windows, watched, &std::unique_ptr<wMainWin>::get);
        if (window != m_windows.end())
            m_frontWindow = window->get();
        return false;
    }
    if (watched != qApp || event->type() != QEvent::FileOpen)
        return false;
    RunCommand([&] { OpenDocument(static_cast<QFileOpenEvent*>(event)->file()); });
    return true;
}

void App::BindCommands()
{
    for (const char* item : {"FileNew", "tbNew"})
        BindMenu(this, item, [this] { MenuAction_FileNew(); });
    for (const char* item : {"FileOpen", "tbOpen"})
        BindMenu(this, item, [this] { MenuAction_FileOpen(); });
    BindMenu(this, "OpenRecentClearMenu", RecentFilesMgr::Clear);
    BindMenu(this, "FileQuit", [this] { RequestQuit(); });
    BindMenu(this, "HelpQuilloryHelp", [] { OpenOnDesktop(UserGuideAddress()); });
    BindMenu(this, "HelpAbout", [] { wAbout().exec(); });

    const std::pair<const char*, WebPage> links[] = {
        {"OnTheWebQuilloryHomepage", WebPage::Homepage},
        {"OnTheWebContactUs", WebPage::ContactUs},
        {"OnTheWebSuggestFeature", WebPage::SuggestFeature},
        {"OnTheWebReportBug", WebPage::ReportBug},
        {"OnTheWebDownload", WebPage::Downloads},
    };
    for (const auto& link : links)
        BindMenu(this, link.first, [link] { OpenOnDesktop(WebAddress(link.second)); });
}

void App::NewDocument()
{
    OpenApp();
    FileClass& prefs = Globals::SystemPrefs();
    const QString lastFile = prefs.GetFolderItem(kLastFilePreference);
    const bool shiftHeld = QApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    if (!shiftHeld && QFileInfo::exists(lastFile)) {
        const std::optional<OpenFailure> failure = OpenFile(lastFile);
        if (!failure)
            return;
        User().Ask(CouldNotOpen({*failure}, 0, kMostFilesAtOnce), nullptr);
        // Or it would fail again at every launch.
        prefs.DeletePref(kLastFilePreference);
        Guarded([&] { prefs.WriteFile(); });
    }
    ShowStartWindowIfAlone();
    MenuAction_FileNew();
}

std::optional<OpenFailure> App::OpenFile(const QString& file)
{
    try {
        RefuseMissingOrSpecialFile(file);
        ShowDocument(Document::Open(file), UntidiedAbsolutePath(file));
        RecentFilesMgr::Add(file);
        return std::nullopt;
    } catch (const std::exception& error) {
        // A file named at launch may be relative to the folder that the program started in.
        return FailureOf(UntidiedAbsolutePath(file), error);
    }
}

// As the document events of a launch, each of which reads the preferences afresh.
QList<OpenFailure> App::OpenDocuments(const Start& start)
{
    QList<OpenFailure> failures;
    for (const QString& file : start.files) {
        OpenApp();
        if (std::optional<OpenFailure> failure = OpenFile(file))
            failures << *failure;
    }
    Report(failures, start.leftOut);
    return failures;
}

void App::OpenChosenFile(const QString& file)
{
    if (std::optional<OpenFailure> failure = OpenFile(file))
        Report({*failure}, 0);
}

void App::Report(const QList<OpenFailure>& failures, qsizetype leftOut)
{
    if (failures.isEmpty() && leftOut == 0)
        return;
    User().Ask(CouldNotOpen(failures, leftOut, kMostFilesAtOnce), nullptr);
}

wMainWin& App::ShowDocument(std::unique_ptr<Document> document, const QString& file)
{
    wMainWin* window = m_windows.emplace_back(std::make_unique<wMainWin>(std::move(document), file)).get();
    connect(window, &wMainWin::Closed, this, [this, window] { WindowClosed(window); });
    window->show();
    if (m_startWindow)
        m_startWindow->hide();
    return *window;
}

void App::WindowClosed(const wMainWin* window)
{
    const auto closed = std::ranges::find(m_windows, window, &std::unique_ptr<wMainWin>::get);
    if (closed == m_windows.end())
        return;
    m_closedWindows.push_back(std::move(*closed));
    m_windows.erase(closed);
    m_putOffWork.start();
    if (!m_quitting)
        ShowStartWindowIfAlone();
}

void App::ShowStartWindowIfAlone()
{
    if (!m_windows.empty())
        return;
    if (!m_startWindow) {
        m_startWindow = std::make_unique<StartWindow>();
        connect(m_startWindow.get(), &StartWindow::Closed, this, &App::RequestQuit);
    }
    m_startWindow->show();
}

// While a dialog waits or a long loop yields, some command is still running, perhaps one of a closed window.
void App::DoPutOffWork()
{
    if (m_quitting || thread()->loopLevel() > 1 || IsYielding())
        return;
    m_closedWindows.clear();
    // Not under a dialog or menu that waits for an answer.
    if (!m_handedOver.isEmpty() && (QApplication::activeModalWidget() || QApplication::activePopupWidget()))
        return;
    m_putOffWork.stop();
    // A later start that came before the quit could run keeps the program: the start has been told that its
    // files are taken. A quit asked for while they open, such as the shutdown after a failure, comes after
    // the start and runs at the next pass.
    const bool quitRequested = std::exchange(m_quitRequested, false);
    const bool laterStart = !m_handedOver.isEmpty();
    OpenHandedOver();
    if (quitRequested && !laterStart)
        Quit();
}

// Each start gets a window: the newest document that it opened, or else the one in front, which is the Start
// window when no document is left.
void App::OpenHandedOver()
{
    while (!m_handedOver.isEmpty()) {
        const Start start = m_handedOver.takeFirst();
        const wMainWin* newest = m_windows.empty() ? nullptr : m_windows.back().get();
        RunCommand([&] { OpenDocuments(start); });
        if (!m_windows.empty() && m_windows.back().get() != newest)
            m_frontWindow = m_windows.back().get();
        ShowStartWindowIfAlone();
        if (QWidget* window = FrontWindow())
            WindowMenuManager::Show(*window);
    }
}

QWidget* App::FrontWindow()
{
    if (Windows().contains(m_frontWindow))
        return m_frontWindow;
    if (!m_windows.empty())
        return m_windows.back().get();
    return m_startWindow && m_startWindow->isVisible() ? m_startWindow.get() : nullptr;
}

} // namespace quillory
