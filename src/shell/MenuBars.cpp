#include "shell/MenuBars.h"

#include "shell/DynamicMenuItems.h"

namespace quillory {
namespace {

constexpr auto Menu = MenuEntry::Menu;
constexpr auto Separator = MenuEntry::Separator;
constexpr auto Dynamic = MenuEntry::Dynamic;

// A handler alone does not enable the item; it takes a condition that holds.
constexpr bool kOnCondition = false;

// clang-format off
MenuEntry FileMenu()
{
    return Menu("FileMenu", "&File", {
        {"FileNew", "New", "Ctrl+N"},
        {"FileOpen", "Open", "Ctrl+O"},
        Menu("FileOpenRecent", "Open Recent", {
            Dynamic(RecentMenuItems),
            Separator(),
            {"OpenRecentClearMenu", "Clear Menu"},
        }),
        {"FileClose", "Close", "Ctrl+W"},
        Separator(),
        {"FileSave", "Save", "Ctrl+S"},
        {"FileSaveAs", "Save As...", "Ctrl+Shift+S"},
        Separator(),
        {"FileImportFile", "Import Quillory File..."},
        Separator(),
        {"FilePageSetup", "Page Setup..."},
        {"FilePrint", "Print...", "Ctrl+P", kOnCondition},
        Separator(),
        {"FileQuit", "Quit", "Ctrl+Q"},
    });
}

MenuEntry EditMenu()
{
    return Menu("EditMenu", "&Edit", {
        {"EditUndo", "Can't Undo", "Ctrl+Z", kOnCondition},
        Separator(),
        {"EditCut", "Cu&t", "Ctrl+X"},
        {"EditCopy", "&Copy", "Ctrl+C"},
        {"EditPaste", "&Paste", "Ctrl+V"},
        {"EditClear", "Clear", "Ctrl+B"},
        Separator(),
        {"EditEditInputList", "Edit Input List", "Ctrl+E"},
        {"EditSelectionMode", "Selection Mode", "Ctrl+T", kOnCondition},
        Separator(),
        {"EditFillRight", "Fill Right", "Ctrl+R"},
        {"EditFillDown", "Fill Down", "Ctrl+D"},
        Separator(),
        {"EditSelectAll", "Select All", "Ctrl+A"},
        {"EditToggleToolbar", "Hide Toolbar"},
        Separator(),
        {"EditPreferences", "Preferences...", "Ctrl+,"},
    });
}

MenuEntry PlayersMenu()
{
    return Menu("PlayersMenu", "Players", {
        {"PlayersGoToPlayersInput", "Go To Roster Input", "Ctrl+1"},
        Separator(),
        {"PlayersNewPlayer", "Add Player", "Ctrl+Y"},
        {"PlayersRemovePlayer", "Remove Player"},
        {"PlayersModifyRosterFields", "Modify Roster Fields..."},
        Separator(),
        {"PlayersImportPlayers", "Import Players"},
    });
}

MenuEntry GamesMenu()
{
    return Menu("GamesMenu", "Games", {
        {"GamesGotoGamesInput", "Go to Games Input", "Ctrl+2"},
        Separator(),
        {"GamesEditStats1", "Modify Batting/Fielding Stats..."},
        {"GamesEditStats2", "Modify Pitching Stats..."},
        {"GamesAddPlayerstoSelectedGames", "Add Players to Selected Games..."},
        Separator(),
        {"GamesAddGame", "Add Game"},
        {"GamesEditGame", "Edit Game..."},
        {"GamesRemoveGame", "Remove Game"},
        {"GamesDuplicateGame", "Duplicate"},
        {"GamesRenumberGames", "Renumber Games..."},
        {"GamesModifyGameFields", "Modify Game Fields..."},
        Separator(),
        {"GamesImportGames", "Import Games"},
        Separator(),
        {"GamesNextSet", "Next Set", "Ctrl+]"},
        {"GamesPreviousSet", "Previous Set", "Ctrl+["},
    });
}

MenuEntry ReportsMenu()
{
    return Menu("ReportsMenu", "Reports", {
        {"ReportsGotoReports", "Go to Reports", "Ctrl+3"},
        Separator(),
        {"ReportsEditReport", "Edit Report..."},
        Menu("ReportsFields", "Fields", {
            {"FieldsCheckAll", "Check All", "Ctrl+Alt+C", kOnCondition},
            {"FieldsUncheckAll", "Uncheck All", "Ctrl+Alt+U", kOnCondition},
            {"FieldsToggleSelected", "Toggle Selected", "Ctrl+Alt+T", kOnCondition},
        }),
        Separator(),
        {"ReportsSaveAs", "Save Contents As..."},
        Menu("ReportsWebReports", "Web Reports", {
            {"WebReportsCreateAll", "Generate All...", "Ctrl+G"},
            {"WebReportsCreateSelected", "Create Selected...", "Ctrl+Shift+G"},
            {"WebReportsPreview", "Preview..."},
            Separator(),
            {"WebReportsModifyStyles", "Modify Styles..."},
        }),
        Separator(),
        {"ReportsAutoFitColumnWidths", "Auto-Fit Column Widths"},
        Menu("ReportsChangeColumnWidthMode", "Change Column Width Mode", {
            {"ChangeColumnWidthModeSelected", "Selected..."},
            {"ChangeColumnWidthModeAll", "All..."},
        }),
        Separator(),
        {"ReportsAddReport", "Add Report"},
        {"ReportsDeleteReport", "Delete Report..."},
        {"ReportsDuplicateReport", "Duplicate", {}, kOnCondition},
        Separator(),
        {"ReportsRestoreDefaultReports", "Restore Default Reports"},
        {"ReportsRestoreTemplates", "Restore Templates"},
        {"ReportsEditTemplates", "Edit Templates..."},
        Separator(),
        {"ReportsImport", "Import..."},
        {"ReportsExport", "Export..."},
    });
}

MenuEntry FTPMenu()
{
    return Menu("FTPMenu", "FTP", {
        {"FTPShowFTP", "Show FTP", "Ctrl+4"},
        Separator(),
        {"FTPUploadReports", "Upload Quillory Reports", "Ctrl+U"},
        Separator(),
        {"FTPRefresh", "Refresh Listing"},
        {"FTPUploadFile", "Upload File..."},
        {"FTPUploadFolder", "Upload Folder..."},
        Separator(),
        {"FTPDownload", "Download..."},
        {"FTPRenameItem", "Rename Item..."},
        Separator(),
        {"FTPDelete", "Delete..."},
        {"FTPCreateNewFolder", "Create New Folder"},
    });
}

MenuEntry WindowMenu()
{
    return Menu("WindowMenu", "Window", {
        {"WindowMinimize", "Minimize", "Ctrl+M", kOnCondition},
        {"WindowZoom", "Zoom", {}, kOnCondition},
        Separator(),
        {"WindowBringAlltoFront", "Bring All to Front"},
        Separator(),
    });
}

MenuEntry WindowMenuWithWindows()
{
    MenuEntry menu = WindowMenu();
    menu.children.push_back(Dynamic(WindowMenuItems));
    return menu;
}

MenuEntry HelpMenu()
{
    return Menu("HelpMenu", "Help", {
        {"HelpQuilloryHelp", "Quillory Help"},
        Separator(),
        Menu("HelpOnTheWeb", "On The Web", {
            {"OnTheWebQuilloryHomepage", "Quillory Homepage"},
            Separator(),
            {"OnTheWebContactUs", "Contact Us"},
            {"OnTheWebSuggestFeature", "Suggest Feature"},
            {"OnTheWebReportBug", "Report Bug"},
            {"OnTheWebDownload", "Downloads"},
        }),
        Separator(),
        {"HelpAbout", "About Quillory..."},
    });
}

MenuEntry ReducedFileMenu()
{
    return Menu("FileMenu", "&File", {
        {"FileNew", "New", "Ctrl+N"},
        {"FileOpen", "Open", "Ctrl+O"},
        {"FileClose", "Close", "Ctrl+W"},
        Separator(),
        {"FileQuit", "Quit", "Ctrl+Q"},
    });
}

MenuEntry ReducedEditMenu()
{
    return Menu("EditMenu", "&Edit", {
        {"EditCantUndo", "Can't Undo", {}, kOnCondition},
        Separator(),
        {"EditCut", "Cu&t", "Ctrl+X"},
        {"EditCopy", "&Copy", "Ctrl+C"},
        {"EditPaste", "&Paste", "Ctrl+V"},
        {"EditClear", "Clear", "Ctrl+B"},
        Separator(),
        {"EditSelectAll", "Select All", "Ctrl+A"},
    });
}
// clang-format on

} // namespace

const MenuTable& MenuBarMain()
{
    static const MenuTable menus = {FileMenu(),    EditMenu(), PlayersMenu(),           GamesMenu(),
                                    ReportsMenu(), FTPMenu(),  WindowMenuWithWindows(), HelpMenu()};
    return menus;
}

const MenuTable& MenuEditReport()
{
    static const MenuTable menus = {ReducedFileMenu(), ReducedEditMenu(), WindowMenu(), HelpMenu()};
    return menus;
}

} // namespace quillory
