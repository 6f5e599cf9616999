// How code without widgets talks to the user. The program plugs in dialogs; tests plug in a script.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class QObject;

namespace quillory {

enum class Answer { Cancel = 0, Action = 1, Alternate = 2 };

// A message box. Its texts are plain text; a button without a caption is left out.
struct Question {
    enum class Icon { Note, Caution };

    QString message;
    QString explanation = {};
    Icon icon = Icon::Note;
    QString action = "OK";
    QString cancel = {};
    QString alternate = {};
    Answer defaultAnswer = Answer::Action; // the button that Return presses
};

struct FileFilter {
    QString name;
    QStringList extensions; // with their dots; none admits every file
};

struct FileRequest {
    enum class Kind { Open, Save, Folder };

    Kind kind = Kind::Open;
    QString prompt = {};
    QString folder = {};
    QString suggestedName = {};
    QString actionCaption = {};
    QList<FileFilter> filters = {}; // when saving, the name's extension follows the chosen filter
};

struct FileChoice {
    QString path;
    int filter = 0; // index into FileRequest::filters
};

// Shows how far some work has got, for as long as the object lives.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void Advance() {}
    // How far the step under way, the one that the next Advance() completes, has got: from 0 to 1.
    virtual void AdvancePart(double /*fraction*/) {}
    virtual void SetCaption(const QString& /*caption*/) {}
};

// A `parent` is any widget of the window that the dialog belongs to; without one it is application-modal.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    virtual Answer Ask(const Question& question, QObject* parent) = 0;
    virtual std::optional<FileChoice> ChooseFile(const FileRequest& request, QObject* parent) = 0;
    virtual std::unique_ptr<Progress> ShowProgress(const QString& caption, int maximum, QObject* parent) = 0;
    // Shows, or no longer shows, that the program is busy, before work that keeps the windows from answering.
    virtual void ShowBusy(bool busy) = 0;

    // Hands a web address, file or folder to the desktop: false when it has no program to open it.
    virtual bool OpenUrl(const QUrl& url) = 0;

    // Quits as the Quit command does, with its save prompts, once the current command has ended.
    virtual void RequestQuit() = 0;
};

// Shows that the program is busy for as long as it lives: around work that may keep the event loop away for
// a while without yielding or showing progress, such as one long query or the reading of a large document.
// Only the outermost one shows, so that work made of such steps shows it once.
class Busy {
    Q_DISABLE_COPY_MOVE(Busy)

public:
    Busy();
    ~Busy();
};

// The interface that is plugged in. Without one, messages go to the log and questions are cancelled.
UserInterface& User();

// Plugs an interface in, or none, and returns the one before it.
UserInterface* SetUserInterface(UserInterface* userInterface);

// A plain message with an OK button.
void MsgBox(const QString& message);

// Hands a web address, file or folder to the desktop, and says which could not be opened when no program
// there takes it, rather than nothing.
void OpenOnDesktop(const QUrl& url, QObject* parent = nullptr);

} // namespace quillory
