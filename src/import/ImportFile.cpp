#include "import/ImportFile.h"

#include "import/wImportWizard.h"
#include "model/Document.h"
#include "model/Preferences.h"
#include "model/util/MessageBoxes.h"
#include "platform/Command.h"
#include "platform/Files.h"
#include "shell/FileTypes.h"
#include "shell/wTakeAction.h"

namespace quillory {
namespace {

struct Request {
    QString path;
    int version;
    bool erase;
};

std::optional<Request> AskForFile(QWidget& window)
{
    wTakeAction sheet(&window);
    sheet.exec();
    if (!sheet.SelectedOK)
        return {};

    const bool erase = sheet.cbCheck->isChecked();
    const QString warning =
        "This will erase the current data in the file. Are you sure you want to continue?";
    if (erase && QuilloryGlobals::MsgBoxZk(warning, &window, MessageKind::OkCancel) != Answer::Action)
        return {};

    const std::optional<FileChoice> file =
        User().ChooseFile({.prompt = "Select a File to Open",
                           .folder = QuilloryGlobals::DefaultDirectory(),
                           .filters = {FileTypes::QuilloryFileQlx.Filter()}},
                          &window);
    if (!file)
        return {};
    return Request{file->path, sheet.rbOption[0]->isChecked() ? 2 : 3, erase};
}

} // namespace

void ImportFile(DocumentHost& host, QWidget& window, const std::function<void()>& refresh)
{
    const std::optional<Request> request = AskForFile(window);
    if (!request)
        return;

    RefuseSpecialFile(request->path);

    wImportWizard wizard(host, &window, request->erase);
    ConnectGuarded(&wizard, &wImportWizard::Imported, &wizard, refresh);
    bool hasData = false;
    try {
        hasData =
            request->version == 2 ? wizard.ImportFileData(request->path) : wizard.Import3File(request->path);
    } catch (const std::exception&) {
        throw NotADocument();
    }

    host.SetSaved(false);
    if (hasData) {
        wizard.exec();
    } else {
        MsgBox(u"File does not contain any Quillory data. Be sure it was created in Verson %1.0."_qs.arg(
            request->version));
    }
}

} // namespace quillory
