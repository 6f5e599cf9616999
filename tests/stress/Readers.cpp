#include "stress/Readers.h"

#include "model/Resources.h"
#include "platform/Files.h"
#include "render/HTMLField.h"
#include "render/StyledTextPrinter.h"
#include "shell/DynamicMenuItems.h"
#include "shell/RecentFilesMgr.h"
#include "stress/DocumentReaders.h"
#include "stress/FtpReaders.h"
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

} // namespace

std::span<const Reader> Readers()
{
    static const Reader readers[] = {
        kDocumentFileReader,
        kDocumentContentsReader,
        kExchangeTextReader,
        kReportFormulasReader,
        kDelimitedFileReader,
        kOlderDocumentReader,
        {"style-sheet", ReadStyleSheet, StyleSheets},
        {"html", ReadHtml, HtmlPages},
        {"styled-text", ReadStyledText, StyledTexts},
        {"recent-items", ReadRecentItems, RecentItemsFiles},
        kFtpTextReader,
        kFtpSessionReader,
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
