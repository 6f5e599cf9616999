// The kinds of file that the file dialogs offer.
#pragma once

#include "platform/UserInterface.h"

namespace quillory {

struct FileType {
    QString Name;
    QString Extensions; // with its dot; "*.*" and none admit every file
    // The two codes are kept and do nothing on this system. "????" is any code.
    QString MacType;
    QString MacCreator;

    FileFilter Filter() const;
};

namespace FileTypes {

inline const FileType AllFiles{"All Files", "*.*", "????", "????"};
inline const FileType QuilloryFileQlx{"Quillory File", ".qlx", "App1", "XQZT"};
inline const FileType any{"any", "", "????", "????"};

} // namespace FileTypes

// What a report's contents can be saved as.
namespace FileTypesReports {

inline const FileType WebPage{"Web Page (html)", ".html", "HTML", "sfri"};
inline const FileType WebPageHtm{"Web Page (htm)", ".htm", "HTML", "sfri"};
inline const FileType Text{"Text (Tab delimited)", ".txt", "TEXT", "text"};
inline const FileType FormattedText{"Text (Space delimited)", ".prn", "TEXT", "text"};
inline const FileType Excel{"Excel", ".xls", "XLS8", "XCEL"};

// The five, in this order.
QList<FileFilter> All();

} // namespace FileTypesReports

} // namespace quillory
