#include "stress/Readers.h"

#include "ftp/FTPListing.h"
#include "ftp/FTPModule.h"
#include "ftp/FTPResponse.h"
#include "model/Resources.h"
#include "platform/Files.h"
#include "render/HTMLField.h"
#include "render/StyledTextPrinter.h"
#include "shell/DynamicMenuItems.h"
#include "shell/RecentFilesMgr.h"
#include "stress/DocumentReaders.h"
#include "stress/ImportReaders.h"
#include "support/ScriptedUser.h"
#include "toolkit/print/Printer.h"
#include "webstyles/CSSengine.h"

#include <QCoreApplication>

#include <stdexcept>

namespace quillory {
namespace {

void ReadStyleSheet(const QByteArray& bytes)
{
    const CSSengine sheet(QString::fromUtf8(bytes));
    for (const StyleClass& style : sheet.styles()) {
        for (const StyleDeclaration& declaration : style.declarations) {
            if (CSSengine::ValueType(declaration.value) == CSSengine::Kind::Color)
                CSSengine::ReplaceColor(declaration.value, CSSengine::HtmlHexToColor(declaration.value));
        }
    }
    sheet.ReturnStyleValue("body", "color");
    CSSengine().LoadStylesFromText(sheet.SaveStylesToString());
}

QByteArrayList StyleSheets()
{
    return {
        Resources::MasterStyles().toUtf8(),
        "@import url(a;b.css); /* c */ @media print { a { b: c } } p { content: '}\\''; color: #abc /**/ }"};
}

void Print(const StyledText& text)
{
    PrintJob job(PageSetupFromText({}));
    StyledTextPrinter(text, job.Width()).DrawBlock(job, {}, job.Height());
}

void ReadHtml(const QByteArray& bytes)
{
    HTMLField field;
    field.Render(QString::fromUtf8(bytes));
    for (const auto move : {QTextCursor::Start, QTextCursor::NextWord, QTextCursor::End})
        field.moveCursor(move);
    Print(field.GetStyledText());
}

QByteArrayList HtmlPages()
{
    return {
        "<html><head><title>T</title></head><body bgcolor=\"#ffffee\" text=#000 "
        "link='blue'><h1>A</h1></body>",
        "<b>B<i>&amp;&#233;&#x41;&nbsp;</b></i><br><p><font face=\"Serif\" size=+2 color=#ff0000>F</font>",
        "<a href=\"#x\">go on</a><!-- c --><ul><li>1</ul><hr><a name=\"x\">here</a><font size=7>7</font>"};
}

void ReadStyledText(const QByteArray& bytes)
{
    const std::optional<StyledText> text = XMLStyledText::LoadStyleFromString(QString::fromUtf8(bytes));
    if (!text)
        return;
    Print(*text);
    HTMLField field;
    field.SetStyledText(*text);
    field.grab();
    const QString stored = XMLStyledText::ToString(field.GetStyledText(), {});
    Require(stored.isEmpty() || XMLStyledText::LoadStyleFromString(stored), "what is stored can be read");
}

QByteArrayList StyledTexts()
{
    TextStyle loud;
    loud.font = "Serif";
    loud.size = 18;
    loud.bold = true;
    loud.color = Qt::red;
    return {XMLStyledText::ToString({{{"Owls & <Bees>\n"}, {"2024", loud}}}, {}).toUtf8()};
}

QString RecentItemsFile()
{
    return ChildPath(PreferencesFolder(), "Quillory Recent Items");
}

void ReadRecentItems(const QByteArray& bytes)
{
    ReplaceFile(RecentItemsFile(), bytes, Sync::Later);
    RecentFilesMgr::Load();
    RecentMenuItems();
    RecentFilesMgr::Add("/teams/Owls.qlx");
}

QByteArrayList RecentItemsFiles()
{
    RecentFilesMgr::Clear();
    for (const char* file : {"/teams/Owls.qlx", "/old/Owls.qlx", "/teams/Bees & Wasps.qlx"})
        RecentFilesMgr::Add(file);
    RecentFilesMgr::Save();
    return {ReadFile(RecentItemsFile())};
}

void ReadFtp(const QByteArray& bytes)
{
    ReplyReader reader;
    for (const QByteArray& packet : {bytes.first(bytes.size() / 2), bytes.sliced(bytes.size() / 2)}) {
        reader.Append(packet);
        while (const std::optional<FTPResponse> reply = reader.Next(QStringConverter::Utf8)) {
            FTPModule::FormatBytes(reply->Size().value_or(0));
            FTPModule::ParentDirectory(FTPModule::DirectoryFromResponse(reply->message), "/");
        }
    }
    for (const FTPListItem& item : FTPListing("/site", QString::fromUtf8(bytes))) {
        Require(!item.Name().contains(u'/') && !item.Name().contains(QChar()),
                "an entry stays in its folder");
        FTPModule::FormatBytes(item.Size());
    }
}

QByteArrayList FtpTexts()
{
    return {"220-Hello\r\n there\r\n220 Ready\r\n257 \"/a \"\"b\"\"\" is current\r\n213 4096\r\n",
            "total 8\r\ndrwxr-xr-x 2 ann staff 4096 Mar  1 12:30 site\r\n"
            "lrwxrwxrwx 1 ann 7 Feb 29  2020 new -> old\r\ncrw-rw-rw- 1 root root 1, 3 Jan 1 00:00 null\r\n",
            "03-01-24  09:15PM       <DIR>          site\r\n12-31-1999  23:59  1024 a b.html\r\n"};
}

} // namespace

std::span<const Reader> Readers()
{
    static const Reader readers[] = {
        kDocumentFileReader,
        kDocumentContentsReader,
        kExchangeTextReader,
        kDelimitedFileReader,
        kOlderDocumentReader,
        {"style-sheet", ReadStyleSheet, StyleSheets},
        {"html", ReadHtml, HtmlPages},
        {"styled-text", ReadStyledText, StyledTexts},
        {"recent-items", ReadRecentItems, RecentItemsFiles},
        {"ftp", ReadFtp, FtpTexts},
    };
    return readers;
}

bool Feed(const Reader& reader, const QByteArray& bytes)
{
    const ScriptedUser user;
    bool accepted = true;
    try {
        reader.read(bytes);
    } catch (const Error&) {
        accepted = false;
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Require(!user.quitRequested, "no unknown exception reaches a command's boundary");
    return accepted;
}

void Require(bool holds, const char* promise)
{
    if (!holds)
        throw std::logic_error(std::string("Broken promise: ") + promise);
}

} // namespace quillory
