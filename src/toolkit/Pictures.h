// The pictures of the resources folder. Each is read at its first use; a missing one is a null pixmap.
#pragma once

#include <QPixmap>

namespace quillory::Pictures {

enum class White { Opaque, Transparent };

QPixmap Load(const QString& fileName, const QPixmap& mask = {}, White white = White::Opaque);

// In a mask black is opaque and white is transparent.
QPixmap Masked(const QPixmap& picture, const QPixmap& mask);
QPixmap WithoutWhite(const QPixmap& picture);

// clang-format off
inline QPixmap new_mask()          { return Load("new_mask.bmp"); }
inline QPixmap new1()              { return Load("new.bmp", new_mask()); }
inline QPixmap save_mask()         { return Load("save_mask.bmp"); }
inline QPixmap save()              { return Load("save.bmp", save_mask()); }
inline QPixmap open_folder_mask()  { return Load("open_folder_mask.bmp"); }
inline QPixmap open_folder()       { return Load("open_folder.bmp", open_folder_mask()); }
inline QPixmap print_mask()        { return Load("print_mask.bmp"); }
inline QPixmap print()             { return Load("print.bmp", print_mask()); }
inline QPixmap input2_mask()       { return Load("input2_mask.bmp"); }
inline QPixmap input2()            { return Load("input2.bmp", input2_mask()); }
inline QPixmap input_mask()        { return Load("input_mask.bmp"); }
inline QPixmap input()             { return Load("input.bmp", input_mask()); }
inline QPixmap reports2_mask()     { return Load("reports2_mask.bmp"); }
inline QPixmap reports2()          { return Load("reports2.bmp", reports2_mask()); }
inline QPixmap prefs_mask()        { return Load("prefs_mask.bmp"); }
inline QPixmap prefs()             { return Load("prefs.bmp", prefs_mask()); }
inline QPixmap import_mask()       { return Load("import_mask.bmp"); }
inline QPixmap import()            { return Load("import.bmp", import_mask()); }
inline QPixmap GoBack_mask()       { return Load("GoBack_mask.bmp"); }
inline QPixmap GoBack()            { return Load("GoBack.bmp", GoBack_mask()); }
inline QPixmap ftp2Mask()          { return Load("ftp2Mask.png"); }
inline QPixmap ftp2()              { return Load("ftp2.png", ftp2Mask()); }
inline QPixmap ball_20x20Mask()    { return Load("Ball_20x20Mask.png"); }
inline QPixmap baseball_20x20()    { return Load("baseball_20x20.png", ball_20x20Mask()); }
inline QPixmap basketball_20x20()  { return Load("basketball_20x20.png", ball_20x20Mask()); }
inline QPixmap soccerball_20x20()  { return Load("soccerball_20x20.png", ball_20x20Mask()); }
inline QPixmap column2_16x16Mask() { return Load("column2_16x16Mask.png"); }
inline QPixmap column2_16x16()     { return Load("column2_16x16.png", column2_16x16Mask()); }
inline QPixmap bSetMask()          { return Load("bSetMask.png"); }
inline QPixmap bSet()              { return Load("bSet.bmp", bSetMask(), White::Transparent); }
inline QPixmap logo()              { return Load("logo.gif", {}, White::Transparent); }
inline QPixmap ftp_connect()       { return Load("ftp_connect.png", {}, White::Transparent); }
inline QPixmap ftp_stop()          { return Load("ftp_stop.png", {}, White::Transparent); }
inline QPixmap CalendarBack()      { return Load("CalendarBack.bmp"); }
inline QPixmap CalendarBackMask()  { return Load("CalendarBackMask.bmp"); }
inline QPixmap AddButton()         { return Load("AddButton.png"); }
inline QPixmap RemoveButton()      { return Load("RemoveButton.png"); }
inline QPixmap ActionMenuButton()  { return Load("ActionMenuButton.png"); }
inline QPixmap HelpButton()        { return Load("HelpButton.png"); }
inline QPixmap DeleteButton()      { return Load("DeleteButton.png"); }
inline QPixmap ok()                { return Load("ok.bmp"); }
inline QPixmap xcancel()           { return Load("xcancel.bmp"); }
inline QPixmap popupmenu()         { return Load("popupmenu.png"); }
inline QPixmap ftpUpLevel()        { return Load("ftpUpLevel.png"); }
// clang-format on

} // namespace quillory::Pictures
